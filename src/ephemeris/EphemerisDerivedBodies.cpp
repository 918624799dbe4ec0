// Bodies the library does not compute itself: the cardinal points of a place
// and the Tenet, the weighted barycentre of the eight planets.
#include <cmath>
#include <stdexcept>

#include "ephemeris/Ephemeris.h"
#include "ephemeris/ZodiacMath.h"
#include "ephemeris/Compute.h"

namespace Ulzo::EphemerisEngine {
namespace {

namespace F = Ulzo::EphemerisEngine::Flags;

struct BarycenterWeight {
    int32_t BodyNbr;
    double Weight;
};

// Planet masses relative to their sum, Mercury to Neptune with the Earth.
constexpr BarycenterWeight kBarycenterWeights[] = {
    {2, 0.00012372056792348357}, {3, 0.0018242524189006648}, {14, 0.0022658835928930925},
    {4, 0.00024050393033755665}, {5, 0.7115590355541968},    {6, 0.21305640477614193},
    {7, 0.03253949191886028},    {8, 0.0383907072407462},
};

// Only the angles are used, not the cusps; equal houses can be computed at polar latitudes too,
// where some other systems fail.
constexpr int32_t kEqualHousesFromAscendant = 'A';

}  // namespace

// Takes the point's ecliptic longitude and speed from the library's house calculation and, for the
// equatorial plane, converts both here. The point is a direction on the ecliptic, so its distance
// is 0. The house function expects universal time, hence UniversalDay; the obliquity and the
// anchor take the day as it was given.
BodyPosition Ephemeris::CalculateCardinalPointPosition(int32_t bodyNbr, double julDayNbr, const Location& location) {
    if (zodiacSystem_ == ZodiacSystem::Sidereal) UseOwnAyanamsa();
    double cusps[14] = {};
    double angles[10] = {};
    double cuspSpeeds[14] = {};
    double angleSpeeds[10] = {};
    if (Compute::swe_houses_ex2_ptr(UniversalDay(julDayNbr), HouseCalculationFlag(), location.Latitude,
                                    location.Longitude, kEqualHousesFromAscendant, cusps, angles, cuspSpeeds,
                                    angleSpeeds, ErrDesc()) < 0) {
        throw std::runtime_error(TakeErrDesc());
    }

    double longitude = 0;
    double speed = 0;
    switch (bodyNbr) {
        case 1000: longitude = angles[0]; speed = angleSpeeds[0]; break;
        case 1001: longitude = angles[1]; speed = angleSpeeds[1]; break;
        // The opposite angle moves at the same speed, so only the longitude is turned: 200 + 180 =
        // 380 becomes 20.
        case 1002: longitude = std::fmod(angles[0] + 180, 360); speed = angleSpeeds[0]; break;
        case 1003: longitude = std::fmod(angles[1] + 180, 360); speed = angleSpeeds[1]; break;
        case 1004: longitude = angles[3]; speed = angleSpeeds[3]; break;
        default: break;
    }

    if (referencePlane_ == ReferencePlane::Ecliptic) {
        return BodyPosition{bodyNbr, longitude, 0, 0, speed, 0, 0, std::nullopt};
    }
    const double obliquity = GetMemoizedTrueObliquity(julDayNbr);
    double rightAscension = FrameTransforms::EclipticToRightAscension(longitude, obliquity);
    // With ecliptic latitude 0 the declination follows from longitude and obliquity alone: at
    // longitude 90 it equals the obliquity, at 0 or 180 it is 0.
    const double declination =
        ToDegrees(std::asin(std::sin(ToRadians(longitude)) * std::sin(ToRadians(obliquity))));
    double rightAscensionSpeed = FrameTransforms::EclipticRateToRightAscensionRate(longitude, obliquity, speed);
    const double declinationSpeed = FrameTransforms::EclipticRateToDeclinationRate(longitude, obliquity, speed);
    // HouseCalculationFlag dropped the sidereal flag for this frame, so the values are still
    // tropical here. The anchor moves too, so its daily rate comes off the speed. A right
    // ascension of 10 with an anchor of 24 gives 346.
    if (IsSiderealRightAscensionFrame()) {
        const SiderealRaAnchorMemo& anchor = EnsureSiderealRightAscensionAnchor(julDayNbr);
        rightAscension = ZodiacMath::Norm360(rightAscension - anchor.Anchor);
        rightAscensionSpeed -= anchor.DailyRate;
    }
    return BodyPosition{bodyNbr, rightAscension, declination, 0, rightAscensionSpeed, declinationSpeed, 0,
                        std::nullopt};
}

// Adds up the weighted barycentric vectors of the planets, moves the origin to the Sun, the Earth
// or the observer, and only then converts to angles. Rectangular coordinates make each change of
// origin a plain subtraction. The motion near a station is left to CalculateBodyPos.
BodyPosition Ephemeris::CalculateTenetPosition(double julDayNbr) {
    if (zodiacSystem_ == ZodiacSystem::Sidereal) UseOwnAyanamsa();
    // The origin flags go because the origin is changed by hand below; plane and zodiac flags
    // stay, so the vectors already lie in the wanted frame.
    int32_t baseFlags = frameFlag_ & ~(F::Heliocentric | F::Barycentric | F::Topocentric);
    if (IsSiderealRightAscensionFrame()) baseFlags &= ~F::Sidereal;
    const int32_t flags = baseFlags | F::Barycentric | F::Rectangular | F::Speed;

    Values sum{};
    for (const auto& [bodyNbr, weight] : kBarycenterWeights) {
        Values values{};
        if (CallLibrary(julDayNbr, bodyNbr, flags, values.data(), ErrDesc()) < 0) {
            throw std::runtime_error("Error calculating Tenet: barycentric position for body " +
                                     std::to_string(bodyNbr) + " failed: " + TakeErrDesc());
        }
        // The weights add up to 1, so the sum is the barycentre itself and needs no division.
        // Indexes 3 to 5 carry the velocity along.
        for (size_t i = 0; i < 6; ++i) sum[i] += weight * values[i];
    }

    const bool heliocentric = coordinateOrigin_ == CoordinateOrigin::Heliocentric;
    Values center{};
    if (CallLibrary(julDayNbr, heliocentric ? 0 : 14, flags, center.data(), ErrDesc()) < 0) {
        throw std::runtime_error(std::string("Error calculating Tenet: ") + (heliocentric ? "the Sun's" : "Earth's") +
                                 " barycentric position failed: " + TakeErrDesc());
    }
    for (size_t i = 0; i < 6; ++i) sum[i] -= center[i];
    // At this point sum is geocentric, as the step requires. It gets baseFlags, not flags, because
    // the barycentric flag must not reach the Sun calls.
    if (coordinateOrigin_ == CoordinateOrigin::Topocentric) GetObserverGeocentricState(julDayNbr, baseFlags, sum);

    const auto [x, y, z, vx, vy, vz] = sum;
    const double rho2 = x * x + y * y;
    const double r = std::sqrt(rho2 + z * z);
    double longitude = ToDegrees(std::atan2(y, x));
    // atan2 gives -180 to 180, so x = 0, y = -1 yields -90, shown as 270.
    if (longitude < 0) longitude += 360;
    const double latitude = ToDegrees(std::asin(z / r));
    // The speeds are the time derivatives of the angles and the distance, turned from radians to
    // degrees a day. On the polar axis longitude has no defined rate, so it is set to 0.
    const double longitudeSpeed = rho2 > 0 ? (x * vy - y * vx) / rho2 * DegreesPerRadian : 0;
    const double distanceSpeed = r > 0 ? (x * vx + y * vy + z * vz) / r : 0;
    // The squared cosine of the latitude. The latitude rate divides by its root, so very close to
    // a pole the rate is set to 0 instead of blowing up.
    const double cosLatitudeSquared = r > 0 ? 1 - (z / r) * (z / r) : 0;
    const double latitudeSpeed = r > 0 && cosLatitudeSquared > 1e-10
                                     ? (vz * r - z * distanceSpeed) / (r * r * std::sqrt(cosLatitudeSquared)) *
                                           DegreesPerRadian
                                     : 0;

    BodyPosition position{TenetBodyNbr, longitude, latitude, r, longitudeSpeed, latitudeSpeed, distanceSpeed,
                          std::nullopt};
    if (IsSiderealRightAscensionFrame()) {
        const SiderealRaAnchorMemo& anchor = EnsureSiderealRightAscensionAnchor(julDayNbr);
        position.Longitude = ZodiacMath::Norm360(position.Longitude - anchor.Anchor);
        position.LongitudeSpeed -= anchor.DailyRate;
    }
    return position;
}

// Changes values from geocentric to topocentric in place. The Sun seen from the Earth's centre
// minus the Sun seen from the observer is the observer's own offset, whatever the Sun's place:
// 1.00000 - 0.99996 puts the observer at 0.00004, which is then subtracted. The observer is the
// one last set through SetTopocentricLocation.
void Ephemeris::GetObserverGeocentricState(double julDayNbr, int32_t flags, Values& values) {
    // Light-time, aberration and deflection are switched off so that the difference holds nothing
    // but the observer's displacement and velocity.
    const int32_t sunFlags =
        flags | F::Rectangular | F::NoAberration | F::NoGravitationalDeflection | F::Speed | F::TruePosition;
    Values geocentricSun{};
    Values topocentricSun{};
    if (CallLibrary(julDayNbr, 0, sunFlags, geocentricSun.data(), ErrDesc()) < 0 ||
        CallLibrary(julDayNbr, 0, sunFlags | F::Topocentric, topocentricSun.data(), ErrDesc()) < 0) {
        throw std::runtime_error("Error calculating Tenet: the observer's place failed: " + TakeErrDesc());
    }
    for (size_t i = 0; i < 6; ++i) values[i] -= geocentricSun[i] - topocentricSun[i];
}

}  // namespace Ulzo::EphemerisEngine
