// Topocentric speeds as the derivative of the topocentric positions.
//
// The library's own topocentric speeds are not that derivative: for the Moon
// they routinely differ from it by thousandths of a degree a day, and by a
// whole degree a day where a light-time step of the library's falls inside
// its differencing interval. They are also slow to compute, about thirteen
// times the cost of the position alone. The positions are therefore asked
// without speeds, and the speeds come from the positions within a couple of
// hours either side.
//
// The library's apparent positions carry steps of a few 1e-7 degrees (its
// light-time correction), so a short interval turns them into errors of 1e-4
// degrees a day; the Moon's parallax, on the other hand, bends its path
// within the day, so a long interval with a plain central difference misses
// the curve. For the Moon a sixth-order central difference over 45-minute
// steps keeps both below a few 1e-6 degrees a day; every other body, far
// slower and with a parallax of seconds of arc, needs only a fourth-order one
// over 22.5-minute steps for errors below 1e-6. Each neighbour costs a full
// calculation, since the library's memo of the last instant does not help.
#include <array>

#include "ephemeris/Ephemeris.h"
#include "ephemeris/ZodiacMath.h"
#include "ephemeris/Compute.h"

namespace Vantel::SwissEphemeris {
namespace {

using SwissEphemerisLibrary::Compute;
namespace F = SwissEphemerisLibrary::Flags;

// A central difference as weights of the mean slopes over ±h, ±2h, ... The
// steps are powers of two, so that on most dates t ± k·h are exact; the
// spans are measured from the rounded instants anyway.
struct CentralDifference {
    double StepDays;
    std::array<double, 3> SlopeWeights;
    size_t Pairs;  // how many of the weights are used
};

constexpr CentralDifference kSixthOrder{1.0 / 32, {1.5, -0.6, 0.1}, 3};
constexpr CentralDifference kFourthOrder{1.0 / 64, {4.0 / 3, -1.0 / 3, 0}, 2};

constexpr int32_t kMoon = 1;

}  // namespace

bool Ephemeris::HasDifferencedSpeeds(int32_t flags) { return (flags & F::Topocentric) != 0; }

int32_t Ephemeris::PositionFlags(int32_t flags) { return HasDifferencedSpeeds(flags) ? flags & ~F::Speed : flags; }

void Ephemeris::DifferenceSpeeds(int32_t bodyNbr, double julDayNbr, int32_t flags, Values& values) {
    const int32_t positionFlags = flags & ~F::Speed;
    const CentralDifference& difference = bodyNbr == kMoon ? kSixthOrder : kFourthOrder;
    std::array<double, 3> speeds{};
    for (size_t k = 0; k < difference.Pairs; ++k) {
        const double offset = static_cast<double>(k + 1) * difference.StepDays;
        const double later = julDayNbr + offset;
        const double earlier = julDayNbr - offset;
        Values after{};
        Values before{};
        char error[Compute::ErrorTextCapacity] = {};
        if (Compute::swe_calc_ut_ptr(later, bodyNbr, positionFlags, after.data(), error) < 0 ||
            Compute::swe_calc_ut_ptr(earlier, bodyNbr, positionFlags, before.data(), error) < 0) {
            // Within hours of the end of a body's data the neighbours cannot
            // be had; the library's own speeds are the best there is there.
            const Values withSpeeds = CalculateBody(bodyNbr, julDayNbr, positionFlags | F::Speed);
            values[3] = withSpeeds[3];
            values[4] = withSpeeds[4];
            values[5] = withSpeeds[5];
            return;
        }
        const double weight = difference.SlopeWeights[k] / (later - earlier);
        speeds[0] += weight * ZodiacMath::Travel(before[0], after[0]);
        speeds[1] += weight * (after[1] - before[1]);
        speeds[2] += weight * (after[2] - before[2]);
    }
    values[3] = speeds[0];
    values[4] = speeds[1];
    values[5] = speeds[2];
}

}  // namespace Vantel::SwissEphemeris
