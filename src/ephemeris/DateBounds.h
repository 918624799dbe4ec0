#pragma once

#include "ephemeris/DateTimeUTC.h"

namespace Ulzo::EphemerisEngine {

// The supported date range: 0001-01-01 00:00 to 3500-01-01 00:00 UTC.
struct DateBounds {
    static constexpr int MinYear = 1;
    static constexpr int MaxYear = 3500;

    // Made once, on first use, with their Julian day numbers.
    static const DateTimeUTC& Min();
    static const DateTimeUTC& Max();
};

}  // namespace Ulzo::EphemerisEngine
