#pragma once

#include <vector>

#include "ephemeris/Body.h"

// The ten bodies a realistic study follows, Sun to Pluto, as the benchmarks
// that run the library build them.
inline std::vector<Ulzo::EphemerisEngine::Body> TenBodies() {
    using Ulzo::EphemerisEngine::Body;
    using Ulzo::EphemerisEngine::BodyType;
    const char* names[] = {"Sun",     "Moon",   "Mercury", "Venus",   "Mars",
                           "Jupiter", "Saturn", "Uranus",  "Neptune", "Pluto"};
    std::vector<Body> bodies;
    for (int nbr = 0; nbr < 10; ++nbr) bodies.emplace_back(nbr, names[nbr], names[nbr], BodyType::Planet, nbr > 1);
    return bodies;
}
