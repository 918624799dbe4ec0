/*
 * Lists, at compile time, the members of five study-setting enumerations by specializing
 * EnumValues for each. C++ cannot enumerate an enum's members itself, so each list is written by
 * hand, and code that walks Values sees just the members named here, in this order.
 */
#pragma once

#include <array>

#include "library/EnumExtensions.h"
#include "ephemeris/StudyEnums.h"

// The members of the study-setting enumerations, so the setting pickers can
// list them.
namespace Vantel::Library::Enums {

template <>
struct EnumValues<SwissEphemeris::ZodiacSystem> {
    static constexpr std::array Values{SwissEphemeris::ZodiacSystem::Tropical, SwissEphemeris::ZodiacSystem::Sidereal};
};

template <>
struct EnumValues<SwissEphemeris::CoordinateOrigin> {
    // The array takes its type and length from the initializers, so this one holds three elements
    // with Geocentric at index 0. A fourth origin added to the enumeration stays out of Values
    // until it is added here.
    static constexpr std::array Values{SwissEphemeris::CoordinateOrigin::Geocentric,
                                       SwissEphemeris::CoordinateOrigin::Topocentric,
                                       SwissEphemeris::CoordinateOrigin::Heliocentric};
};

template <>
struct EnumValues<SwissEphemeris::ReferencePlane> {
    static constexpr std::array Values{SwissEphemeris::ReferencePlane::Ecliptic,
                                       SwissEphemeris::ReferencePlane::Equatorial};
};

template <>
struct EnumValues<SwissEphemeris::TimeUnit> {
    static constexpr std::array Values{SwissEphemeris::TimeUnit::Seconds, SwissEphemeris::TimeUnit::Minutes,
                                       SwissEphemeris::TimeUnit::Hours,   SwissEphemeris::TimeUnit::Days,
                                       SwissEphemeris::TimeUnit::Months,  SwissEphemeris::TimeUnit::Years};
};

template <>
struct EnumValues<SwissEphemeris::TimeScale> {
    static constexpr std::array Values{SwissEphemeris::TimeScale::Local, SwissEphemeris::TimeScale::Utc,
                                       SwissEphemeris::TimeScale::Ut1, SwissEphemeris::TimeScale::Tt};
};

}  // namespace Vantel::Library::Enums
