#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "ephemeris/LocalDateTime.h"
#include "ephemeris/StudyEnums.h"

namespace Ulzo::EphemerisEngine {

// A POSIX TZ rule such as "EST5EDT,M3.2.0,M11.1.0": the recurring yearly rule
// that a compiled zone file states for every instant after its last listed
// transition (such files list transitions only up to 2037, yet studies reach
// year 3500).
class PosixTimeZoneRule {
public:
    // The rule, or nothing when the text is not a complete POSIX TZ rule.
    static std::optional<PosixTimeZoneRule> Parse(std::string_view text);

    bool HasDaylightSaving() const { return hasDst_; }
    // Offsets from UTC, east positive.
    std::chrono::seconds StandardOffset() const { return stdOffset_; }
    std::chrono::seconds DaylightOffset() const { return dstOffset_; }

    std::chrono::seconds OffsetAt(UtcDateTime utc) const;
    // The offset at which a wall-clock time is read, with the same rules for
    // repeated and skipped times as IanaTimeZone::ToUtc.
    std::chrono::seconds OffsetForLocal(LocalDateTime local, AmbiguousTimeResolution resolution) const;

private:
    // When in a year a change takes effect: a date form and the local time of
    // day (which may be negative or pass 24 hours).
    struct Transition {
        enum class Form { JulianNoLeap, ZeroBasedDay, MonthWeekDay } form = Form::MonthWeekDay;
        int day = 0;  // Jn: 1-365; n: 0-365
        int month = 0, week = 0, weekday = 0;
        std::chrono::seconds time{7200};
    };

    static std::chrono::sys_seconds LocalTransition(const Transition& rule, int year);
    // Whether daylight saving is in force at an instant.
    bool IsDaylight(std::chrono::sys_seconds utc) const;

    bool hasDst_ = false;
    std::chrono::seconds stdOffset_{0};
    std::chrono::seconds dstOffset_{0};
    Transition start_;
    Transition end_;
};

}  // namespace Ulzo::EphemerisEngine
