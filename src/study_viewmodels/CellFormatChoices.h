#pragma once

#include <array>
#include <string_view>

#include "ephemeris/CellFormat.h"
#include "library/EnumExtensions.h"

// The parts of a cell format as setting pickers list them: their members and
// the names the pickers show.
namespace Ulzo::StudyViewModels {

std::string_view Description(EphemerisEngine::AngleForm value);
std::string_view Description(EphemerisEngine::RightAscensionForm value);
std::string_view Description(EphemerisEngine::DistanceUnit value);

}  // namespace Ulzo::StudyViewModels

namespace Ulzo::Library {

template <>
struct EnumValues<EphemerisEngine::AngleForm> {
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
