/*
 * Keeps a chart fed from a study for as long as the binding lives. A reset, insertion or removal
 * of rows tells the chart at once that its records changed and restarts a single-shot timer; when
 * that runs out, the chart gets a fresh ChartStudy whose functions read the live rows. Reference
 * lines and events are pushed once at construction and again on their change signals. The
 * destructor takes readout, study, lines and events back out of the chart.
 */
#include "study_kind_views/ChartTabBinding.h"

#include <QTimer>

#include "chart_series/StudyChart.h"
#include "chart_views/ChartView.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"
#include "study_viewmodels/StudyEventsViewModel.h"

namespace Ulzo::StudyKindViews {

namespace {

using Ulzo::ChartViews::ChartStudy;
using Ulzo::StudyViewModels::EphemeridesStudyViewModel;

// Records arrive in batches, a run's or an opened file's; the chart reads
// them once this long after the last.
constexpr int SettleMilliseconds = 150;

// Casting to a reference throws std::bad_cast for a study of another kind, so the view model must
// hold an EphemeridesStudy.
const Ulzo::Records::EphemeridesStudy& SettingsOf(EphemeridesStudyViewModel& study) {
    return dynamic_cast<const Ulzo::Records::EphemeridesStudy&>(study.GeneratorStudy());
}

std::shared_ptr<const ChartStudy> ChartStudyOf(EphemeridesStudyViewModel& study) {
    auto chart = std::make_shared<ChartStudy>();
    auto settings = ChartSeries::StudyChartOf(SettingsOf(study));
    chart->Equatorial = settings.Equatorial;
    chart->Source = std::move(settings.Source);
    chart->BodyNumbers = std::move(settings.BodyNumbers);
    const auto& rows = study.Records();
    // Both functions refer to the study's row model instead of copying it, so they must not be
    // called once that model is gone.
    chart->Records.Count = [&rows] { return rows.Count(); };
    chart->Records.AppendSlice = [&rows](std::size_t first, std::size_t end, std::vector<Ulzo::Records::Record>& into) {
        // The range is half open and appends to what `into` already holds: first 10 and end 13 add
        // rows 10, 11 and 12.
        for (std::size_t row = first; row < end; ++row) into.push_back(rows[row]);
    };
    return chart;
}

}  // namespace

ChartTabBinding::ChartTabBinding(ChartViews::ChartView& chart, EphemeridesStudyViewModel& study, QObject* parent)
    : QObject(parent), chart_(chart), study_(study), settle_(new QTimer(this)) {
    settle_->setSingleShot(true);
    settle_->setInterval(SettleMilliseconds);
    connect(settle_, &QTimer::timeout, this, &ChartTabBinding::ReadRecords);
    auto& rows = study.Records();
    connect(&rows, &QAbstractItemModel::modelReset, this, &ChartTabBinding::RecordsArriving);
    connect(&rows, &QAbstractItemModel::rowsInserted, this, &ChartTabBinding::RecordsArriving);
    connect(&rows, &QAbstractItemModel::rowsRemoved, this, &ChartTabBinding::RecordsArriving);
    chart.SetReadout([&rows, &chart](std::size_t record) {
        QStringList lines;
        const auto& data = chart.Canvas->Scene().Data;
        const ChartStudy* shown = chart.Study();
        // The chart may still show a scene drawn from rows that have since been removed, so the
        // record number is checked against the present count.
        if (record >= rows.Count() || !data || !shown) return lines;
        const auto& row = rows[record];
        lines << QString::fromStdString(rows.CellText(row, "DateTime"));
        const auto cells = row.RecordMetrics();
        const std::size_t cell = ChartSeries::CellOf(data->Metric);
        // The cells the series were read from.
        for (std::size_t b = 0; b < data->Bodies.size(); ++b) {
            // The body's BodyCell plus the metric's offset picks the cell: 6 and 2 read cell 8. In
            // a row of 8 cells or fewer that is past the end, and the line has the name with no
            // value.
            const std::size_t at = shown->Source.BodyCell(b) + cell;
            const auto text = at < cells.size() ? cells[at] : std::string_view();
            lines << QString::fromStdString(data->Bodies[b].Name) + QStringLiteral("  ") +
                         QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        }
        return lines;
    });
    chart.SetReferenceLines(study.ChartReferenceLines());
    connect(&study, &EphemeridesStudyViewModel::ChartReferenceLinesChanged, this,
            [this] { chart_.SetReferenceLines(study_.ChartReferenceLines()); });
    connect(&chart, &ChartViews::ChartView::ReferenceLinesEdited, this,
            [this](const std::vector<double>& lines) { study_.SetChartReferenceLines(lines); });
    // The chart marks the events the Events tab last found, and none once they go.
    auto& events = study.Events();
    const auto showEvents = [this, &events] {
        chart_.SetEvents(events.Found() ? events.Found()->Result.Events : std::vector<Events::Event>{});
    };
    connect(&events, &StudyViewModels::StudyEventsViewModel::FoundChanged, this, showEvents);
    // FoundChanged reports later changes only, so events found before the binding was made are
    // shown here.
    showEvents();
    ReadRecords();
}

ChartTabBinding::~ChartTabBinding() {
    chart_.SetReadout({});
    chart_.SetStudy(nullptr);
    chart_.SetReferenceLines({});
    chart_.SetEvents({});
}

void ChartTabBinding::RecordsArriving() {
    chart_.RecordsChanged();
    // Starting a running timer begins its wait again: batches at 0, 100 and 200 ms lead to one
    // read at 350 ms.
    settle_->start();
}

void ChartTabBinding::ReadRecords() { chart_.SetStudy(ChartStudyOf(study_)); }

}  // namespace Ulzo::StudyKindViews
