#include "chart_views/ChartExport.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "chart_views/ChartPainter.h"
#include "services/IOException.h"

namespace Ulzo::ChartViews {

namespace {

// What the save dialog offers for a format, and the file ending it writes.
struct FormatNames {
    QString Filter;
    QString Suffix;
};

FormatNames NamesOf(ChartFileFormat format) {
    switch (format) {
        case ChartFileFormat::Png:
            return {QStringLiteral("PNG Image (*.png)"), QStringLiteral("png")};
        case ChartFileFormat::Svg:
            return {QStringLiteral("SVG Drawing (*.svg)"), QStringLiteral("svg")};
        case ChartFileFormat::Pdf:
            return {QStringLiteral("PDF Document (*.pdf)"), QStringLiteral("pdf")};
    }
    return {};
}

void Refuse(const QString& path) {
    throw Services::IOException("The chart could not be written to '" + path.toStdString() +
                                "'. Check that the folder exists and that you may write there.");
}

// Draws the scene filling the device; false when the device would not paint.
bool Draw(QPaintDevice& device, const ChartScene& scene, QSize size) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QRectF area(QPointF(0, 0), QSizeF(size));
    PaintChart(painter, area, scene, ReducedChart::Reduce(scene, PlotColumns(area)));
    return painter.end();
}

}  // namespace

bool WriteChart(const ChartScene& scene, QSize size, ChartFileFormat format, QIODevice& device) {
    size = size.expandedTo(QSize(200, 120));
    switch (format) {
        case ChartFileFormat::Png: {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            return Draw(image, scene, size) && image.save(&device, "PNG");
        }
        case ChartFileFormat::Svg: {
            QSvgGenerator svg;
            svg.setOutputDevice(&device);
            svg.setSize(size);
            svg.setViewBox(QRect(QPoint(0, 0), size));
            svg.setTitle(QStringLiteral("Chart"));
            return Draw(svg, scene, size);
        }
        case ChartFileFormat::Pdf: {
            QPdfWriter pdf(&device);
            // A pixel of the chart is a point of the page.
            pdf.setResolution(72);
            pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(size), QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
            return Draw(pdf, scene, size);
        }
    }
    return false;
}

void ExportChart(const ChartScene& scene, QSize size, ChartFileFormat format, const QString& path) {
    // Written beside the target and put in its place once whole, so a failure
    // leaves an earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !WriteChart(scene, size, format, file) || !file.commit()) Refuse(path);
}

QString FileFilterOf(ChartFileFormat format) { return NamesOf(format).Filter; }

QString SuffixOf(ChartFileFormat format) { return NamesOf(format).Suffix; }

}  // namespace Ulzo::ChartViews
