#pragma once

#include <QSize>
#include <QString>
#include <vector>

#include "chart_series/ChartData.h"
#include "chart_views/ChartExport.h"

namespace Ulzo::CommandLine {
class CommandParser;
}

namespace Ulzo::ChartCommand {

// One file the chart is written to.
struct ChartTarget {
    ChartViews::ChartFileFormat Format = ChartViews::ChartFileFormat::Png;
    QString Path;
};

// What `ulzo chart` is asked to draw, read from its options.
struct ChartRequest {
    ChartSeries::ChartMetric Metric = ChartSeries::ChartMetric::Longitude;
    // Where a longitude wraps, as the tab's Modulus list offers it.
    double Modulus = 360;
    QSize Size{1280, 720};
    std::vector<ChartTarget> Targets;
};

// --png, --svg, --pdf, --size, --metric and --modulus.
void AddChartOptions(CommandLine::CommandParser& parser);
// Their values, each fault a CommandLineError of one line naming the option.
ChartRequest ReadChartRequest(const CommandLine::CommandParser& parser);

}  // namespace Ulzo::ChartCommand
