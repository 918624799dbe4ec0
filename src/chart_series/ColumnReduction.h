#pragma once

#include <span>
#include <vector>

#include "chart_series/IndexRuns.h"
#include "chart_series/TimeAxis.h"

namespace Ulzo::ChartSeries {

// The stretch of time a chart shows across its width in pixels.
struct PlotWindow {
    double Start = 0;
    double End = 1;
    int Width = 1;

    double XOf(double seconds) const { return (seconds - Start) / (End - Start) * Width; }
    double SecondsAt(double x) const { return Start + x / Width * (End - Start); }
};

// What one body's line does in one pixel column between two wraps: from
// First (at XFirst) through Min and Max to Last (at XLast). Values are in
// the plotted unit, within [0, modulus) where a modulus applies.
struct ColumnSpan {
    int Column = 0;
    float XFirst = 0;
    float XLast = 0;
    float First = 0;
    float Last = 0;
    float Min = 0;
    float Max = 0;
    // The line comes from the span before without a wrap between them.
    bool Continues = false;
    // The line wraps more than once in the column: the whole column is filled.
    bool Filled = false;
    // A record in it finds the body moving backwards.
    bool Retrograde = false;
};

// One body's line across the window: its spans from left to right. Its size
// follows the window's width, not the number of records. The line is split
// where the value crosses the modulus, each side drawn to the edge it
// crosses, so no stroke runs across the chart.
std::vector<ColumnSpan> ReduceToColumns(const TimeAxis& times, std::span<const float> values,
                                        const IndexRuns& retrograde, const PlotWindow& window,
                                        double modulus);

// The same line without the reduction: one point per record, and the points
// where it meets an edge, as runs of (x, value) between wraps. What a
// drawing of every point draws, for comparing the two.
struct PlotPoint {
    double X = 0;
    double Value = 0;
};
std::vector<std::vector<PlotPoint>> EveryPointRuns(const TimeAxis& times, std::span<const float> values,
                                                   const PlotWindow& window, double modulus);

}  // namespace Ulzo::ChartSeries
