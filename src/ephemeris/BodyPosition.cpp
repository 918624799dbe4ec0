#include "Vantel/SwissEphemeris/BodyPosition.h"

#include "Vantel/SwissEphemeris/Format.h"

namespace Vantel::SwissEphemeris {

MotionState BodyPosition::Motion() const {
    return MotionOverride ? *MotionOverride : Format::ClassifyMotion(LongitudeSpeed);
}

}  // namespace Vantel::SwissEphemeris
