/*
 * Formats a wall-clock time as fixed-width text by splitting it into a calendar day and a time of
 * day.
 */
#include "ephemeris/IsoDateTimeText.h"

#include <chrono>
#include <cstdio>

namespace Ulzo::EphemerisEngine {

std::string IsoSecondsText(LocalDateTime value) {
    // Flooring, unlike truncation, keeps the time of day non-negative before 1970: one second
    // before the epoch gives 1969-12-31T23:59:59.
    const auto day = std::chrono::floor<std::chrono::days>(value);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::seconds>(value - day)};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

}  // namespace Ulzo::EphemerisEngine
