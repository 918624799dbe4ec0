/*
 * Lists the enumerators of five study settings, since C++ cannot enumerate them itself. A generic
 * reader such as AllowedTimeUnits walks Values from front to back, so the order here is the order
 * it sees. A new enumerator stays unlisted until it is added by hand.
 */
#pragma once

#include <array>

#include "library/EnumExtensions.h"
#include "ephemeris/StudyEnums.h"

// The members of the study-setting enumerations, so the setting pickers can
// list them.
namespace Ulzo::Library {

template <>
struct EnumValues<EphemerisEngine::ZodiacSystem> {
    static constexpr std::array Values{EphemerisEngine::ZodiacSystem::Tropical,
                                       EphemerisEngine::ZodiacSystem::Sidereal};
};

template <>
struct EnumValues<EphemerisEngine::CoordinateOrigin> {
    // StudySettingsPart::CoordinateOrigins spells out the same three origins itself, so a new
    // origin has to be added in both places.
    static constexpr std::array Values{EphemerisEngine::CoordinateOrigin::Geocentric,
                                       EphemerisEngine::CoordinateOrigin::Topocentric,
                                       EphemerisEngine::CoordinateOrigin::Heliocentric};
};

template <>
struct EnumValues<EphemerisEngine::ReferencePlane> {
    static constexpr std::array Values{EphemerisEngine::ReferencePlane::Ecliptic,
                                       EphemerisEngine::ReferencePlane::Equatorial};
};

template <>
struct EnumValues<EphemerisEngine::TimeUnit> {
    // Order matters: AllowedTimeUnits keeps it while filtering, and a stored unit that is not
    // offered gives way to the first one left. If Seconds and Minutes are disallowed, that is
    // Hours.
    static constexpr std::array Values{EphemerisEngine::TimeUnit::Seconds, EphemerisEngine::TimeUnit::Minutes,
                                       EphemerisEngine::TimeUnit::Hours,   EphemerisEngine::TimeUnit::Days,
                                       EphemerisEngine::TimeUnit::Months,  EphemerisEngine::TimeUnit::Years};
};

template <>
struct EnumValues<EphemerisEngine::TimeScale> {
    static constexpr std::array Values{EphemerisEngine::TimeScale::Local, EphemerisEngine::TimeScale::Utc,
                                       EphemerisEngine::TimeScale::Ut1, EphemerisEngine::TimeScale::Tt};
};

}  // namespace Ulzo::Library
