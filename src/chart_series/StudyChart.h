#pragma once

#include <cstdint>
#include <vector>

#include "chart_series/ChartData.h"

namespace Ulzo::Records {
class EphemeridesStudy;
}

namespace Ulzo::ChartSeries {

// What a study's chart needs of its settings: where its records hold each
// body's cells, the bodies' numbers its events name, and whether it is on
// the equator's plane (right ascension and declination).
struct StudyChart {
    ChartSource Source;
    std::vector<std::int32_t> BodyNumbers;
    bool Equatorial = false;
};

StudyChart StudyChartOf(const Records::EphemeridesStudy& study);

}  // namespace Ulzo::ChartSeries
