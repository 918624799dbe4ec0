#pragma once

#include <string_view>

#include "ephemeris/LocalDateTime.h"
#include "ephemeris/StudyEnums.h"

namespace Ulzo::EphemerisEngine {

namespace Detail {
struct ZoneEntry;
}

// A zone of the system's IANA time-zone database. Cheap to copy: it refers to
// a zone that lives as long as the process. A study resolves its zone once and
// converts every time step through the same handle.
class IanaTimeZone {
public:
    // Throws TimeZoneNotFoundException for an identifier the database does
    // not hold or that is not shaped like a zone identifier.
    static IanaTimeZone Find(std::string_view id);

    std::string_view Id() const;

    // The instant a wall-clock time denotes. A repeated time gives the
    // earlier instant unless `resolution` is Later; a skipped time is read at
    // the offset in force before the gap, so it lands later by the gap.
    UtcDateTime ToUtc(LocalDateTime local, AmbiguousTimeResolution resolution) const;

    // The wall-clock time of an instant.
    LocalDateTime ToLocal(UtcDateTime utc) const;

    // The offset from UTC (east positive) in force at an instant.
    std::chrono::seconds OffsetAt(UtcDateTime utc) const;

    friend bool operator==(const IanaTimeZone& a, const IanaTimeZone& b) { return a.entry_ == b.entry_; }

private:
    explicit IanaTimeZone(const Detail::ZoneEntry* entry) : entry_(entry) {}
    const Detail::ZoneEntry* entry_;
};

}  // namespace Ulzo::EphemerisEngine
