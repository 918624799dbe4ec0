/*
 * Converts a civil date to a day count and back in integer arithmetic alone. Both directions start
 * the year on 1 March, which puts the leap day last and lets one formula place every month. The
 * fields are not checked here.
 */
#pragma once

// Proleptic Gregorian calendar arithmetic on day counts (day 0 = 1970-01-01),
// by the era-of-400-years method. Internal to the date-time code.

#include <cstdint>

namespace Ulzo::EphemerisEngine {

struct Date {
    int64_t Year;
    int64_t Month;
    int64_t Day;
};

// Rounds down where plain division cuts toward zero: FloorDiv(-1, 400) is -1, not 0, which keeps
// yearOfEra within 0 to 399.
constexpr int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

constexpr bool IsGregorianLeapYear(int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr int64_t DaysInMonth(int64_t year, int64_t month) {
    if (month == 2) return IsGregorianLeapYear(year) ? 29 : 28;
    if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
    return 31;
}

constexpr int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    const int64_t y = year - (month <= 2 ? 1 : 0);
    const int64_t era = FloorDiv(y, 400);
    const int64_t yearOfEra = y - era * 400;
    // For 29 February 2024, y is 2023, yearOfEra 23, dayOfYear 337 + 28 = 365 and dayOfEra 8765,
    // giving day 19782.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

constexpr Date CivilFromDays(int64_t days) {
    const int64_t z = days + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t dayOfEra = z - era * 146097;
    // The corrections take the leap days out before the division; the last one keeps day 146096 in
    // year 399 instead of 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    return Date{yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

static_assert(DaysFromCivil(1970, 1, 1) == 0);
static_assert(CivilFromDays(DaysFromCivil(2024, 2, 29)).Day == 29);

}  // namespace Ulzo::EphemerisEngine
