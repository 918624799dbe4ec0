#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/LocalDateTime.h"
#include "records/Record.h"

namespace Ulzo::ChartSeries::Testing {

// A record of day `index` after 2000-01-01 00:00 whose five cells per body
// are those given, in order.
inline Records::Record DayRecord(int index, const std::vector<std::string>& cells) {
    namespace SE = Ulzo::EphemerisEngine;
    return Records::Record(SE::DateTimeUTC(2451544.5 + index), SE::MakeLocalDateTime(2000, 1, 1) + std::chrono::days(index),
                           Records::RecordType::GeocentricEphemeris, "Geocentric Ephemeris", cells);
}

}  // namespace Ulzo::ChartSeries::Testing
