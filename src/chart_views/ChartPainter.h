#pragma once

#include <QImage>
#include <QRectF>
#include <vector>

#include "chart_series/ColumnReduction.h"
#include "chart_views/ChartScene.h"

class QPainter;

namespace Ulzo::ChartViews {

// Where the chart's seconds and values land in a plot rectangle.
struct PlotMapping {
    QRectF Plot;
    ChartSeries::PlotWindow Window;
    double Low = 0;
    double High = 1;

    double X(double columnX) const { return Plot.left() + columnX * Plot.width() / Window.Width; }
    double XOfSeconds(double seconds) const { return X(Window.XOf(seconds)); }
    double Y(double value) const { return Plot.bottom() - (value - Low) / (High - Low) * Plot.height(); }
    double ValueAt(double y) const { return Low + (Plot.bottom() - y) / Plot.height() * (High - Low); }
};

// The plot inside `area`, leaving room for the axes' labels.
QRectF PlotAreaOf(const QRectF& area);
// The plot's width in whole pixels: what its lines are reduced to.
int PlotColumns(const QRectF& area);
PlotMapping MappingOf(const QRectF& area, const ReducedChart& reduced);

// Draws the whole chart into `area`: ground, grid and axes with their
// labels, reference lines, each shown body's line with its retrograde
// stretches and event markers.
void PaintChart(QPainter& painter, const QRectF& area, const ChartScene& scene, const ReducedChart& reduced);

// The bodies' lines and retrograde bands alone, on a transparent image of
// `size`: the costly part of a drawing, made off the UI thread.
QImage DrawLinesLayer(const ChartScene& scene, const ReducedChart& reduced, QSize size, qreal pixelRatio);
// The chart as PaintChart draws it, with the lines taken from `layer`,
// stretched if it was made for another size.
void PaintChartWithLayer(QPainter& painter, const QRectF& area, const ChartScene& scene, const ReducedChart& reduced,
                         const QImage& layer);

// One body's reduced line as the chart draws it, with the painter's pen:
// each run between two wraps one polyline, a column that wraps twice filled.
void DrawSpans(QPainter& painter, const std::vector<ChartSeries::ColumnSpan>& spans, const PlotMapping& mapping);
// The same line from every point, for comparison with the reduced drawing.
void DrawEveryPoint(QPainter& painter, const std::vector<std::vector<ChartSeries::PlotPoint>>& runs,
                    const PlotMapping& mapping);

}  // namespace Ulzo::ChartViews
