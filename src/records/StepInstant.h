#pragma once

#include <optional>

#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/LocalDateTime.h"

namespace Ulzo::Records {

// One step of a run: its instant in UTC, the Julian day its positions are
// computed at (universal time, or terrestrial time for a study counted in
// TT), and what its Date Time reads when that is not the zone's wall clock.
struct StepInstant {
    EphemerisEngine::DateTimeUTC Utc;
    double JulianDay = 0;
    std::optional<EphemerisEngine::LocalDateTime> Clock;
    // The clock reading occurs twice in the zone, so its text names its offset.
    bool ShowsOffset = false;

    explicit StepInstant(const EphemerisEngine::DateTimeUTC& utc) : Utc(utc), JulianDay(utc.JulianDayNbr()) {}
    StepInstant(const EphemerisEngine::DateTimeUTC& utc, double julianDay,
                std::optional<EphemerisEngine::LocalDateTime> clock, bool showsOffset = false)
        : Utc(utc), JulianDay(julianDay), Clock(clock), ShowsOffset(showsOffset) {}
};

}  // namespace Ulzo::Records
