#pragma once

#include <QString>

#include "chart_series/ChartData.h"

namespace Ulzo::ChartSeries {

// The metric as the Chart tab's list names it: on the equator's plane the
// longitude is a right ascension and the latitude a declination.
QString MetricName(ChartMetric metric, bool equatorial);
// The value axis's caption: the name with its unit.
QString MetricCaption(ChartMetric metric, bool equatorial);

}  // namespace Ulzo::ChartSeries
