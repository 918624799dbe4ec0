#pragma once

#include "ephemeris/Location.h"

// The observatory the benchmarks' studies are made for, in the given zone.
inline Vantel::SwissEphemeris::Location GreenwichLocation(const char* timeZone) {
    return Vantel::SwissEphemeris::Location("Greenwich", timeZone, 51.4769, 0, 150);
}
