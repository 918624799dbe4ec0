/*
 * Specialises the library's value list for the three enumerated parts of a cell format, so that
 * generic code can walk their members. The specialisations must be visible before the first use of
 * each list.
 */
#pragma once

#include <array>
#include <string_view>

#include "ephemeris/CellFormat.h"
#include "library/EnumExtensions.h"

// The members of a cell format's parts, in the order the setting pickers list
// them; their names are the engine's (`Description`).
namespace Ulzo::Library {

template <>
struct EnumValues<EphemerisEngine::AngleForm> {
    // The array's size is deduced from its entries, here 3. A new member has to be added by hand,
    // both here and in Description. The order matters beyond display, since EnumChoiceFacet falls
    // back to its first item when the held value is not offered.
    static constexpr std::array Values{EphemerisEngine::AngleForm::DecimalDegrees,
                                       EphemerisEngine::AngleForm::DegreesMinutesSeconds,
                                       EphemerisEngine::AngleForm::SignDegreesMinutesSeconds};
};

template <>
struct EnumValues<EphemerisEngine::RightAscensionForm> {
    static constexpr std::array Values{EphemerisEngine::RightAscensionForm::Degrees,
                                       EphemerisEngine::RightAscensionForm::HoursMinutesSeconds,
                                       EphemerisEngine::RightAscensionForm::DecimalHours};
};

template <>
struct EnumValues<EphemerisEngine::DistanceUnit> {
    static constexpr std::array Values{EphemerisEngine::DistanceUnit::AstronomicalUnits,
                                       EphemerisEngine::DistanceUnit::Kilometres,
                                       EphemerisEngine::DistanceUnit::EarthRadiiForTheMoon};
};

}  // namespace Ulzo::Library
