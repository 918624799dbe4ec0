#pragma once

#include <cstdint>
#include <optional>

#include "ephemeris/StudyEnums.h"

namespace Ulzo::EphemerisEngine {

// One computed position of one body: the six values in the order the library
// returns them, in the calculator's frame (longitude or right ascension,
// latitude or declination, distance, and their daily speeds).
struct BodyPosition {
    int32_t BodyNbr = 0;
    double Longitude = 0;
    double Latitude = 0;
    double Distance = 0;
    double LongitudeSpeed = 0;
    double LatitudeSpeed = 0;
    double DistanceSpeed = 0;
    // Set when the calculator decided the motion itself (near a station).
    std::optional<MotionState> MotionOverride;

    MotionState Motion() const;
};

}  // namespace Ulzo::EphemerisEngine
