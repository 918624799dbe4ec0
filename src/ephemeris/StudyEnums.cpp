/*
 * Maps enumeration numbers to display texts and tells which numbers name a member. Each described
 * enumeration has a table indexed by its number, and its membership test asks only whether that
 * table yields a text. A new member without a text there is therefore rejected as undefined. The
 * two enumerations without texts test their numbers directly.
 */
#include "ephemeris/StudyEnums.h"

#include <array>

namespace Ulzo::EphemerisEngine {
namespace {

template <class Enum, size_t N>
std::string_view Lookup(const std::array<std::string_view, N>& texts, Enum value) {
    // The sign is tested before the cast to size_t; a number outside the table, such as -1 or N,
    // gives an empty view instead of an out-of-range read.
    const auto index = static_cast<int32_t>(value);
    return index >= 0 && static_cast<size_t>(index) < N ? texts[static_cast<size_t>(index)] : std::string_view{};
}

// In these tables a text's position is its member's stored number, so Sidereal = 1 reads the
// second entry; reordering entries would mislabel values.
constexpr std::array<std::string_view, 2> kZodiacSystems{"Tropical", "Sidereal"};
constexpr std::array<std::string_view, 3> kCoordinateOrigins{"Geocentric", "Topocentric", "Heliocentric"};
constexpr std::array<std::string_view, 2> kReferencePlanes{"Ecliptic", "Equatorial"};
constexpr std::array<std::string_view, 6> kTimeUnits{"Seconds", "Minutes", "Hours", "Days", "Months", "Years"};
constexpr std::array<std::string_view, 5> kMetrics{"Longitude", "Sign Position", "Latitude", "Distance", "Speed"};
constexpr std::array<std::string_view, 4> kTimeScales{"Local time", "UTC", "UT1", "TT"};
constexpr std::array<std::string_view, 3> kMotionStates{"Direct", "Retrograde", "Stationary"};

}  // namespace

std::string_view Description(ZodiacSystem value) { return Lookup(kZodiacSystems, value); }
std::string_view Description(CoordinateOrigin value) { return Lookup(kCoordinateOrigins, value); }
std::string_view Description(ReferencePlane value) { return Lookup(kReferencePlanes, value); }
std::string_view Description(TimeUnit value) { return Lookup(kTimeUnits, value); }
std::string_view Description(EphemerisMetric value) { return Lookup(kMetrics, value); }
std::string_view Description(MotionState value) { return Lookup(kMotionStates, value); }
std::string_view Description(TimeScale value) { return Lookup(kTimeScales, value); }

template <>
bool IsDefined(ZodiacSystem value) { return !Description(value).empty(); }
template <>
bool IsDefined(CoordinateOrigin value) { return !Description(value).empty(); }
template <>
bool IsDefined(ReferencePlane value) { return !Description(value).empty(); }
template <>
bool IsDefined(TimeUnit value) { return !Description(value).empty(); }
template <>
bool IsDefined(EphemerisMetric value) { return !Description(value).empty(); }
template <>
bool IsDefined(TimeScale value) { return !Description(value).empty(); }
template <>
bool IsDefined(MotionState value) { return !Description(value).empty(); }
template <>
bool IsDefined(BodyType value) {
    const auto n = static_cast<int32_t>(value);
    // Undefined (-1) counts as a declared member, while the unused number 2 inside the range does
    // not.
    return n >= -1 && n <= 8 && n != 2;
}
template <>
bool IsDefined(AmbiguousTimeResolution value) {
    const auto n = static_cast<int32_t>(value);
    return n >= 0 && n <= 2;
}

}  // namespace Ulzo::EphemerisEngine
