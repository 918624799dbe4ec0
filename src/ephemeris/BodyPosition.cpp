#include "ephemeris/BodyPosition.h"

#include "ephemeris/Format.h"

namespace Vantel::SwissEphemeris {

MotionState BodyPosition::Motion() const {
    return MotionOverride ? *MotionOverride : Format::ClassifyMotion(LongitudeSpeed);
}

}  // namespace Vantel::SwissEphemeris
