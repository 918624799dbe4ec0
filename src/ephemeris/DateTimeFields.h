#pragma once

// The ranges of a date-time's civil fields, checked before any of them reaches
// the library. The library formats a rejected field into its error text
// without a bound, so a field it never sees cannot overrun that text.
// Internal to the date-time code.

#include <cstdint>

namespace Ulzo::EphemerisEngine {

// Beyond these a Julian day number no longer resolves a millisecond.
inline constexpr int32_t MinYear = -100'000;
inline constexpr int32_t MaxYear = 100'000;
// 60 and above is a leap second, which the library accepts only where one was
// inserted.
inline constexpr double SecondsLimit = 61;

// Throws ArgumentOutOfRangeException naming the first field outside its
// range (a day beyond the length of its month included).
void Check(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, double seconds);

// A fixed offset from UTC, in hours: finite and within a day.
void CheckOffset(double timeZoneHours);

}  // namespace Ulzo::EphemerisEngine
