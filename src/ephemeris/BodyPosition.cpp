/*
 * Takes the motion from the calculator's override if set, otherwise from longitude speed.
 */
#include "ephemeris/BodyPosition.h"

#include "ephemeris/Format.h"

namespace Ulzo::EphemerisEngine {

MotionState BodyPosition::Motion() const {
    return MotionOverride ? *MotionOverride : Format::ClassifyMotion(LongitudeSpeed);
}

}  // namespace Ulzo::EphemerisEngine
