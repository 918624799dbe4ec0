// Conversions between UTC date-times and wall-clock times of the time-zone
// database.
#include <cmath>
#include <limits>
#include <string>

#include "CivilCalendar.h"
#include "DateTimeText.h"
#include "core/Exceptions.h"
#include "ephemeris/DateBounds.h"
#include "ephemeris/DateTimeExceptions.h"
#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/IanaTimeZone.h"

namespace Ulzo::EphemerisEngine {
namespace {

using namespace std::chrono;

constexpr int64_t kTicksPerSecond = Ticks::period::den;
constexpr int64_t kTicksPerMillisecond = kTicksPerSecond / 1000;

// The span a local date-time can hold: years 1 to 9999.
constexpr UtcDateTime kFirstInstant{days(DaysFromCivil(1, 1, 1))};
constexpr UtcDateTime kEndOfInstants{days(DaysFromCivil(10000, 1, 1))};

// In integers throughout: the text must come out even for the extremes of
// the tick range, which chrono's own day arithmetic would overflow.
std::string LocalText(LocalDateTime local) {
    constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
    const int64_t ticks = local.time_since_epoch().count();
    const Date date = CivilFromDays(FloorDiv(ticks, kTicksPerDay));
    const int64_t secondOfDay = (ticks % kTicksPerDay + kTicksPerDay) % kTicksPerDay / kTicksPerSecond;
    std::string text;
    AppendPadded(text, date.Year, 4);
    text += '-';
    AppendPadded(text, date.Month, 2);
    text += '-';
    AppendPadded(text, date.Day, 2);
    text += ' ';
    AppendPadded(text, secondOfDay / 3600, 2);
    text += ':';
    AppendPadded(text, secondOfDay / 60 % 60, 2);
    text += ':';
    AppendPadded(text, secondOfDay % 60, 2);
    return text;
}

[[noreturn]] void ThrowUnconvertible(LocalDateTime local, const IanaTimeZone& zone, std::string_view where) {
    throw ArgumentOutOfRangeException(LocalText(local) + " in " + std::string(zone.Id()) + " is " +
                                      std::string(where) + " moment that can be converted. The supported range is " +
                                      DateBounds::Min().ToString() + " to " + DateBounds::Max().ToString() + ".");
}

// Seconds as a duration: exact for whole milliseconds, else truncated ticks.
Ticks SecondsDuration(double s) {
    constexpr double kLimit = 1e9;  // far beyond any time of day, far within the tick range
    if (std::isnan(s))
        throw Core::ArgumentException("Seconds that are not a number cannot be converted to a local time.");
    if (!(std::fabs(s) < kLimit))
        throw ArgumentOutOfRangeException("Seconds of " + std::to_string(s) + " cannot be converted to a local time.");
    if (IsWholeMilliseconds(s)) return Ticks(static_cast<int64_t>(std::nearbyint(s * 1000)) * kTicksPerMillisecond);
    return Ticks(static_cast<int64_t>(std::trunc(s * kTicksPerSecond)));
}

// A local date-time holds years 1 to 9999; its UTC instant may lie a day
// beyond either end.
constexpr bool WithinTickRange(int64_t year) { return year >= 0 && year <= 10000; }

}  // namespace

LocalDateTime MakeLocalDateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                double seconds) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > EphemerisEngine::DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        !(seconds >= 0 && seconds < 60))
        throw ArgumentOutOfRangeException("The fields do not form a local date-time of years 1 to 9999.");
    return LocalDateTime{days(DaysFromCivil(year, month, day)) + hours(hour) + minutes(minute) +
                         SecondsDuration(seconds)};
}

DateTimeUTC::DateTimeUTC(LocalDateTime localDateTime, std::string_view timeZoneId, AmbiguousTimeResolution resolution)
    : DateTimeUTC(localDateTime, IanaTimeZone::Find(timeZoneId), resolution) {}

DateTimeUTC::DateTimeUTC(LocalDateTime localDateTime, const IanaTimeZone& zone, AmbiguousTimeResolution resolution)
    : DateTimeUTC(FromUtcInstant{}, [&] {
          // Far outside the range, the offset arithmetic itself would overflow.
          if (localDateTime >= LocalDateTime{kEndOfInstants.time_since_epoch()} + days(1))
              ThrowUnconvertible(localDateTime, zone, "after the last");
          if (localDateTime < LocalDateTime{kFirstInstant.time_since_epoch()} - days(1))
              ThrowUnconvertible(localDateTime, zone, "before the first");
          const UtcDateTime utc = zone.ToUtc(localDateTime, resolution);
          if (utc >= kEndOfInstants) ThrowUnconvertible(localDateTime, zone, "after the last");
          // The first hours of year 1 east of UTC fall in year 0: kept, so that
          // a run starting there is moved to DateBounds::Min, not refused.
          return utc;
      }()) {}

// Keeps whole milliseconds; finer fractions are dropped.
DateTimeUTC::DateTimeUTC(FromUtcInstant, UtcDateTime utc) {
    const auto day = floor<days>(utc);
    const Date date = CivilFromDays(day.time_since_epoch().count());
    const int64_t millisecondOfDay = (utc - day).count() / kTicksPerMillisecond;
    year_ = static_cast<int32_t>(date.Year);
    const auto month = static_cast<int32_t>(date.Month);
    const auto dayOfMonth = static_cast<int32_t>(date.Day);
    const auto hour = static_cast<int32_t>(millisecondOfDay / 3'600'000);
    const auto minute = static_cast<int32_t>(millisecondOfDay / 60'000 % 60);
    seconds_ = static_cast<double>(millisecondOfDay % 60'000) / 1000;
    julianDayNbr_ = JulianDayOf(year_, month, dayOfMonth, hour, minute, seconds_);
    KeepFields(month, dayOfMonth, hour, minute);
}

LocalDateTime DateTimeUTC::ToDateTime(std::string_view timeZoneId) const {
    return ToDateTime(IanaTimeZone::Find(timeZoneId));
}

LocalDateTime DateTimeUTC::ToDateTime(const IanaTimeZone& zone) const {
    if (!WithinTickRange(year_))
        throw ArgumentOutOfRangeException(ToString() + " is outside the years that a DateTime can hold.");
    const UtcDateTime utc{days(DaysFromCivil(year_, month_, day_)) + hours(hour_) + minutes(minute_) +
                          SecondsDuration(seconds_)};
    const LocalDateTime local = zone.ToLocal(utc);
    if (local < LocalDateTime{kFirstInstant.time_since_epoch()})
        throw ArgumentOutOfRangeException(ToString() + " is before year 1 in " + std::string(zone.Id()) +
                                          ", which a DateTime cannot hold.");
    if (local >= LocalDateTime{kEndOfInstants.time_since_epoch()})
        throw ArgumentOutOfRangeException(ToString() + " is after year 9999 in " + std::string(zone.Id()) +
                                          ", which a DateTime cannot hold.");
    return local;
}

}  // namespace Ulzo::EphemerisEngine
