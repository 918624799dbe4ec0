/*
 * Turns input into changes of the range shown and paints the result from a cached reduction and
 * its image of lines. Input handlers go through range_; RangeMoved then copies the limited range
 * into scene_, raises sceneVersion_ and signals the change. A repaint calls Shown, which reuses
 * the cache while version, width and size match, works it out in place when there is no executor,
 * or else sends a copy of the scene to the executor and draws the older cache meanwhile. A result
 * is stored only if version and data are still the present ones; either way another repaint
 * follows.
 */
#include "chart_views/ChartCanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "chart_views/ChartPainter.h"
#include "services/BackgroundExecutor.h"

namespace Ulzo::ChartViews {

namespace {

// One notch of the wheel shows this share of the span.
constexpr double WheelZoom = 0.8;
constexpr double KeyPan = 0.1;
// A drag shorter than this is a click.
constexpr double DragThreshold = 4;
// The narrowest span a zoom reaches, in steps of the study.
constexpr double ShortestSteps = 4;
constexpr double ShortestSeconds = 60;

bool IsDark(const QWidget& widget) { return widget.palette().color(QPalette::Window).lightness() < 128; }

}  // namespace

ChartCanvas::ChartCanvas(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 200);
    scene_.Colors = ChartColors::For(IsDark(*this));
}

void ChartCanvas::SetData(std::shared_ptr<const ChartSeries::ChartData> data) {
    scene_.Data = std::move(data);
    // Lines of other series are not to be drawn, even for a moment.
    reduced_.reset();
    lines_ = {};
    scene_.Markers.clear();
    // Hidden flags go by body index, so they outlive a change of data only when the number of
    // bodies stays the same.
    if (scene_.Hidden.size() != (scene_.Data ? scene_.Data->Bodies.size() : 0)) scene_.Hidden.clear();
    crosshair_.reset();
    if (scene_.Data && !scene_.Data->Times.Empty()) {
        const auto& times = scene_.Data->Times;
        // The mean step, as instants need not be evenly spaced: 101 records over 36000 s give 360
        // s and so a shortest span of 1440 s. A single record gives 0, and the 60 s floor applies.
        const double step = times.Size() > 1 ? (times.Last() - times.First()) / static_cast<double>(times.Size() - 1) : 0;
        range_ = ChartSeries::ViewRange(times.First(), times.Last(), std::max(ShortestSteps * step, ShortestSeconds));
    } else {
        range_ = {};
    }
    RangeMoved();
}

void ChartCanvas::SetModulus(double modulus) {
    if (scene_.Modulus == modulus) return;
    scene_.Modulus = modulus;
    Invalidate();
}

void ChartCanvas::SetHidden(std::size_t body, bool hidden) {
    // Grows the flags on demand, with bodies not yet named counted as shown; showing such a body
    // therefore ends at the next test without a new reduction.
    if (scene_.Hidden.size() <= body) scene_.Hidden.resize(body + 1, false);
    if (scene_.Hidden[body] == hidden) return;
    scene_.Hidden[body] = hidden;
    Invalidate();
}

void ChartCanvas::SetReferenceLines(std::vector<double> lines) {
    scene_.ReferenceLines = std::move(lines);
    // Reference lines, like markers and the caption, are painted afresh over or round the lines'
    // image, so a repaint is enough and the reduction stays current.
    update();
}

void ChartCanvas::SetMarkers(std::vector<ChartSeries::PlacedEvent> markers) {
    scene_.Markers = std::move(markers);
    update();
}

void ChartCanvas::SetValueCaption(const QString& caption) {
    scene_.ValueCaption = caption;
    update();
}

void ChartCanvas::ZoomAt(double seconds, double factor) {
    range_.ZoomAt(seconds, factor);
    RangeMoved();
}

void ChartCanvas::ZoomTo(double from, double to) {
    range_.ZoomTo(from, to);
    RangeMoved();
}

void ChartCanvas::PanBy(double seconds) {
    range_.PanBy(seconds);
    RangeMoved();
}

void ChartCanvas::ShowWholeRange() {
    range_.Reset();
    RangeMoved();
}

void ChartCanvas::RangeMoved() {
    scene_.Start = range_.Start();
    scene_.End = range_.End();
    Invalidate();
    emit RangeChanged();
}

void ChartCanvas::Invalidate() {
    // For changes that alter the lines themselves: the new version makes the cached reduction
    // stale and turns away one still being worked out for the old view.
    ++sceneVersion_;
    update();
}

int ChartCanvas::Columns() const { return std::max(1, PlotColumns(QRectF(rect()))); }

bool ChartCanvas::IsReductionCurrent() const {
    return reduced_ && reducedVersion_ == sceneVersion_ && reduced_->Window.Width == Columns();
}

bool ChartCanvas::IsDrawingCurrent() const {
    return IsReductionCurrent() && lines_.deviceIndependentSize() == QSizeF(size());
}

const ReducedChart& ChartCanvas::Reduced() {
    // Stores a null image with the new reduction, since the old image no longer belongs to it;
    // IsDrawingCurrent then stays false until the lines are drawn.
    if (!IsReductionCurrent()) Drawn(ReducedChart::Reduce(scene_, Columns()), {}, sceneVersion_);
    return *reduced_;
}

void ChartCanvas::Drawn(ReducedChart reduced, QImage lines, std::uint64_t version) {
    reduced_ = std::move(reduced);
    lines_ = std::move(lines);
    reducedVersion_ = version;
}

const ReducedChart& ChartCanvas::Shown() {
    if (IsDrawingCurrent()) return *reduced_;
    if (!executor_ || !scene_.Data) {
        const ReducedChart& reduced = Reduced();
        // The reduction may be current while its image is not, as after a change of height alone,
        // so only the image is drawn again here.
        lines_ = DrawLinesLayer(scene_, reduced, size(), devicePixelRatioF());
        return reduced;
    }
    RequestReduction();
    if (reduced_ && !lines_.isNull()) return *reduced_;
    empty_ = {};
    // With nothing to show yet, the empty plot still carries the present range and modulus, so
    // that the axes are drawn for the view to come.
    empty_.Window = {scene_.Start, scene_.End, Columns()};
    empty_.Modulus = scene_.Modulus;
    if (scene_.Modulus > 0) empty_.High = scene_.Modulus;
    return empty_;
}

void ChartCanvas::RequestReduction() {
    // One at a time: when it comes back, the repaint it asks for requests the
    // view as it is by then, so the sizes and ranges passed meanwhile are skipped.
    if (reducing_) return;
    reducing_ = true;
    // The work gets its own copy of what the lines depend on, so scene_ may change while it runs.
    // Markers and reference lines are left out because the image does not contain them.
    ChartScene job;
    job.Data = scene_.Data;
    job.Start = scene_.Start;
    job.End = scene_.End;
    job.Modulus = scene_.Modulus;
    job.Hidden = scene_.Hidden;
    job.Colors = scene_.Colors;
    struct Result {
        ReducedChart Reduced;
        QImage Lines;
    };
    auto result = std::make_shared<Result>();
    const std::uint64_t version = sceneVersion_;
    // Holding the data keeps its address from being used again for a new series, so comparing
    // pointers on return tells the two apart.
    const auto data = scene_.Data;
    executor_->Run(
        [job = std::move(job), columns = Columns(), size = size(), ratio = devicePixelRatioF(), result] {
            result->Reduced = ReducedChart::Reduce(job, columns);
            result->Lines = DrawLinesLayer(job, result->Reduced, size, ratio);
        },
        this,
        [this, version, data, result](std::exception_ptr error) {
            // Cleared on failure too, or no further reduction could ever be requested.
            reducing_ = false;
            // A reduction of a view since left is dropped; one of an
            // earlier width is still this view's, drawn stretched.
            if (!error && version == sceneVersion_ && data == scene_.Data)
                Drawn(std::move(result->Reduced), std::move(result->Lines), version);
            update();
        });
}

double ChartCanvas::SecondsAtX(double x) {
    const QRectF plot = PlotAreaOf(QRectF(rect()));
    // A linear map that also runs on into the margins: with a plot 500 pixels wide from x 52 and a
    // range of 0 to 1000 s, x 177 gives 250 s. Callers limit the outcome themselves.
    return scene_.Start + (x - plot.left()) / plot.width() * (scene_.End - scene_.Start);
}

void ChartCanvas::MoveCrosshairTo(double x) {
    const QRectF plot = PlotAreaOf(QRectF(rect()));
    std::optional<std::size_t> record;
    if (scene_.Data && !scene_.Data->Times.Empty() && x >= plot.left() && x <= plot.right())
        record = scene_.Data->Times.Nearest(SecondsAtX(x));
    // Many pointer positions can fall to one record; a repaint is due only when the record
    // changes.
    if (record == crosshair_) return;
    crosshair_ = record;
    update();
}

QStringList ChartCanvas::ReadoutLines() const {
    if (!crosshair_ || !readout_) return {};
    return readout_(*crosshair_);
}

void ChartCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF area(rect());
    const ReducedChart& reduced = Shown();
    PaintChartWithLayer(painter, area, scene_, reduced, lines_);
    // The mapping takes its window from the reduction drawn, not from scene_, so that while a
    // newer one is awaited the selection and crosshair still line up with the lines on screen.
    const PlotMapping mapping = MappingOf(area, reduced);
    PaintSelection(painter, mapping);
    PaintCrosshair(painter, mapping);
}

void ChartCanvas::PaintSelection(QPainter& painter, const PlotMapping& mapping) {
    if (!dragFrom_ || !dragTo_) return;
    const double a = mapping.XOfSeconds(*dragFrom_);
    const double b = mapping.XOfSeconds(*dragTo_);
    painter.fillRect(QRectF(std::min(a, b), mapping.Plot.top(), std::abs(b - a), mapping.Plot.height()),
                     scene_.Colors.Selection);
}

void ChartCanvas::PaintCrosshair(QPainter& painter, const PlotMapping& mapping) {
    if (!crosshair_ || !scene_.Data || *crosshair_ >= scene_.Data->Times.Size()) return;
    const double x = std::round(mapping.XOfSeconds(scene_.Data->Times.At(*crosshair_))) + 0.5;
    painter.setPen(QPen(scene_.Colors.Crosshair, 1, Qt::DashLine));
    painter.drawLine(QPointF(x, mapping.Plot.top()), QPointF(x, mapping.Plot.bottom()));
    const QStringList lines = ReadoutLines();
    if (lines.isEmpty()) return;
    // The readout: the date, then each shown body's value beside its colour.
    const QFontMetricsF metrics(font());
    const double lineHeight = metrics.height();
    double width = 0;
    // Hidden bodies' lines count towards the width though not the height, so the box does not
    // change width as bodies are hidden.
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    int shownLines = 1;
    for (int i = 1; i < lines.size(); ++i) shownLines += scene_.IsHidden(static_cast<std::size_t>(i - 1)) ? 0 : 1;
    const QSizeF box(width + 30, shownLines * lineHeight + 10);
    double left = x + 12;
    // Near the right edge the box moves to the left side of the crosshair.
    if (left + box.width() > mapping.Plot.right()) left = x - 12 - box.width();
    const QRectF frame(QPointF(left, mapping.Plot.top() + 8), box);
    QColor ground = scene_.Colors.Ground;
    ground.setAlpha(235);
    painter.setPen(QPen(scene_.Colors.Axis, 1));
    painter.setBrush(ground);
    painter.drawRoundedRect(frame, 4, 4);
    double y = frame.top() + 5 + metrics.ascent();
    painter.setPen(scene_.Colors.Text);
    painter.drawText(QPointF(frame.left() + 8, y), lines.front());
    for (int i = 1; i < lines.size(); ++i) {
        const auto body = static_cast<std::size_t>(i - 1);
        if (scene_.IsHidden(body)) continue;
        y += lineHeight;
        const QColor color = scene_.Colors.Body(static_cast<int>(body)).Color;
        painter.fillRect(QRectF(frame.left() + 8, y - metrics.ascent() / 2 - 2, 12, 4), color);
        painter.setPen(scene_.Colors.Text);
        painter.drawText(QPointF(frame.left() + 26, y), lines[i]);
    }
}

void ChartCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    update();
}

void ChartCanvas::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 units for a usual wheel notch, and finer devices send fractions of it. Two
    // notches forward scale the span by 0.8 * 0.8 = 0.64, one back by 1.25.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0 || !scene_.Data) return;
    ZoomAt(SecondsAtX(event->position().x()), std::pow(WheelZoom, notches));
    event->accept();
}

void ChartCanvas::mousePressEvent(QMouseEvent* event) {
    if (!scene_.Data) return;
    const bool pan = event->button() == Qt::MiddleButton ||
                     (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::ShiftModifier));
    if (pan) panFromX_ = event->position().x();
    else if (event->button() == Qt::LeftButton) dragFrom_ = SecondsAtX(event->position().x());
}

void ChartCanvas::mouseMoveEvent(QMouseEvent* event) {
    const double x = event->position().x();
    if (panFromX_) {
        const double perPixel = (scene_.End - scene_.Start) / PlotAreaOf(QRectF(rect())).width();
        // Moving the pointer right gives a negative shift, so the view goes to earlier times and
        // the chart follows the hand.
        PanBy((*panFromX_ - x) * perPixel);
        // PanBy is relative to the range just moved, so each move must be measured from the last
        // one, not from the press.
        panFromX_ = x;
    } else if (dragFrom_) {
        // Set only by a move, so a press alone neither shows a selection nor zooms on release.
        dragTo_ = SecondsAtX(x);
        update();
    }
    MoveCrosshairTo(x);
}

void ChartCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (dragFrom_ && dragTo_) {
        const double perPixel = (scene_.End - scene_.Start) / PlotAreaOf(QRectF(rect())).width();
        // The ends are kept in seconds, so the threshold is tested after turning them back into
        // pixels: with 1000 s over 500 pixels, a drag must cover at least 8 s.
        if (std::abs(*dragTo_ - *dragFrom_) / perPixel >= DragThreshold) ZoomTo(*dragFrom_, *dragTo_);
    }
    dragFrom_.reset();
    dragTo_.reset();
    panFromX_.reset();
    update();
    QWidget::mouseReleaseEvent(event);
}

void ChartCanvas::mouseDoubleClickEvent(QMouseEvent*) { ShowWholeRange(); }

void ChartCanvas::leaveEvent(QEvent*) {
    if (!crosshair_) return;
    crosshair_.reset();
    update();
}

void ChartCanvas::keyPressEvent(QKeyEvent* event) {
    const double span = scene_.End - scene_.Start;
    const double middle = (scene_.Start + scene_.End) / 2;
    switch (event->key()) {
        case Qt::Key_Left:
            return PanBy(-span * KeyPan);
        case Qt::Key_Right:
            return PanBy(span * KeyPan);
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            return ZoomAt(middle, WheelZoom);
        case Qt::Key_Minus:
            // A factor of 1.25, which undoes one press of plus unless a limit of the range was
            // met.
            return ZoomAt(middle, 1 / WheelZoom);
        case Qt::Key_Home:
            return ShowWholeRange();
        default:
            QWidget::keyPressEvent(event);
    }
}

void ChartCanvas::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        scene_.Colors = ChartColors::For(IsDark(*this));
        // The colours are part of the lines' image, so it has to be made again, not just
        // repainted.
        Invalidate();
    }
    QWidget::changeEvent(event);
}

}  // namespace Ulzo::ChartViews
