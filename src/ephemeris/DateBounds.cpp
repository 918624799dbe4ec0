/*
 * Builds each bound on its first call, once even with several threads, through the checking
 * constructor.
 */
#include "ephemeris/DateBounds.h"

namespace Ulzo::EphemerisEngine {

const DateTimeUTC& DateBounds::Min() {
    static const DateTimeUTC min(MinYear, 1, 1, 0, 0, 0);
    return min;
}

const DateTimeUTC& DateBounds::Max() {
    static const DateTimeUTC max(MaxYear, 1, 1, 0, 0, 0);
    return max;
}

}  // namespace Ulzo::EphemerisEngine
