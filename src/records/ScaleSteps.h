#pragma once

#include <cstdint>
#include <optional>

#include "ephemeris/LocalDateTime.h"
#include "ephemeris/StudyEnums.h"
#include "records/StepInstant.h"

namespace Ulzo::Records {

// Steps counted on the calendar of a uniform time scale, UT1 or TT: the
// clock reading is the scale's own, its Julian day plain arithmetic on the
// (proleptic Gregorian) calendar, with no leap second and no zone.
class ScaleSteps {
public:
    ScaleSteps(EphemerisEngine::LocalDateTime first, EphemerisEngine::TimeScale scale) : first_(first), scale_(scale) {}

    // Whether a scale's steps are counted here rather than on civil UTC.
    static bool Applies(EphemerisEngine::TimeScale scale);
    // The Julian day of a clock reading of the scale.
    static double JulianDayOf(EphemerisEngine::LocalDateTime clock);
    // Universal time of a Julian day of the scale.
    static double UniversalDayOf(double julianDay, EphemerisEngine::TimeScale scale);
    // The other way: the scale's Julian day of a universal time, and its clock reading.
    static double ScaleDayOf(double universalDay, EphemerisEngine::TimeScale scale);
    static EphemerisEngine::LocalDateTime ClockOf(double julianDay);

    // The step `offset` units after the first; nothing past year 9999.
    std::optional<StepInstant> At(int64_t offset, EphemerisEngine::TimeUnit unit) const;

private:
    EphemerisEngine::LocalDateTime first_;
    EphemerisEngine::TimeScale scale_;
};

}  // namespace Ulzo::Records
