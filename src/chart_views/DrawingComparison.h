#pragma once

#include <QSize>

#include "chart_series/ChartData.h"

namespace Ulzo::ChartViews {

// The share of an image's pixels that the chart's reduced lines ink and a
// drawing of every point does not, or the other way round, with one-pixel
// pens and no antialiasing, over the whole range at `size`: how much the reduction
// costs in what the user sees.
double ShareOfDifferingPixels(const ChartSeries::ChartData& data, double modulus, QSize size);

}  // namespace Ulzo::ChartViews
