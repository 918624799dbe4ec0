/*
 * Finds the wall-clock time a number of units after a first one and converts it to an instant.
 * Every step is counted from the first, not from the step before, so a day shortened by a short
 * month does not carry over. An empty result means there is no such step.
 */
#include "records/WallClockSteps.h"

#include <chrono>

#include "ephemeris/DateTimeExceptions.h"

namespace Ulzo::Records {

using namespace std::chrono;
using EphemerisEngine::LocalDateTime;
using EphemerisEngine::TimeUnit;

namespace {

constexpr int64_t LastYear = 9999;

// Months from the first date, kept on the last day of a shorter month as
// fixed steps are: from the 31st to the 30th, then the 31st again.
std::optional<LocalDateTime> AddMonths(LocalDateTime first, int64_t months) {
    const auto day = floor<days>(first);
    const year_month_day date{day};
    // Months are counted from zero so that division splits them: January 2024 plus 13 is 24301,
    // giving year 2025 and remainder 1, February.
    const int64_t total = static_cast<int>(date.year()) * int64_t{12} + (static_cast<unsigned>(date.month()) - 1) + months;
    const int64_t year = total / 12;
    // Must come before the narrowing below, as std::chrono::year holds nothing above 32767.
    if (year > LastYear) return std::nullopt;
    const std::chrono::year y{static_cast<int>(year)};
    const std::chrono::month m{static_cast<unsigned>(total % 12 + 1)};
    const std::chrono::day lastDay = year_month_day_last{y / m / last}.day();
    // The time of day, split off by the floor above, is put back unchanged.
    return local_days{y / m / std::min(date.day(), lastDay)} + (first - day);
}

// Nothing once past the last day of year 9999.
std::optional<LocalDateTime> Within(LocalDateTime local) {
    // An exclusive bound, so fractions of the last second of 9999 still pass.
    if (local >= local_days{year{static_cast<int>(LastYear) + 1} / January / 1}) return std::nullopt;
    return local;
}

}  // namespace

bool WallClockSteps::Applies(TimeUnit unit) {
    return unit == TimeUnit::Days || unit == TimeUnit::Months || unit == TimeUnit::Years;
}

std::optional<LocalDateTime> WallClockSteps::Advance(LocalDateTime first, int64_t offset, TimeUnit unit) {
    // Far enough to leave year 9999 from year 1, near enough not to overflow.
    constexpr int64_t MostSeconds = (LastYear + 1) * int64_t{366} * 86400;
    const auto within = [&](int64_t most) { return offset <= most; };
    switch (unit) {
        case TimeUnit::Seconds:
            if (!within(MostSeconds)) return std::nullopt;
            return Within(first + seconds{offset});
        case TimeUnit::Minutes:
            if (!within(MostSeconds / 60)) return std::nullopt;
            return Within(first + minutes{offset});
        case TimeUnit::Hours:
            if (!within(MostSeconds / 3600)) return std::nullopt;
            return Within(first + hours{offset});
        case TimeUnit::Days:
            if (!within(MostSeconds / 86400)) return std::nullopt;
            return Within(first + days{offset});
        case TimeUnit::Months:
            if (!within(LastYear * 12)) return std::nullopt;
            return AddMonths(first, offset);
        case TimeUnit::Years:
            // Also keeps the product below from overflowing. 29 February 2024 plus 1 year gives 28
            // February 2025, plus 4 gives 29 February 2028.
            if (!within(LastYear)) return std::nullopt;
            return AddMonths(first, offset * 12);
    }
    return std::nullopt;
}

std::optional<EphemerisEngine::DateTimeUTC> WallClockSteps::At(int64_t offset, TimeUnit unit) const {
    // Shorter units give the same empty result as running out of range; Applies tells the two
    // apart.
    if (!Applies(unit)) return std::nullopt;
    const std::optional<LocalDateTime> local = Advance(first_, offset, unit);
    if (!local) return std::nullopt;
    try {
        return EphemerisEngine::DateTimeUTC(*local, zone_);
    } catch (const EphemerisEngine::ArgumentOutOfRangeException&) {
        // A local time within 9999 can still fall in year 10000 in UTC, in a zone behind it; a
        // refused conversion ends the steps instead of raising an error.
        return std::nullopt;
    }
}

}  // namespace Ulzo::Records
