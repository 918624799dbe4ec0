#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "chart_series/ChartData.h"
#include "chart_series/ColumnReduction.h"
#include "chart_series/EventPlacement.h"
#include "chart_views/ChartPalette.h"

namespace Ulzo::ChartViews {

// Everything a chart's drawing depends on, so that the screen and an export
// draw the same.
struct ChartScene {
    std::shared_ptr<const ChartSeries::ChartData> Data;
    // The time shown, in the chart's seconds.
    double Start = 0;
    double End = 1;
    // Where the values wrap; 0 where the metric takes none.
    double Modulus = 0;
    // One per body: whether the legend hides it.
    std::vector<bool> Hidden;
    // In the plotted unit, drawn across the chart (wrapped by the modulus).
    std::vector<double> ReferenceLines;
    std::vector<ChartSeries::PlacedEvent> Markers;
    // The value axis's caption.
    QString ValueCaption;
    ChartColors Colors = ChartColors::For(false);

    bool IsHidden(std::size_t body) const { return body < Hidden.size() && Hidden[body]; }
};

// Each shown body's line reduced to the plot's columns, with the value range
// they span: what a repaint draws, kept until the view or the scene changes.
struct ReducedChart {
    ChartSeries::PlotWindow Window;
    double Modulus = 0;
    double Low = 0;
    double High = 1;
    // One per body; empty for a hidden one.
    std::vector<std::vector<ChartSeries::ColumnSpan>> Bodies;

    // Pure data in and out: work for the executor.
    static ReducedChart Reduce(const ChartScene& scene, int plotWidth);
};

}  // namespace Ulzo::ChartViews
