#include "events/ScanSteps.h"

namespace Ulzo::Events {

using Ulzo::EphemerisEngine::CoordinateOrigin;

double ScanStepDays(int32_t body, CoordinateOrigin origin) {
    // Steps are powers of two of a day, so the grids of two bodies nest.
    switch (body) {
        // The Moon never turns, but it runs 12 to 15 degrees a day: a
        // quarter day keeps an aspect's separation from jumping by more than
        // a few degrees, and its speed changes by under 0.3 degrees a day
        // within that time.
        case 1:
            return 0.25;
        // The true node turns every few days, with direct spells as short as
        // a day or two; an eighth of a day catches them.
        case 11:
            return 0.125;
        // The osculating apogee swings by degrees within hours.
        case 13:
            return 1.0 / 64;
        // The interpolated apogee and perigee follow the Moon's orbit month by month.
        case 21:
        case 22:
            return 0.25;
        default:
            break;
    }
    // Seen from a place on the Earth a planet's speed wobbles each day with
    // its parallax (by a few hundredths of a degree a day for the nearest),
    // so near a station it may change sign several times within a day.
    // An hour and a half keeps each such sign change apart from the next.
    if (origin == CoordinateOrigin::Topocentric) return 1.0 / 16;
    // Every other body moves under two degrees a day, and the shortest time
    // between two of its stations, or two turns of its separation from
    // another such body, is weeks (Mercury's retrogrades last three): a day
    // leaves no double crossing between two samples.
    return 1;
}

}  // namespace Ulzo::Events
