#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Ulzo::EphemerisEngine {

// The numbers are stored in the JSON files and must never change.

enum class ZodiacSystem : int32_t { Tropical = 0, Sidereal = 1 };
enum class CoordinateOrigin : int32_t { Geocentric = 0, Topocentric = 1, Heliocentric = 2 };
enum class ReferencePlane : int32_t { Ecliptic = 0, Equatorial = 1 };
enum class TimeUnit : int32_t { Seconds = 0, Minutes = 1, Hours = 2, Days = 3, Months = 4, Years = 5 };
// What the Date Time column and the steps are counted in: the location's
// civil time, civil UTC, universal time (UT1) or terrestrial time.
enum class TimeScale : int32_t { Local = 0, Utc = 1, Ut1 = 2, Tt = 3 };
enum class EphemerisMetric : int32_t { Longitude = 0, SignPosition = 1, Latitude = 2, Distance = 3, Speed = 4 };
enum class MotionState : int32_t { Direct = 0, Retrograde = 1, Stationary = 2 };
// There is no member 2: stored bodies carry these numbers.
enum class BodyType : int32_t {
    Undefined = -1,
    DiurnalAngle = 0,
    Planet = 1,
    LunarAxis = 3,
    Barycenter = 4,
    Asteroid = 5,
    Centaur = 6,
    Uranian = 7,
    MeanLunarAxis = 8,
};
// Chooses between the two instants of a local time that occurs twice;
// Default behaves as Earlier.
enum class AmbiguousTimeResolution : int32_t { Default = 0, Earlier = 1, Later = 2 };

// Description texts: what the settings pickers show. Types without texts
// (BodyType, AmbiguousTimeResolution) have no overload.
std::string_view Description(ZodiacSystem value);
std::string_view Description(CoordinateOrigin value);
std::string_view Description(ReferencePlane value);
std::string_view Description(TimeUnit value);
std::string_view Description(EphemerisMetric value);
std::string_view Description(TimeScale value);
std::string_view Description(MotionState value);

// The declared members of each enumeration, in declaration order; used to
// reject stored numbers that name no member.
template <class Enum>
bool IsDefined(Enum value);

}  // namespace Ulzo::EphemerisEngine
