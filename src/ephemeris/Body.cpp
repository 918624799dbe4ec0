/*
 * Derives type and retrograde flag from fixed number ranges that agree with the geocentric
 * catalogue; the heliocentric one clears the flag for its bodies.
 */
#include "ephemeris/Body.h"

namespace Ulzo::EphemerisEngine {

BodyType BodyTypeResolver::Resolve(int32_t nbr, BodyType fallback) {
    if ((nbr >= 0 && nbr <= 9) || nbr == 14) return BodyType::Planet;
    if (nbr == 10 || nbr == 12) return BodyType::MeanLunarAxis;
    if (nbr == 11 || nbr == 13) return BodyType::LunarAxis;
    if (nbr == 15 || nbr == 16) return BodyType::Centaur;
    if (nbr >= 17 && nbr <= 20) return BodyType::Asteroid;
    if (nbr >= 40 && nbr <= 47) return BodyType::Uranian;
    if (nbr == 55) return BodyType::Barycenter;
    if (nbr >= 1000 && nbr <= 1003) return BodyType::DiurnalAngle;
    // Numbers outside the ranges, such as 5000, keep the type the caller supplies.
    return fallback;
}

bool BodyTypeResolver::GoesRetrograde(int32_t nbr) {
    return (nbr >= 2 && nbr <= 9) || (nbr >= 15 && nbr <= 20) || (nbr >= 40 && nbr <= 47) || nbr == 55;
}

}  // namespace Ulzo::EphemerisEngine
