/*
 * Assembles what is needed to draw a study's chart from its records, its events and the chosen
 * metric and modulus. The metric decides both which values are plotted and whether the chart
 * wraps, which in turn decides whether reference lines appear.
 */
#include "chart_command/StudyChartScene.h"

#include "chart_series/EventPlacement.h"
#include "chart_series/MetricNames.h"
#include "chart_series/StudyChart.h"
#include "chart_series/ViewRange.h"
#include "records/Studies.h"

namespace Ulzo::ChartCommand {

ChartViews::ChartScene StudyChartScene(const Records::EphemeridesStudy& study,
                                       const std::vector<Records::Record>& records,
                                       const std::vector<Events::Event>& events, const ChartRequest& request) {
    const ChartSeries::StudyChart chart = ChartSeries::StudyChartOf(study);
    ChartViews::ChartScene scene;
    auto data =
        std::make_shared<ChartSeries::ChartData>(ChartSeries::BuildChartData(records, chart.Source, request.Metric));
    // Without records there is no first or last time to read, so the scene keeps its default start
    // and end.
    if (!data->Times.Empty()) {
        // The range the tab shows before any zoom: one instant gets room round it.
        const ChartSeries::ViewRange whole(data->Times.First(), data->Times.Last(), 0);
        scene.Start = whole.Start();
        scene.End = whole.End();
    }
    // Moved only after the times have been read, since data is null from here on.
    scene.Data = std::move(data);
    const bool wraps = ChartSeries::TakesModulus(request.Metric);
    // A metric that does not wrap gets modulus 0, whatever the request holds.
    scene.Modulus = wraps ? request.Modulus : 0;
    if (wraps) scene.ReferenceLines = study.ChartReferenceLines;
    scene.Markers = ChartSeries::PlaceEvents(records, events, chart.BodyNumbers);
    scene.ValueCaption = ChartSeries::MetricCaption(request.Metric, chart.Equatorial);
    scene.Colors = ChartViews::ChartColors::For(false);
    return scene;
}

}  // namespace Ulzo::ChartCommand
