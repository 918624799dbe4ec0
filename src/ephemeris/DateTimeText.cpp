/*
 * Builds date and time texts by appending to the caller's string. AppendTimestamp puts together
 * the whole form from AppendPadded and AppendSeconds, which turns seconds into a whole count of
 * milliseconds before printing.
 */
#include "DateTimeText.h"

#include <cmath>
#include <cstdio>

namespace Ulzo::EphemerisEngine {
namespace {

// Beyond this, seconds are no time of day and no longer fit an integer count
// of milliseconds.
constexpr double kMaxFormattableSeconds = 1e15;

}  // namespace

// Dividing the nearest count by 1000 gives back the same double only if seconds is the closest
// double to a three-place decimal.
bool IsWholeMilliseconds(double seconds) { return std::nearbyint(seconds * 1000) / 1000 == seconds; }

void AppendPadded(std::string& text, int64_t value, int width) {
    char digits[24];
    int n = 0;
    // Negating as unsigned also works for the lowest int64_t, whose magnitude no int64_t can hold.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) text += '-';
    for (int i = n; i < width; ++i) text += '0';
    while (n > 0) text += digits[--n];
}

void AppendSeconds(std::string& text, double seconds, char decimalSeparator, Milliseconds mode) {
    if (std::isnan(seconds)) {
        text += "NaN";
        return;
    }
    // Infinities come this way too. The largest double takes about 314 characters here, which the
    // buffer holds.
    if (!(std::fabs(seconds) < kMaxFormattableSeconds)) {
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.3f", seconds);
        text += buffer;
        return;
    }
    const double scaled = seconds * 1000;
    double shownMs = 0;
    // For 5.2509, Rounded gives 5251 ms and 05.251, while Cut gives 5250 ms and 05.250.
    if (mode == Milliseconds::Rounded)
        shownMs = std::round(scaled);
    else
        shownMs = IsWholeMilliseconds(seconds) ? std::nearbyint(scaled) : std::trunc(scaled);
    const auto ms = static_cast<int64_t>(shownMs);
    const int64_t magnitude = ms < 0 ? -ms : ms;
    // The sign comes from the settled count, so -0.0004 shows as 00.000 without a minus.
    if (ms < 0) text += '-';
    AppendPadded(text, magnitude / 1000, 2);
    text += decimalSeparator;
    AppendPadded(text, magnitude % 1000, 3);
}

void AppendTimestamp(std::string& text, int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute,
                     double seconds) {
    AppendPadded(text, year, 4);
    text += '-';
    AppendPadded(text, month, 2);
    text += '-';
    AppendPadded(text, day, 2);
    text += 'T';
    AppendPadded(text, hour, 2);
    text += ':';
    AppendPadded(text, minute, 2);
    text += ':';
    AppendSeconds(text, seconds, '.', Milliseconds::Cut);
}

}  // namespace Ulzo::EphemerisEngine
