#pragma once

#include <cstdint>
#include <optional>

#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/IanaTimeZone.h"
#include "ephemeris/LocalDateTime.h"
#include "ephemeris/StudyEnums.h"

namespace Ulzo::Records {

// Steps of a day or longer counted on the location's wall clock rather than
// in universal time: a daily study at 00:00 stays at 00:00 when the clocks
// change, where fixed steps in universal time would show 01:00 all summer.
// A wall-clock time the change skips is read at the offset before the gap
// (so it lands later by the gap); one it repeats is read as the earlier.
class WallClockSteps {
public:
    WallClockSteps(EphemerisEngine::LocalDateTime first, EphemerisEngine::IanaTimeZone zone)
        : first_(first), zone_(zone) {}

    // Whether steps of the unit are counted on the wall clock: days, months
    // and years; shorter steps stay uniform.
    static bool Applies(EphemerisEngine::TimeUnit unit);

    // The wall-clock time `offset` units after `first`, by the calendar for
    // days, months and years; nothing past year 9999.
    static std::optional<EphemerisEngine::LocalDateTime> Advance(EphemerisEngine::LocalDateTime first, int64_t offset,
                                                                 EphemerisEngine::TimeUnit unit);

    // The instant `offset` units after the first; nothing past year 9999.
    std::optional<EphemerisEngine::DateTimeUTC> At(int64_t offset, EphemerisEngine::TimeUnit unit) const;

private:
    EphemerisEngine::LocalDateTime first_;
    EphemerisEngine::IanaTimeZone zone_;
};

}  // namespace Ulzo::Records
