/*
 * Gives a chart metric its display name and axis caption; the caption is built on the name, so the
 * equatorial wording is decided in one place.
 */
#include "chart_series/MetricNames.h"

namespace Ulzo::ChartSeries {

QString MetricName(ChartMetric metric, bool equatorial) {
    switch (metric) {
        case ChartMetric::Longitude:
            return equatorial ? QStringLiteral("Right Ascension") : QStringLiteral("Longitude");
        case ChartMetric::Latitude:
            return equatorial ? QStringLiteral("Declination") : QStringLiteral("Latitude");
        case ChartMetric::Distance:
            return QStringLiteral("Distance");
        case ChartMetric::Speed:
            return QStringLiteral("Speed");
    }
    // Reached only by a value that no case names, which gets an empty name. A new metric needs a
    // case here and in MetricCaption.
    return {};
}

QString MetricCaption(ChartMetric metric, bool equatorial) {
    const QString name = MetricName(metric, equatorial);
    switch (metric) {
        case ChartMetric::Longitude:
        case ChartMetric::Latitude:
            return name + QStringLiteral(" (\u00B0)");
        case ChartMetric::Speed:
            return name + QStringLiteral(" (\u00B0 a day)");
        case ChartMetric::Distance:
            return name;
    }
    return name;
}

}  // namespace Ulzo::ChartSeries
