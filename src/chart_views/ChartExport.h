#pragma once

#include <QSize>
#include <QString>

#include "chart_views/ChartScene.h"

namespace Ulzo::ChartViews {

enum class ChartFileFormat { Png, Svg, Pdf };

// Writes the chart of `scene` at `size` pixels (points in a PDF) to `path`,
// drawn as on screen but for the crosshair. Throws IOException with a plain
// sentence naming the file when it cannot be written.
void ExportChart(const ChartScene& scene, QSize size, ChartFileFormat format, const QString& path);

// "PNG Image (*.png)" and the like, for the file picker; and the suffix.
QString FileFilterOf(ChartFileFormat format);
QString SuffixOf(ChartFileFormat format);

}  // namespace Ulzo::ChartViews
