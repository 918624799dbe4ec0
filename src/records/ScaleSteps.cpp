/*
 * Converts between a scale's clock readings, its Julian days and universal time, and builds steps
 * from them. A step is advanced on the clock, turned into a Julian day of the scale and then into
 * universal time for its UTC instant. Only TT needs a correction; other scales pass through
 * unchanged.
 */
#include "records/ScaleSteps.h"

#include <chrono>

#include "ephemeris/Ephemeris.h"
#include "records/WallClockSteps.h"

namespace Ulzo::Records {

using EphemerisEngine::LocalDateTime;
using EphemerisEngine::TimeScale;

namespace {

// The Julian day at which the clock's epoch, 1970-01-01 00:00, falls.
constexpr double EpochJulianDay = 2440587.5;

}  // namespace

bool ScaleSteps::Applies(TimeScale scale) { return scale == TimeScale::Ut1 || scale == TimeScale::Tt; }

double ScaleSteps::JulianDayOf(LocalDateTime clock) {
    using Days = std::chrono::duration<double, std::chrono::days::period>;
    // A day and a half after the epoch, 1970-01-02 12:00, gives 2440587.5 + 1.5 = 2440589.
    return EpochJulianDay + std::chrono::duration_cast<Days>(clock.time_since_epoch()).count();
}

double ScaleSteps::UniversalDayOf(double julianDay, TimeScale scale) {
    return scale == TimeScale::Tt ? EphemerisEngine::Ephemeris::UniversalTimeOf(julianDay) : julianDay;
}

double ScaleSteps::ScaleDayOf(double universalDay, TimeScale scale) {
    return scale == TimeScale::Tt ? EphemerisEngine::Ephemeris::TerrestrialTimeOf(universalDay) : universalDay;
}

// Rounded to the tick, so a reading made by JulianDayOf comes back whole.
LocalDateTime ScaleSteps::ClockOf(double julianDay) {
    using Days = std::chrono::duration<double, std::chrono::days::period>;
    return LocalDateTime(std::chrono::round<EphemerisEngine::Ticks>(Days(julianDay - EpochJulianDay)));
}

std::optional<StepInstant> ScaleSteps::At(int64_t offset, EphemerisEngine::TimeUnit unit) const {
    const std::optional<LocalDateTime> clock = WallClockSteps::Advance(first_, offset, unit);
    if (!clock) return std::nullopt;
    const double julianDay = JulianDayOf(*clock);
    // The Julian day stays in the scale, while the UTC instant is made from its universal time;
    // for UT1 the two are the same number.
    return StepInstant(EphemerisEngine::DateTimeUTC(UniversalDayOf(julianDay, scale_)), julianDay, *clock);
}

}  // namespace Ulzo::Records
