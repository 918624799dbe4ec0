// Calendar arithmetic of the stepping generators. Every result is a new value
// whose Julian day number is computed again from its fields.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "CivilCalendar.h"
#include "DateTimeText.h"
#include "ephemeris/DateTimeExceptions.h"
#include "ephemeris/DateTimeUTC.h"

namespace Ulzo::EphemerisEngine {
namespace {

constexpr int64_t kMinutesPerDay = 1440;

[[noreturn]] void ThrowOutOfRange() {
    throw ArgumentOutOfRangeException("The date-time arithmetic leaves the range of representable dates.");
}

// The builtin reports overflow through its return value, so signed overflow, which is undefined
// behaviour, never takes place; the caller gets the range exception instead.
int64_t CheckedAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) ThrowOutOfRange();
    return sum;
}

int64_t CheckedToInt64(double x) {
    // 2^63 is exactly representable; anything at or past it (or NaN) is not.
    if (!(std::fabs(x) < 9223372036854775808.0)) ThrowOutOfRange();
    return static_cast<int64_t>(x);
}

Date AddDaysToDate(Date date, int64_t days) {
    // A step within the same day keeps its date fields exactly as they stand, without the trip
    // through a day number and back.
    if (days == 0) return date;
    return CivilFromDays(CheckedAdd(DaysFromCivil(date.Year, date.Month, date.Day), days));
}

}  // namespace

DateTimeUTC DateTimeUTC::WithDate(int64_t year, int64_t month, int64_t day) const {
    // The year is tested while still 64 bits wide, because the narrowing cast below would silently
    // turn a too large year into another one.
    if (year < std::numeric_limits<int32_t>::min() || year > std::numeric_limits<int32_t>::max()) ThrowOutOfRange();
    return DateTimeUTC(static_cast<int32_t>(year), static_cast<int32_t>(month), static_cast<int32_t>(day), hour_,
                       minute_, seconds_);
}

// Adds minutes to the hour and minute, but takes seconds as the new seconds field: seconds_ is not
// added, so a caller must already have worked it in, as AddSeconds does.
DateTimeUTC DateTimeUTC::AddTime(int64_t minutes, double seconds) const {
    const int64_t total = CheckedAdd(minutes, int64_t{hour_} * 60 + minute_);
    // Rounding down lets negative totals borrow a day: 00:10 minus 20 minutes is -10, giving day
    // -1 and minute 1430, which is 23:50.
    const int64_t days = FloorDiv(total, kMinutesPerDay);
    const Date date = AddDaysToDate({year_, month_, day_}, days);
    // As total - days × 1440, without overflowing for the most negative totals.
    const int64_t minuteOfDay = (total % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay;
    if (date.Year < std::numeric_limits<int32_t>::min() || date.Year > std::numeric_limits<int32_t>::max())
        ThrowOutOfRange();
    return DateTimeUTC(static_cast<int32_t>(date.Year), static_cast<int32_t>(date.Month),
                       static_cast<int32_t>(date.Day), static_cast<int32_t>(minuteOfDay / 60),
                       static_cast<int32_t>(minuteOfDay % 60), seconds);
}

DateTimeUTC DateTimeUTC::AddSeconds(int32_t seconds) const {
    int64_t minutes = 0;
    double newSeconds = 0;
    if (IsWholeMilliseconds(seconds_)) {
        // In integer milliseconds, so that 0.5 + 1 - 1 comes back as 0.5.
        const int64_t ms = CheckedAdd(CheckedToInt64(std::nearbyint(seconds_ * 1000)), int64_t{seconds} * 1000);
        // Half a second minus one second is -500 ms: the minute count is -1 and the rest 59,500
        // ms, so the new seconds are 59.5.
        minutes = FloorDiv(ms, 60'000);
        newSeconds = static_cast<double>(ms - minutes * 60'000) / 1000;
    } else {
        const double t = seconds_ + seconds;
        const double wholeMinutes = std::floor(t / 60);
        minutes = CheckedToInt64(wholeMinutes);
        newSeconds = t - 60 * wholeMinutes;
    }
    // Only a minute carry can alter the hour or date, so other results keep those fields.
    if (minutes != 0) return AddTime(minutes, newSeconds);
    return DateTimeUTC(year_, month_, day_, hour_, minute_, newSeconds);
}

DateTimeUTC DateTimeUTC::AddDays(int32_t days) const {
    const Date date = AddDaysToDate({year_, month_, day_}, days);
    return WithDate(date.Year, date.Month, date.Day);
}

DateTimeUTC DateTimeUTC::AddMonths(int32_t months) const {
    const int64_t total = int64_t{month_} + months;
    // Months are counted from zero for the division: January minus one month gives total 0, carry
    // -1 and month 12 of the year before.
    const int64_t carry = FloorDiv(total - 1, 12);
    const int64_t year = year_ + carry;
    const int64_t month = total - 12 * carry;
    // The day is cut to the length of the target month, so 31 January plus one month is the last
    // day of February, and stepping back does not restore the 31st.
    return WithDate(year, month, std::min<int64_t>(day_, DaysInMonth(year, month)));
}

DateTimeUTC DateTimeUTC::AddYears(int32_t years) const {
    const int64_t year = int64_t{year_} + years;
    // Only 29 February is affected by the cut: 2024-02-29 plus one year becomes 2025-02-28.
    return WithDate(year, month_, std::min<int64_t>(day_, DaysInMonth(year, month_)));
}

}  // namespace Ulzo::EphemerisEngine
