#include "records/WallClockSteps.h"

#include <chrono>

#include "ephemeris/DateTimeExceptions.h"

namespace Vantel::RecordGenerators::Base {

using namespace std::chrono;
using SwissEphemeris::LocalDateTime;
using SwissEphemeris::TimeUnit;

namespace {

constexpr int64_t LastYear = 9999;

// Months from the first date, kept on the last day of a shorter month as
// fixed steps are: from the 31st to the 30th, then the 31st again.
std::optional<LocalDateTime> AddMonths(LocalDateTime first, int64_t months) {
    const auto day = floor<days>(first);
    const year_month_day date{day};
    const int64_t total = static_cast<int>(date.year()) * int64_t{12} + (static_cast<unsigned>(date.month()) - 1) + months;
    const int64_t year = total / 12;
    if (year > LastYear) return std::nullopt;
    const std::chrono::year y{static_cast<int>(year)};
    const std::chrono::month m{static_cast<unsigned>(total % 12 + 1)};
    const std::chrono::day lastDay = year_month_day_last{y / m / last}.day();
    return local_days{y / m / std::min(date.day(), lastDay)} + (first - day);
}

}  // namespace

bool WallClockSteps::Applies(TimeUnit unit) {
    return unit == TimeUnit::Days || unit == TimeUnit::Months || unit == TimeUnit::Years;
}

std::optional<SwissEphemeris::DateTimeUTC> WallClockSteps::At(int64_t offset, TimeUnit unit) const {
    std::optional<LocalDateTime> local;
    switch (unit) {
        case TimeUnit::Days:
            if (offset > int64_t{LastYear} * 366) return std::nullopt;
            local = first_ + days{offset};
            break;
        case TimeUnit::Months:
            if (offset > int64_t{LastYear} * 12) return std::nullopt;
            local = AddMonths(first_, offset);
            break;
        case TimeUnit::Years:
            if (offset > LastYear) return std::nullopt;
            local = AddMonths(first_, offset * 12);
            break;
        default:
            return std::nullopt;
    }
    if (!local) return std::nullopt;
    try {
        return SwissEphemeris::DateTimeUTC(*local, zone_);
    } catch (const SwissEphemeris::ArgumentOutOfRangeException&) {
        return std::nullopt;
    }
}

}  // namespace Vantel::RecordGenerators::Base
