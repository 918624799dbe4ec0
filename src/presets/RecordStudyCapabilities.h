#pragma once

#include <cstddef>
#include <functional>

#include "ephemeris/StudyEnums.h"

namespace Ulzo::Presets {

// Application-wide switches of what studies offer. This application turns
// both off.
struct RecordStudyCapabilities {
    // Steps of seconds: a day of them is 86,400 records, more than a table is
    // read for. Minutes are always offered.
    bool AllowSecondsTimeUnit = false;
    bool IncludeDiurnalAngles = false;

    // Seconds only when allowed; a number outside the enumeration counts as
    // allowed.
    bool IsTimeUnitAllowed(EphemerisEngine::TimeUnit unit) const {
        return AllowSecondsTimeUnit || unit != EphemerisEngine::TimeUnit::Seconds;
    }

    friend bool operator==(const RecordStudyCapabilities&, const RecordStudyCapabilities&) = default;
};

}  // namespace Ulzo::Presets

template <>
struct std::hash<Ulzo::Presets::RecordStudyCapabilities> {
    std::size_t operator()(const Ulzo::Presets::RecordStudyCapabilities& value) const noexcept {
        return (value.AllowSecondsTimeUnit ? 1u : 0u) | (value.IncludeDiurnalAngles ? 2u : 0u);
    }
};
