/*
 * Draws the same data twice onto two white images of equal size, once from every point and once
 * from the reduced spans, and returns the share of pixels where just one of them has ink. Both
 * drawings use the window and the mapping taken from the one reduction, so a difference comes from
 * the reduction and not from the scaling.
 */
#include "chart_views/DrawingComparison.h"

#include <QImage>
#include <QPainter>

#include "chart_views/ChartPainter.h"

namespace Ulzo::ChartViews {

double ShareOfDifferingPixels(const ChartSeries::ChartData& data, double modulus, QSize size) {
    if (data.Times.Empty()) return 0;
    ChartScene scene;
    // The deleter does nothing, because the scene only borrows the caller's data for the length of
    // this call.
    scene.Data = std::shared_ptr<const ChartSeries::ChartData>(&data, [](const ChartSeries::ChartData*) {});
    scene.Start = data.Times.First();
    scene.End = data.Times.Last();
    scene.Modulus = modulus;
    const QRectF area(QPointF(0, 0), QSizeF(size));
    const ReducedChart reduced = ReducedChart::Reduce(scene, PlotColumns(area));
    const PlotMapping mapping = MappingOf(area, reduced);
    QImage every(size, QImage::Format_RGB32);
    QImage columns(size, QImage::Format_RGB32);
    every.fill(Qt::white);
    columns.fill(Qt::white);
    {
        // Both painters end with this block, before the pixels are read.
        QPainter a(&every);
        QPainter b(&columns);
        for (std::size_t body = 0; body < data.Bodies.size(); ++body) {
            const QPen pen(Qt::black, 0);
            a.setPen(pen);
            b.setPen(pen);
            DrawEveryPoint(a, ChartSeries::EveryPointRuns(data.Times, data.Bodies[body].Values, reduced.Window, modulus),
                           mapping);
            DrawSpans(b, reduced.Bodies[body], mapping);
        }
    }
    // Where one drawing has ink and the other none; the bodies' colours
    // would only say which was drawn last.
    const QRgb White = QColor(Qt::white).rgb();
    std::size_t differing = 0;
    for (int y = 0; y < size.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(every.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(columns.constScanLine(y));
        // A pixel inked in both drawings counts 0 even when the inks differ.
        for (int x = 0; x < size.width(); ++x) differing += (p[x] == White) != (q[x] == White) ? 1 : 0;
    }
    return static_cast<double>(differing) / (static_cast<double>(size.width()) * size.height());
}

}  // namespace Ulzo::ChartViews
