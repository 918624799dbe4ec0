#include "study_kind_views/ChartTabBinding.h"

#include <QTimer>

#include "chart_views/ChartView.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"

namespace Ulzo::StudyKindViews {

namespace {

using Ulzo::ChartViews::ChartStudy;
using Ulzo::StudyViewModels::EphemeridesStudyViewModel;

// Records arrive in batches, a run's or an opened file's; the chart reads
// them once this long after the last.
constexpr int SettleMilliseconds = 150;

std::shared_ptr<const ChartStudy> ChartStudyOf(EphemeridesStudyViewModel& study) {
    auto chart = std::make_shared<ChartStudy>();
    const auto& model = study.GeneratorStudy();
    chart->Equatorial = model.ReferencePlane == EphemerisEngine::ReferencePlane::Equatorial;
    chart->Source.LongitudeInHours =
        chart->Equatorial && model.CellFormat.RightAscension != EphemerisEngine::RightAscensionForm::Degrees;
    chart->Source.CellsPerBody = Ulzo::Records::EphemerisRecordFactory::CellsPerBody;
    for (const auto& body : study.StudyBodies()) {
        chart->Source.BodyNames.push_back(body.Name());
        chart->BodyNumbers.push_back(body.Nbr());
    }
    const auto& rows = study.Records();
    chart->Records = [&rows] { return rows.AllRecords(); };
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
        if (record >= rows.Count() || !data) return lines;
        const auto& row = rows[record];
        lines << QString::fromStdString(rows.CellText(row, "DateTime"));
        const auto cells = row.RecordMetrics();
        const std::size_t cell = ChartSeries::CellOf(data->Metric);
        for (std::size_t b = 0; b < data->Bodies.size(); ++b) {
            const std::size_t at = b * Ulzo::Records::EphemerisRecordFactory::CellsPerBody + cell;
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
    ReadRecords();
}

ChartTabBinding::~ChartTabBinding() {
    chart_.SetReadout({});
    chart_.SetStudy(nullptr);
    chart_.SetReferenceLines({});
}

void ChartTabBinding::RecordsArriving() {
    chart_.RecordsChanged();
    settle_->start();
}

void ChartTabBinding::ReadRecords() { chart_.SetStudy(ChartStudyOf(study_)); }

}  // namespace Ulzo::StudyKindViews
