/*
 * Lets generic enum code list the choices of a cell format and label them. The EnumValues
 * specialisations fix the members and their order at compile time, and the Description overloads
 * sit in the enums' own namespace, so an unqualified call finds them by the argument's type.
 */
#pragma once

#include <array>
#include <string_view>

#include "ephemeris/CellFormat.h"
#include "library/EnumExtensions.h"

// The parts of a cell format as setting pickers list them: their members and
// the names the pickers show.
namespace Vantel::SwissEphemeris {

std::string_view Description(AngleForm value);
std::string_view Description(RightAscensionForm value);
std::string_view Description(DistanceUnit value);

}  // namespace Vantel::SwissEphemeris

namespace Vantel::Library::Enums {

// The array takes its element type and length from the list, so a new member needs one entry here
// and one case in Description.
template <>
struct EnumValues<SwissEphemeris::AngleForm> {
    static constexpr std::array Values{SwissEphemeris::AngleForm::DecimalDegrees,
                                       SwissEphemeris::AngleForm::DegreesMinutesSeconds,
                                       SwissEphemeris::AngleForm::SignDegreesMinutesSeconds};
};

template <>
struct EnumValues<SwissEphemeris::RightAscensionForm> {
    static constexpr std::array Values{SwissEphemeris::RightAscensionForm::Degrees,
                                       SwissEphemeris::RightAscensionForm::HoursMinutesSeconds,
                                       SwissEphemeris::RightAscensionForm::DecimalHours};
};

template <>
struct EnumValues<SwissEphemeris::DistanceUnit> {
    static constexpr std::array Values{SwissEphemeris::DistanceUnit::AstronomicalUnits,
                                       SwissEphemeris::DistanceUnit::Kilometres,
                                       SwissEphemeris::DistanceUnit::EarthRadiiForTheMoon};
};

}  // namespace Vantel::Library::Enums
