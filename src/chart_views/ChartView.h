#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "chart_series/ChartData.h"
#include "chart_views/ChartCanvas.h"
#include "chart_views/ChartExport.h"
#include "core/Cancellation.h"
#include "events/Event.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace Ulzo::Services {
class BackgroundExecutor;
}

namespace Ulzo::ChartViews {

// A study's records as they stand, read on the UI thread only: how many
// there are now, and a slice of them appended to the chart's own list.
struct ChartRows {
    std::function<std::size_t()> Count;
    std::function<void(std::size_t first, std::size_t end, std::vector<Records::Record>& into)> AppendSlice;
};

// The rows of a container that outlives the chart's reading of it.
template <class Container>
ChartRows ChartRowsOf(const Container& records) {
    return {[&records] { return records.size(); },
            [&records](std::size_t first, std::size_t end, std::vector<Records::Record>& into) {
                into.insert(into.end(), records.begin() + static_cast<std::ptrdiff_t>(first),
                            records.begin() + static_cast<std::ptrdiff_t>(end));
            }};
}

// What a study's chart reads: its bodies, how its cells read, and its
// records; the chart takes its own references to them a slice per turn of
// the event loop.
struct ChartStudy {
    ChartSeries::ChartSource Source;
    std::vector<std::int32_t> BodyNumbers;
    // On the equator's plane: right ascension and declination.
    bool Equatorial = false;
    ChartRows Records;
};

// The Chart tab of a study: a bar (metric, modulus, reference lines, whole
// range, export), the legend, whose buttons hide and show a body, and the
// plot. Its series are built from the records on the background executor
// the first time it is shown, and again when the records or the metric
// change while it is shown; they go with the records.
class ChartView final : public QWidget {
    Q_OBJECT
public:
    // Without an executor the series are built in place (tests, tools).
    explicit ChartView(std::shared_ptr<Services::BackgroundExecutor> executor, QWidget* parent = nullptr);
    ~ChartView() override;

    // The study the chart shows (none: an empty chart); its records are read anew.
    void SetStudy(std::shared_ptr<const ChartStudy> study);
    // The records changed: the series are let go of now, and read again when
    // the study is set again or the chart is next shown.
    void RecordsChanged();
    void SetReadout(ChartCanvas::Readout readout) { Canvas->SetReadout(std::move(readout)); }
    // The study the chart reads, or null.
    const ChartStudy* Study() const { return study_.get(); }
    // The study's events, marked on their bodies' lines.
    void SetEvents(std::vector<Events::Event> events);
    // The study's reference lines, in degrees.
    void SetReferenceLines(const std::vector<double>& lines);
    const std::vector<double>& ReferenceLines() const { return referenceLines_; }

    ChartSeries::ChartMetric Metric() const;
    void SetMetric(ChartSeries::ChartMetric metric);
    // Picks a modulus by its place among ModulusChoices(), the harmonic's number with it.
    void SetModulusChoice(int index, int harmonic = 2);
    // Whether the series of the present records and metric are in place.
    bool IsBuilt() const { return built_; }
    // Writes the chart as shown, at the export size chosen, or at `size`.
    void Export(ChartFileFormat format, const QString& path, std::optional<QSize> size = std::nullopt);

    QComboBox* MetricBox = nullptr;
    QComboBox* ModulusBox = nullptr;
    QSpinBox* HarmonicBox = nullptr;
    QLineEdit* ReferenceLinesBox = nullptr;
    QPushButton* WholeRangeButton = nullptr;
    QComboBox* ExportSizeBox = nullptr;
    QToolButton* ExportButton = nullptr;
    QLabel* StatusLabel = nullptr;
    QWidget* Legend = nullptr;
    ChartCanvas* Canvas = nullptr;

signals:
    // The user entered other reference lines.
    void ReferenceLinesEdited(const std::vector<double>& lines);
    // The series of the present records are in place (or none are to be had).
    void Built();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildBar();
    void Rebuild();
    void BuildFrom(std::shared_ptr<std::vector<Records::Record>> records);
    void TakeData(std::shared_ptr<ChartSeries::ChartData> data);
    void LetGoOfRecords();
    void PlaceEvents();
    void ApplyModulus();
    void ApplyMetricNames();
    void FillLegend();
    void ReadReferenceLines();
    void ChooseExportFile(ChartFileFormat format);
    void ShowStatus(const QString& text, bool problem);

    std::shared_ptr<Services::BackgroundExecutor> executor_;
    std::shared_ptr<const ChartStudy> study_;
    std::vector<Events::Event> events_;
    std::vector<double> referenceLines_;
    Core::CancellationSource cancel_;
    // The references the series were built from, kept for placing events
    // and let go of on the executor: a million of them are a stall of their own.
    std::shared_ptr<const std::vector<Records::Record>> records_;
    bool built_ = false;
    bool building_ = false;
    QHBoxLayout* legendRow_ = nullptr;
};

}  // namespace Ulzo::ChartViews
