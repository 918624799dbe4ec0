/*
 * Names the clock a study's dates are read on. Fixed scales give a fixed text, while local time
 * gives the zone's identifier and its UTC offset at the start date. A zone that cannot be looked
 * up is named without an offset.
 */
#include "study_viewmodels/StudyClockText.h"

#include <chrono>
#include <cstdlib>

#include "ephemeris/IanaTimeZone.h"

namespace Ulzo::StudyViewModels {

using EphemerisEngine::TimeScale;

namespace {

std::string OffsetText(std::chrono::seconds offset) {
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(offset).count();
    const auto size = std::llabs(minutes);
    std::string text = minutes < 0 ? "UTC\u221202:00" : "UTC+00:00";
    // The minus sign takes several bytes in UTF-8 and the plus sign one, so the digits are located
    // from the end, where "00:00" is always five bytes.
    const std::size_t hours = text.size() - 5;
    text[hours] = static_cast<char>('0' + size / 600 % 10);
    text[hours + 1] = static_cast<char>('0' + size / 60 % 10);
    text[hours + 3] = static_cast<char>('0' + size % 60 / 10);
    // Since 60 is a multiple of 10, the last digit of the total is that of the minutes: 345
    // minutes gives 0, 5, 4, 5, hence 05:45.
    text[hours + 4] = static_cast<char>('0' + size % 10);
    return text;
}

}  // namespace

std::string StudyClockText(const EphemerisEngine::Location& location, EphemerisEngine::LocalDateTime start,
                           TimeScale scale) {
    switch (scale) {
        case TimeScale::Utc:
            return "UTC";
        case TimeScale::Ut1:
            return "UT1, universal time";
        case TimeScale::Tt:
            return "TT, terrestrial time";
        case TimeScale::Local:
            break;
    }
    if (location.TimeZoneId.empty()) return "Local time";
    try {
        const auto zone = EphemerisEngine::IanaTimeZone::Find(location.TimeZoneId);
        // A start that occurs twice when clocks go back takes the earlier instant, so the offset
        // shown is the one before the change.
        const auto instant = zone.ToUtc(start, EphemerisEngine::AmbiguousTimeResolution::Earlier);
        return location.TimeZoneId + ", " + OffsetText(zone.OffsetAt(instant));
    } catch (const std::exception&) {
        // A zone the database lacks is reported when a run needs it.
        return location.TimeZoneId;
    }
}

}  // namespace Ulzo::StudyViewModels
