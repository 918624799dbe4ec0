/*
 * Paints a chart in three layers that share one PlotMapping: the backdrop with grid and labels,
 * the lines of the reduced bodies, and the overlay of reference lines and markers. PaintChart
 * draws all three directly. For the screen, DrawLinesLayer puts the costly middle layer into an
 * image of its own, and PaintChartWithLayer sets that image between a fresh backdrop and overlay,
 * stretching it if it was made for another size. The mapping comes from the reduction, so its
 * window and value limits decide where everything lands.
 */
#include "chart_views/ChartPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "chart_series/AxisTicks.h"

namespace Ulzo::ChartViews {

namespace {

using ChartSeries::ColumnSpan;

// The margins hold the value labels on the left, the time labels below and the caption above.
// PlotAreaOf takes them off, so changing the left or right one also changes the number of columns
// to reduce to.
constexpr double LeftMargin = 52;
constexpr double BottomMargin = 26;
constexpr double TopMargin = 22;
constexpr double RightMargin = 14;
constexpr double TimeLabelSpacing = 110;
constexpr double ValueLabelSpacing = 36;
constexpr double LineWidth = 1.5;
constexpr double RetrogradeWidth = 6;
constexpr int RetrogradeAlpha = 70;
constexpr int FilledAlpha = 110;
constexpr double MarkerRadius = 3.5;

void PaintGrid(QPainter& painter, const PlotMapping& mapping, const ChartScene& scene) {
    const QRectF plot = mapping.Plot;
    const QFontMetricsF metrics(painter.font());
    painter.setPen(QPen(scene.Colors.Grid, 1));
    const auto timeTicks = ChartSeries::ChooseTimeTicks(scene.Start, scene.End, static_cast<int>(plot.width()),
                                                        TimeLabelSpacing);
    for (const auto& tick : timeTicks.Ticks) {
        // The half pixel puts a line one pixel wide on the middle of a pixel column instead of
        // across two.
        const double x = std::round(mapping.XOfSeconds(tick.Position)) + 0.5;
        painter.setPen(QPen(scene.Colors.Grid, 1));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(scene.Colors.Text);
        const QString label = QString::fromStdString(tick.Label);
        const double width = metrics.horizontalAdvance(label);
        // Centres the label under its tick, but keeps the outermost ones from being cut off: a
        // label may reach 26 pixels into the left margin and up to the right edge of the area.
        const double left = std::clamp(x - width / 2, plot.left() - LeftMargin / 2, plot.right() + RightMargin - width);
        painter.drawText(QPointF(left, plot.bottom() + metrics.ascent() + 6), label);
    }
    const auto valueTicks = ChartSeries::ChooseValueTicks(mapping.Low, mapping.High, static_cast<int>(plot.height()),
                                                          ValueLabelSpacing, scene.Modulus);
    for (const auto& tick : valueTicks) {
        const double y = std::round(mapping.Y(tick.Position)) + 0.5;
        painter.setPen(QPen(scene.Colors.Grid, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(scene.Colors.Text);
        const QString label = QString::fromStdString(tick.Label);
        // Right-aligned, ending 6 pixels before the plot. Text is placed by its baseline, so half
        // the ascent brings its middle to about the grid line.
        painter.drawText(QPointF(plot.left() - 6 - metrics.horizontalAdvance(label), y + metrics.ascent() / 2 - 1),
                         label);
    }
    painter.setPen(scene.Colors.Text);
    painter.drawText(QPointF(plot.left() - LeftMargin + 6, plot.top() - 8), scene.ValueCaption);
    painter.setPen(QPen(scene.Colors.Axis, 1));
    painter.setBrush(Qt::NoBrush);
    // Drawn after the grid so that the frame covers the ends of its lines, and inset by half the
    // pen's width to stay within the plot.
    painter.drawRect(plot.adjusted(0.5, 0.5, -0.5, -0.5));
}

void PaintReferenceLines(QPainter& painter, const PlotMapping& mapping, const ChartScene& scene) {
    QPen pen(scene.Colors.Reference, 1.2, Qt::DashDotLine);
    painter.setPen(pen);
    const QFontMetricsF metrics(painter.font());
    for (double value : scene.ReferenceLines) {
        // Folds any value into the modulus, negative ones too, as fmod keeps the sign: with 360,
        // -30 becomes -30, then 330, and stays 330, while 390 becomes 30, then 390, then 30.
        if (scene.Modulus > 0) value = std::fmod(std::fmod(value, scene.Modulus) + scene.Modulus, scene.Modulus);
        if (value < mapping.Low || value > mapping.High) continue;
        const double y = mapping.Y(value);
        painter.drawLine(QPointF(mapping.Plot.left(), y), QPointF(mapping.Plot.right(), y));
        const QString label = QString::number(value, 'f', 2) + QChar(0x00B0);
        painter.drawText(QPointF(mapping.Plot.right() - metrics.horizontalAdvance(label) - 4, y - 3), label);
    }
}

// A marker's shape names the kind of event: a triangle a station, a diamond
// an ingress, a circle an aspect or anything else.
void PaintMarker(QPainter& painter, QPointF at, Events::EventKind kind) {
    const double r = MarkerRadius;
    switch (kind) {
        case Events::EventKind::Station:
            painter.drawPolygon(QPolygonF({at + QPointF(0, -r - 1), at + QPointF(r + 1, r), at + QPointF(-r - 1, r)}));
            break;
        case Events::EventKind::Ingress:
            painter.drawPolygon(
                QPolygonF({at + QPointF(0, -r - 1), at + QPointF(r + 1, 0), at + QPointF(0, r + 1), at + QPointF(-r - 1, 0)}));
            break;
        default:
            painter.drawEllipse(at, r, r);
    }
}

void PaintMarkers(QPainter& painter, const PlotMapping& mapping, const ChartScene& scene) {
    if (!scene.Data) return;
    for (const auto& marker : scene.Markers) {
        if (marker.Seconds < scene.Start || marker.Seconds > scene.End || scene.IsHidden(marker.BodyIndex) ||
            marker.BodyIndex >= scene.Data->Bodies.size())
            continue;
        double value = scene.Data->Bodies[marker.BodyIndex].Values[marker.Record];
        // The body has no value at this record, so the marker has no height to be drawn at.
        if (std::isnan(value)) continue;
        if (scene.Modulus > 0) value = std::fmod(value, scene.Modulus);
        const QColor color = scene.Colors.Body(static_cast<int>(marker.BodyIndex)).Color;
        // An outline in the ground colour sets the marker off from the line it sits on.
        painter.setPen(QPen(scene.Colors.Ground, 1));
        painter.setBrush(color);
        PaintMarker(painter, QPointF(mapping.XOfSeconds(marker.Seconds), mapping.Y(value)), marker.Kind);
    }
}

void PaintRetrograde(QPainter& painter, const std::vector<ColumnSpan>& spans, const PlotMapping& mapping,
                     QColor color) {
    color.setAlpha(RetrogradeAlpha);
    QPen pen(color, RetrogradeWidth);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // Only the retrograde columns, each joined to the one before it.
    QPolygonF run;
    // A run is stroked as one polyline, because translucent pieces drawn one by one would look
    // darker wherever they overlap.
    const auto flush = [&] {
        if (run.size() > 1) painter.drawPolyline(run);
        run.clear();
    };
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const ColumnSpan& s = spans[i];
        // A run ends at a column that is not retrograde, at a filled one, and where the line
        // breaks; the last case ends the old run, yet the column itself still starts the next.
        if (!s.Retrograde || s.Filled || (!s.Continues && !run.isEmpty())) flush();
        if (!s.Retrograde || s.Filled) continue;
        // The band follows only the first and last point of a column and leaves out extremes
        // between them, which DrawSpans does trace.
        run << QPointF(mapping.X(s.XFirst), mapping.Y(s.First)) << QPointF(mapping.X(s.XLast), mapping.Y(s.Last));
    }
    flush();
}

}  // namespace

QRectF PlotAreaOf(const QRectF& area) { return area.adjusted(LeftMargin, TopMargin, -RightMargin, -BottomMargin); }

// Only whole columns count, and at least one, since the width is later divided by: an area 800
// wide gives 800 - 52 - 14 = 734.
int PlotColumns(const QRectF& area) { return std::max(1, static_cast<int>(std::floor(PlotAreaOf(area).width()))); }

PlotMapping MappingOf(const QRectF& area, const ReducedChart& reduced) {
    return {PlotAreaOf(area), reduced.Window, reduced.Low, reduced.High};
}

void DrawSpans(QPainter& painter, const std::vector<ColumnSpan>& spans, const PlotMapping& mapping) {
    QPolygonF run;
    // A column adds at most four points: its first, its lowest, its highest and its last.
    run.reserve(static_cast<qsizetype>(spans.size() * 4));
    const auto flush = [&] {
        // A polyline of one point draws nothing, so a lone value is drawn as a dot.
        if (run.size() == 1) painter.drawPoint(run.front());
        else if (!run.isEmpty()) painter.drawPolyline(run);
        run.clear();
    };
    // The fill takes its colour from the painter's pen, which the caller must therefore set
    // beforehand.
    QColor fill = painter.pen().color();
    fill.setAlpha(FilledAlpha);
    for (const ColumnSpan& s : spans) {
        if (!s.Continues) flush();
        if (s.Filled) {
            flush();
            // A filled column is painted as a translucent bar over the full height between Low and
            // High, in place of a line through it.
            const double left = mapping.Plot.left() + s.Column * mapping.Plot.width() / mapping.Window.Width;
            painter.fillRect(QRectF(left, mapping.Y(mapping.High), mapping.Plot.width() / mapping.Window.Width,
                                    mapping.Y(mapping.Low) - mapping.Y(mapping.High)),
                             fill);
            // The line takes up again from the last point of the filled column, so that a
            // continuing next column is joined to it.
            run << QPointF(mapping.X(s.XLast), mapping.Y(s.Last));
            continue;
        }
        // Through the column as the points run: straight from first to last
        // where the line climbs or falls steadily, so that a steep line moves
        // to the next pixel column where a drawing of every point does, and
        // out to the extremes between them only where it turns.
        const double left = mapping.X(s.XFirst);
        const double right = mapping.X(s.XLast);
        const double middle = (left + right) / 2;
        const bool rising = s.Last >= s.First;
        const float lower = std::min(s.First, s.Last);
        const float upper = std::max(s.First, s.Last);
        run << QPointF(left, mapping.Y(s.First));
        // The order of the extremes follows the direction, to avoid crossing the column more often
        // than needed. First 10, last 20, min 5 and max 25 run 10, 5, 25, 20; the reverse, first
        // 20 and last 10, runs 20, 25, 5, 10. A steady climb from 10 to 20 adds neither.
        if (rising && s.Min < lower) run << QPointF(middle, mapping.Y(s.Min));
        if (s.Max > upper) run << QPointF(middle, mapping.Y(s.Max));
        if (!rising && s.Min < lower) run << QPointF(middle, mapping.Y(s.Min));
        run << QPointF(right, mapping.Y(s.Last));
    }
    flush();
}

void DrawEveryPoint(QPainter& painter, const std::vector<std::vector<ChartSeries::PlotPoint>>& runs,
                    const PlotMapping& mapping) {
    QPolygonF line;
    for (const auto& run : runs) {
        line.clear();
        for (const auto& point : run) line << QPointF(mapping.X(point.X), mapping.Y(point.Value));
        if (line.size() == 1) painter.drawPoint(line.front());
        else painter.drawPolyline(line);
    }
}

namespace {

void PaintBackdrop(QPainter& painter, const QRectF& area, const ChartScene& scene, const PlotMapping& mapping) {
    painter.fillRect(area, scene.Colors.Ground);
    PaintGrid(painter, mapping, scene);
}

void PaintLines(QPainter& painter, const ChartScene& scene, const ReducedChart& reduced, const PlotMapping& mapping) {
    painter.save();
    // The clip leaves 5.5 pixels above and below the plot, so a line running along its edge keeps
    // its full thickness.
    painter.setClipRect(mapping.Plot.adjusted(-1, -MarkerRadius - 2, 1, MarkerRadius + 2));
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Bands and lines are painted in separate passes, so that no body's band lies over another
    // body's line.
    for (std::size_t b = 0; b < reduced.Bodies.size(); ++b) {
        if (scene.IsHidden(b)) continue;
        PaintRetrograde(painter, reduced.Bodies[b], mapping, scene.Colors.Body(static_cast<int>(b)).Color);
    }
    for (std::size_t b = 0; b < reduced.Bodies.size(); ++b) {
        if (scene.IsHidden(b)) continue;
        const BodyLook look = scene.Colors.Body(static_cast<int>(b));
        QPen pen(look.Color, LineWidth, look.Style);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        DrawSpans(painter, reduced.Bodies[b], mapping);
    }
    painter.restore();
}

void PaintOverlay(QPainter& painter, const ChartScene& scene, const PlotMapping& mapping) {
    painter.save();
    // The same clip as for the lines; here its 5.5 pixels also hold a marker on the edge, whose
    // tip reaches 4.5 from its centre.
    painter.setClipRect(mapping.Plot.adjusted(-1, -MarkerRadius - 2, 1, MarkerRadius + 2));
    painter.setRenderHint(QPainter::Antialiasing, true);
    PaintReferenceLines(painter, mapping, scene);
    PaintMarkers(painter, mapping, scene);
    painter.restore();
}

}  // namespace

void PaintChart(QPainter& painter, const QRectF& area, const ChartScene& scene, const ReducedChart& reduced) {
    painter.save();
    const PlotMapping mapping = MappingOf(area, reduced);
    PaintBackdrop(painter, area, scene, mapping);
    PaintLines(painter, scene, reduced, mapping);
    PaintOverlay(painter, scene, mapping);
    painter.restore();
}

QImage DrawLinesLayer(const ChartScene& scene, const ReducedChart& reduced, QSize size, qreal pixelRatio) {
    // Allocated in device pixels but painted in widget units: 400 by 300 at ratio 2 makes an image
    // of 800 by 600. It is a QImage, not a QPixmap, because the canvas also has it drawn by its
    // executor.
    QImage layer(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(pixelRatio);
    // A new QImage holds undefined pixels; cleared to transparent, it lets the backdrop show
    // between the lines.
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    PaintLines(painter, scene, reduced, MappingOf(QRectF(QPointF(0, 0), QSizeF(size)), reduced));
    return layer;
}

void PaintChartWithLayer(QPainter& painter, const QRectF& area, const ChartScene& scene, const ReducedChart& reduced,
                         const QImage& layer) {
    painter.save();
    const PlotMapping mapping = MappingOf(area, reduced);
    PaintBackdrop(painter, area, scene, mapping);
    const QSizeF layerSize = layer.deviceIndependentSize();
    // Tested first, since a null image has size 0 and its plot, less the margins, would come out
    // with a negative width.
    if (layer.isNull()) {
        // Nothing reduced yet: the axes alone.
    } else if (layerSize == area.size()) {
        painter.drawImage(area.topLeft(), layer);
    } else {
        // Made for another size: its plot stretched over this one's until the
        // reduction of this size comes in.
        const QRectF from = PlotAreaOf(QRectF(QPointF(0, 0), layerSize));
        // The source rectangle of drawImage counts in the image's own pixels, so at ratio 2 the
        // plot's left edge of 52 is found at 104. Only the plot is stretched; the labels were
        // already drawn at the present size.
        const qreal ratio = layer.devicePixelRatio();
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(mapping.Plot, layer, QRectF(from.topLeft() * ratio, from.size() * ratio));
        painter.restore();
    }
    // Drawn straight onto the painter, so reference lines and markers stay sharp and keep their
    // size even over a stretched image.
    PaintOverlay(painter, scene, mapping);
    painter.restore();
}

}  // namespace Ulzo::ChartViews
