#include "DateTimeFields.h"

#include <charconv>
#include <cmath>
#include <string>

#include "CivilCalendar.h"
#include "ephemeris/DateTimeExceptions.h"

namespace Ulzo::EphemerisEngine {
namespace {

// The shortest text that reads back as the value: a few characters even for
// -9e299, which printed in full would run to hundreds.
std::string ShortText(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

[[noreturn]] void ThrowOutside(const std::string& field, const std::string& range, const std::string& value) {
    throw ArgumentOutOfRangeException("The " + field + " of a date-time must be " + range + ", not " + value + ".");
}

[[noreturn]] void ThrowOutsideWhole(const char* field, int32_t value, int64_t first, int64_t last,
                                    const std::string& context = {}) {
    ThrowOutside(field, "from " + std::to_string(first) + " to " + std::to_string(last) + context,
                 std::to_string(value));
}

void CheckWhole(const char* field, int32_t value, int64_t first, int64_t last) {
    if (value < first || value > last) ThrowOutsideWhole(field, value, first, last);
}

}  // namespace

void Check(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, double seconds) {
    CheckWhole("year", year, MinYear, MaxYear);
    CheckWhole("month", month, 1, 12);
    // Every step of a run checks its date: the message is only made for a day that fails.
    if (const int64_t days = DaysInMonth(year, month); day < 1 || day > days)
        ThrowOutsideWhole("day", day, 1, days, " in month " + std::to_string(month) + " of " + std::to_string(year));
    CheckWhole("hour", hour, 0, 23);
    CheckWhole("minute", minute, 0, 59);
    // Written so that NaN fails too.
    if (!(seconds >= 0 && seconds < SecondsLimit))
        ThrowOutside("seconds", "at least 0 and below " + ShortText(SecondsLimit), ShortText(seconds));
}

void CheckOffset(double timeZoneHours) {
    if (!(std::fabs(timeZoneHours) <= 24))
        ThrowOutside("offset from UTC", "between -24 and 24 hours", ShortText(timeZoneHours));
}

}  // namespace Ulzo::EphemerisEngine
