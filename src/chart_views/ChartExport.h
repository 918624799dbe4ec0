#pragma once

#include <QSize>
#include <QString>

#include "chart_views/ChartScene.h"

class QIODevice;

namespace Ulzo::ChartViews {

enum class ChartFileFormat { Png, Svg, Pdf };

// Writes the chart of `scene` at `size` pixels (points in a PDF) to `path`,
// drawn as on screen but for the crosshair. Throws IOException with a plain
// sentence naming the file when it cannot be written.
void ExportChart(const ChartScene& scene, QSize size, ChartFileFormat format, const QString& path);
// The same drawing written to an open `device`; false when it would not
// paint or write there. The caller names the file in its message.
bool WriteChart(const ChartScene& scene, QSize size, ChartFileFormat format, QIODevice& device);

// "PNG Image (*.png)" and the like, for the file picker; and the suffix.
QString FileFilterOf(ChartFileFormat format);
QString SuffixOf(ChartFileFormat format);

}  // namespace Ulzo::ChartViews
