#include <cmath>

#include "ephemeris/Ephemeris.h"
#include "ephemeris/Format.h"
#include "ephemeris/ZodiacMath.h"

namespace Ulzo::EphemerisEngine {

double EventTimeMath::RateHalfIntervalFor(const Ephemeris& ephemeris, int32_t bodyNbr) {
    // The true node and the osculating apogee wobble within hours.
    if (bodyNbr == 11 || bodyNbr == 13) return 0.0001;
    if (ephemeris.GetCoordinateOrigin() == CoordinateOrigin::Topocentric) return 0.001;
    return 0.00390625;
}

MotionClassification EventTimeMath::ClassifyMotion(Ephemeris& ephemeris, int32_t bodyNbr, double julDayNbr,
                                                   double value, double speed, const Location& location) {
    if (std::abs(speed) > 5e-5) return {Format::ClassifyMotion(speed), speed};

    const double h = RateHalfIntervalFor(ephemeris, bodyNbr);
    const double before = ephemeris.GetBodyMetric(bodyNbr, 0, julDayNbr - h, location);
    const double after = ephemeris.GetBodyMetric(bodyNbr, 0, julDayNbr + h, location);
    const double rate = ZodiacMath::Travel(before, after) / (2 * h);
    const double acceleration = (ZodiacMath::Travel(value, after) - ZodiacMath::Travel(before, value)) / (h * h);

    // Stationary when the station is at most 0.7 s (Mars, the slowest to
    // turn) or 0.6 s away: |rate| / |acceleration| is that time in days.
    const double k = bodyNbr == 4 ? 8.101851851851852e-6 : 6.944444444444444e-6;
    if (std::abs(rate) <= k * std::abs(acceleration)) return {MotionState::Stationary, rate};
    return {rate > 0 ? MotionState::Direct : MotionState::Retrograde, rate};
}

}  // namespace Ulzo::EphemerisEngine
