#pragma once

#include <cstddef>
#include <functional>

#include "ephemeris/StudyEnums.h"

namespace Vantel::AppServices::SwissEph {

// Application-wide switches of what studies offer. This application turns
// both off.
struct RecordStudyCapabilities {
    bool AllowSubHourTimeUnits = false;
    bool IncludeDiurnalAngles = false;

    // Seconds and minutes only when sub-hour units are allowed; a number
    // outside the enumeration counts as allowed.
    bool IsTimeUnitAllowed(SwissEphemeris::TimeUnit unit) const {
        return AllowSubHourTimeUnits ||
               (unit != SwissEphemeris::TimeUnit::Seconds && unit != SwissEphemeris::TimeUnit::Minutes);
    }

    friend bool operator==(const RecordStudyCapabilities&, const RecordStudyCapabilities&) = default;
};

}  // namespace Vantel::AppServices::SwissEph

template <>
struct std::hash<Vantel::AppServices::SwissEph::RecordStudyCapabilities> {
    std::size_t operator()(const Vantel::AppServices::SwissEph::RecordStudyCapabilities& value) const noexcept {
        return (value.AllowSubHourTimeUnits ? 1u : 0u) | (value.IncludeDiurnalAngles ? 2u : 0u);
    }
};
