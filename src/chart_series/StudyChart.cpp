/*
 * Collects from a study's settings what BuildChartData and PlaceEvents need to read its records.
 */
#include "chart_series/StudyChart.h"

#include "records/Studies.h"

namespace Ulzo::ChartSeries {

StudyChart StudyChartOf(const Records::EphemeridesStudy& study) {
    StudyChart chart;
    chart.Equatorial = study.ReferencePlane == EphemerisEngine::ReferencePlane::Equatorial;
    // The right ascension's form matters only on the equatorial plane; otherwise the longitude is
    // plotted unscaled.
    chart.Source.LongitudeInHours =
        chart.Equatorial && study.CellFormat.RightAscension != EphemerisEngine::RightAscensionForm::Degrees;
    chart.Source.CellsPerBody = Records::EphemerisRecordFactory::CellsPerBody;
    chart.Source.FirstBodyCell = study.TimeColumns.Count();
    // Names and numbers are pushed together, so one index finds a body in both lists.
    for (const auto& body : study.Bodies) {
        chart.Source.BodyNames.push_back(body.Name());
        chart.BodyNumbers.push_back(body.Nbr());
    }
    return chart;
}

}  // namespace Ulzo::ChartSeries
