#pragma once

// Text pieces of the date-time types, in the invariant culture. Internal.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Ulzo::EphemerisEngine {

inline constexpr size_t TimestampCapacity = 32;

// Whether seconds hold a whole number of milliseconds, as the text form shows
// them (12.345 counts, although its binary form lies just below).
bool IsWholeMilliseconds(double seconds);

// value with at least `width` digits, a minus sign before them when negative.
void AppendPadded(std::string& text, int64_t value, int width);

enum class Milliseconds {
    // Cut (not rounded) unless already whole, so 59.9999 never shows as 60.
    Cut,
    // Rounded half away from zero, as a plain "00.000" pattern does.
    Rounded,
};

// Seconds in the pattern "00.000".
void AppendSeconds(std::string& text, double seconds, char decimalSeparator, Milliseconds mode);

// yyyy-MM-ddTHH:mm:ss.fff
void AppendTimestamp(std::string& text, int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute,
                     double seconds);

}  // namespace Ulzo::EphemerisEngine
