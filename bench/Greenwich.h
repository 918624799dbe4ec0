#pragma once

#include "ephemeris/Location.h"

// The observatory the benchmarks' studies are made for, in the given zone.
inline Ulzo::EphemerisEngine::Location GreenwichLocation(const char* timeZone) {
    return Ulzo::EphemerisEngine::Location("Greenwich", timeZone, 51.4769, 0, 150);
}
