#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "chart_series/ViewRange.h"
#include "chart_views/ChartScene.h"

namespace Ulzo::Services {
class BackgroundExecutor;
}

namespace Ulzo::ChartViews {

// The plot itself: draws the scene over the range shown, and lets the user
// move through it. The wheel zooms at the pointer, dragging a span zooms to
// it, dragging with Shift or the middle button pans, a double click or Home
// shows the whole range again; the arrow keys pan and + and - zoom. The
// crosshair follows the pointer and reads the nearest record. With an
// executor, the lines are reduced to the plot's columns there: a repaint
// draws the last reduction that came back (stretched to the present width)
// and asks for one of the present view, only the newest request being made.
class ChartCanvas final : public QWidget {
    Q_OBJECT
public:
    // The readout's lines for a record: its date and time, then each body's
    // value as the grid shows it.
    using Readout = std::function<QStringList(std::size_t record)>;

    explicit ChartCanvas(QWidget* parent = nullptr);

    // Without one the lines are reduced in place, as each repaint needs them.
    void SetExecutor(std::shared_ptr<Services::BackgroundExecutor> executor) { executor_ = std::move(executor); }

    const ChartScene& Scene() const { return scene_; }
    // Takes new series (or none) and shows their whole range.
    void SetData(std::shared_ptr<const ChartSeries::ChartData> data);
    void SetModulus(double modulus);
    void SetHidden(std::size_t body, bool hidden);
    void SetReferenceLines(std::vector<double> lines);
    void SetMarkers(std::vector<ChartSeries::PlacedEvent> markers);
    void SetValueCaption(const QString& caption);
    void SetReadout(Readout readout) { readout_ = std::move(readout); }

    const ChartSeries::ViewRange& Range() const { return range_; }
    void ZoomAt(double seconds, double factor);
    void ZoomTo(double from, double to);
    void PanBy(double seconds);
    void ShowWholeRange();

    // The record the crosshair reads, if it is on the plot.
    std::optional<std::size_t> CrosshairRecord() const { return crosshair_; }
    // Puts the crosshair at the pointer's place `x` (widget pixels).
    void MoveCrosshairTo(double x);
    // What the readout shows now, empty without a crosshair.
    QStringList ReadoutLines() const;
    // The lines as reduced for the present size, range and scene, reduced
    // here if the executor's reduction is not in yet.
    const ReducedChart& Reduced();
    // Whether the reduction is of the present view.
    bool IsReductionCurrent() const;
    // Whether a repaint now draws the present view's own lines, unstretched.
    bool IsDrawingCurrent() const;

signals:
    void RangeChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RangeMoved();
    void Invalidate();
    int Columns() const;
    // What a repaint draws: the last reduction in with its lines' image, or
    // an empty plot.
    const ReducedChart& Shown();
    void Drawn(ReducedChart reduced, QImage lines, std::uint64_t version);
    void RequestReduction();
    double SecondsAtX(double x);
    void PaintCrosshair(class QPainter& painter, const struct PlotMapping& mapping);
    void PaintSelection(class QPainter& painter, const struct PlotMapping& mapping);

    ChartScene scene_;
    ChartSeries::ViewRange range_;
    std::shared_ptr<Services::BackgroundExecutor> executor_;
    std::optional<ReducedChart> reduced_;
    // The lines of reduced_ drawn; null until a repaint first needs them.
    QImage lines_;
    // Counts the changes of the scene's range, modulus and shown bodies, so
    // a reduction knows whether it is still the view's.
    std::uint64_t sceneVersion_ = 0;
    std::uint64_t reducedVersion_ = 0;
    bool reducing_ = false;
    ReducedChart empty_;
    Readout readout_;
    std::optional<std::size_t> crosshair_;
    std::optional<double> dragFrom_;
    std::optional<double> dragTo_;
    std::optional<double> panFromX_;
};

}  // namespace Ulzo::ChartViews
