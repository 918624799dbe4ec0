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
//
// About once a year the library's apparent Moon stands up to 0.29" off its
// path for about a second (its light time), and a neighbour that falls in
// that second would put the Moon's speed off by up to 1e-3 degrees a day. A
// pair of neighbours 3 hours either side lets the nine places be checked
// against each other: their eighth difference, a few 1e-5 degrees at most
// along the Moon's path, is 0.002 degrees with such a place among them. Where
// the places disagree, the speed is taken from places a few seconds away
// from the first ones instead.
#include <array>
#include <cmath>

#include "ephemeris/Compute.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/ZodiacMath.h"

namespace Ulzo::EphemerisEngine {
namespace {

namespace F = Ulzo::EphemerisEngine::Flags;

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

// The places at t ± k·step, k = 1 to 4.
struct Neighbours {
    std::array<Ephemeris::Values, 4> After{};
    std::array<Ephemeris::Values, 4> Before{};
    std::array<double, 4> Span{};  // from t - k·step to t + k·step
};

// False when the library cannot give a place that far out.
bool FindNeighbours(const Ephemeris& calculator, int32_t bodyNbr, double julDayNbr, int32_t flags, double step,
                    size_t pairs, Neighbours& neighbours, size_t from = 0) {
    char error[Compute::ErrorTextCapacity] = {};
    for (size_t k = from; k < pairs; ++k) {
        const double offset = static_cast<double>(k + 1) * step;
        const double later = julDayNbr + offset;
        const double earlier = julDayNbr - offset;
        if (calculator.CallLibrary(later, bodyNbr, flags, neighbours.After[k].data(), error) < 0 ||
            calculator.CallLibrary(earlier, bodyNbr, flags, neighbours.Before[k].data(), error) < 0) {
            return false;
        }
        neighbours.Span[k] = later - earlier;
    }
    return true;
}

std::array<double, 3> Speeds(const CentralDifference& difference, const Neighbours& neighbours) {
    std::array<double, 3> speeds{};
    for (size_t k = 0; k < difference.Pairs; ++k) {
        const Ephemeris::Values& after = neighbours.After[k];
        const Ephemeris::Values& before = neighbours.Before[k];
        const double weight = difference.SlopeWeights[k] / neighbours.Span[k];
        speeds[0] += weight * ZodiacMath::Travel(before[0], after[0]);
        speeds[1] += weight * (after[1] - before[1]);
        speeds[2] += weight * (after[2] - before[2]);
    }
    return speeds;
}

// The eighth central difference of the places at t and t ± k·h, k = 1 to 4,
// is within 2.1e-5 degrees in longitude and 8e-6 in latitude along the
// Moon's path (the parallax's curve and the library's small light-time
// steps); one place 0.001" off shows as up to 1.6e-5 degrees.
constexpr std::array<double, 4> kEighthDifference{-56, 28, -8, 1};
constexpr double kEighthDifferenceAtCentre = 70;
constexpr double kLongitudeDisagreement = 4e-5;
constexpr double kLatitudeDisagreement = 2e-5;

bool PlacesAgree(const Ephemeris::Values& centre, const Neighbours& neighbours) {
    double longitude = 0;
    double latitude = kEighthDifferenceAtCentre * centre[1];
    for (size_t k = 0; k < kEighthDifference.size(); ++k) {
        const Ephemeris::Values& after = neighbours.After[k];
        const Ephemeris::Values& before = neighbours.Before[k];
        longitude +=
            kEighthDifference[k] * (ZodiacMath::Travel(centre[0], after[0]) + ZodiacMath::Travel(centre[0], before[0]));
        latitude += kEighthDifference[k] * (after[1] + before[1]);
    }
    return std::abs(longitude) < kLongitudeDisagreement && std::abs(latitude) < kLatitudeDisagreement;
}

// Steps whose places lie 2 s, 4 s, 6 s and 8 s from those of the first
// step, on either side: clear of a glitch of the library that caught one of
// them, which lasts no longer than the Moon's light time (1.4 s).
constexpr double kSecond = 1.0 / 86400;
constexpr std::array<double, 2> kStepsAroundAGlitch{kSixthOrder.StepDays + 2 * kSecond,
                                                    kSixthOrder.StepDays - 2 * kSecond};

}  // namespace

bool Ephemeris::HasDifferencedSpeeds(int32_t flags) { return (flags & F::Topocentric) != 0; }

int32_t Ephemeris::PositionFlags(int32_t flags) { return HasDifferencedSpeeds(flags) ? flags & ~F::Speed : flags; }

void Ephemeris::DifferenceSpeeds(int32_t bodyNbr, double julDayNbr, int32_t flags, Values& values) {
    const int32_t positionFlags = flags & ~F::Speed;
    const CentralDifference& difference = bodyNbr == kMoon ? kSixthOrder : kFourthOrder;
    Neighbours neighbours;
    if (!FindNeighbours(*this, bodyNbr, julDayNbr, positionFlags, difference.StepDays, difference.Pairs, neighbours)) {
        // Within hours of the end of a body's data the neighbours cannot
        // be had; the library's own speeds are the best there is there.
        const Values withSpeeds = CalculateBody(bodyNbr, julDayNbr, positionFlags | F::Speed);
        values[3] = withSpeeds[3];
        values[4] = withSpeeds[4];
        values[5] = withSpeeds[5];
        return;
    }
    std::array<double, 3> speeds = Speeds(difference, neighbours);
    // Where the check's own places cannot be had, the speed goes unchecked.
    if (bodyNbr == kMoon &&
        FindNeighbours(*this, bodyNbr, julDayNbr, positionFlags, difference.StepDays, 4, neighbours,
                       difference.Pairs) &&
        !PlacesAgree(values, neighbours)) {
        for (const double step : kStepsAroundAGlitch) {
            Neighbours shifted;
            if (FindNeighbours(*this, bodyNbr, julDayNbr, positionFlags, step, 4, shifted) &&
                PlacesAgree(values, shifted)) {
                speeds = Speeds(difference, shifted);
                break;
            }
        }
    }
    values[3] = speeds[0];
    values[4] = speeds[1];
    values[5] = speeds[2];
}

}  // namespace Ulzo::EphemerisEngine
