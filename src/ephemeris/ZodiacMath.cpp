#include "ephemeris/ZodiacMath.h"

#include <algorithm>
#include <cmath>

namespace Ulzo::EphemerisEngine {

double ZodiacMath::Norm360(double x) {
    double r = std::fmod(x, 360.0);
    if (r < 0) r += 360.0;
    if (r == 360.0 || r == 0.0) return 0.0;
    return r;
}

double ZodiacMath::AngularDistance(double longitude1, double latitude1, double longitude2, double latitude2) {
    const double phi1 = ToRadians(latitude1);
    const double phi2 = ToRadians(latitude2);
    const double dPhi = phi2 - phi1;
    const double dLambda = ToRadians(longitude2 - longitude1);
    const double sinHalfPhi = std::sin(dPhi / 2);
    const double sinHalfLambda = std::sin(dLambda / 2);
    const double a = sinHalfPhi * sinHalfPhi + std::cos(phi1) * std::cos(phi2) * sinHalfLambda * sinHalfLambda;
    return ToDegrees(2 * std::asin(std::min(1.0, std::sqrt(a))));
}

double ZodiacMath::Travel(double from, double to) {
    const double d = to - from;
    if (d > 180) return d - 360;
    if (d < -180) return d + 360;
    return d;
}

bool SolarDisk::IsDeflected(int bodyNbr) {
    if (bodyNbr == 0 || bodyNbr == 1) return false;
    if (bodyNbr >= 10 && bodyNbr <= 14) return false;
    if (bodyNbr == 55) return false;
    if (bodyNbr >= 1000 && bodyNbr <= 1004) return false;
    return true;
}

bool SolarDisk::Contains(double bodyLongitude, double bodyLatitude, double sunLongitude, double sunLatitude,
                         double sunDistanceAu) {
    // The Sun's angular radius at 1 AU is 0.00465241752803144 radians (its
    // radius in AU); it shrinks with distance.
    constexpr double SunRadiusAu = 0.00465241752803144;
    const double d = ZodiacMath::AngularDistance(bodyLongitude, bodyLatitude, sunLongitude, sunLatitude);
    return d < 90 && std::sin(ToRadians(d)) < SunRadiusAu / sunDistanceAu;
}

namespace {

// Whether two points are farther apart than `reach` by a bound that needs no
// trigonometry, for the many bodies far from the Sun; false only means "look
// closer". The distance's haversine is sin²(Δφ/2) + cos φ1 cos φ2 sin²(Δλ/2),
// and sin x ≥ x − x³/6 (x in [0, π/2]), cos φ ≥ 1 − φ²/2 and sin x ≤ x bound
// it from below and the reach's from above; a millionth more is asked for
// rounding.
bool IsSurelyFartherThan(double longitude1, double latitude1, double longitude2, double latitude2, double reach) {
    const auto sineAtLeast = [](double x) { return x * (1 - x * x / 6); };
    const double phi1 = ToRadians(latitude1);
    const double phi2 = ToRadians(latitude2);
    double degrees = std::abs(longitude2 - longitude1);
    if (degrees >= 360) degrees = std::fmod(degrees, 360.0);  // longitudes outside one turn, rarely
    const double halfLambda = ToRadians(degrees > 180 ? 360 - degrees : degrees) / 2;
    const double halfPhi = std::abs(phi2 - phi1) / 2;
    const double cosines = std::max(0.0, 1 - phi1 * phi1 / 2) * std::max(0.0, 1 - phi2 * phi2 / 2);
    const double sinPhi = sineAtLeast(halfPhi);
    const double sinLambda = sineAtLeast(halfLambda);
    const double haversineAtLeast = sinPhi * sinPhi + cosines * sinLambda * sinLambda;
    const double halfReach = ToRadians(reach) / 2;
    return haversineAtLeast > halfReach * halfReach * (1 + 1e-6);
}

}  // namespace

bool SolarDisk::IsClearOf(double bodyLongitude, double bodyLatitude, double sunLongitude, double sunLatitude,
                          double days) {
    // The Sun moves at most 1.02 degrees a day; 0.2711 is its largest
    // apparent radius, 0.01 a margin.
    const double reach = std::abs(days) * 1.02 + 0.2711 + 0.01;
    if (IsSurelyFartherThan(bodyLongitude, bodyLatitude, sunLongitude, sunLatitude, reach)) return true;
    return ZodiacMath::AngularDistance(bodyLongitude, bodyLatitude, sunLongitude, sunLatitude) > reach;
}

double FrameTransforms::EclipticToRightAscension(double longitude, double obliquity) {
    const double l = ToRadians(longitude);
    const double e = ToRadians(obliquity);
    double ra = ToDegrees(std::atan2(std::sin(l) * std::cos(e), std::cos(l)));
    if (ra < 0) ra += 360;
    return ra;
}

double FrameTransforms::EclipticRateToRightAscensionRate(double longitude, double obliquity, double longitudeRate) {
    const double l = ToRadians(longitude);
    const double e = ToRadians(obliquity);
    const double cosL = std::cos(l);
    const double cosE = std::cos(e);
    const double sinL = std::sin(l);
    return cosE * longitudeRate / (cosL * cosL + cosE * cosE * sinL * sinL);
}

double FrameTransforms::EclipticRateToDeclinationRate(double longitude, double obliquity, double longitudeRate) {
    const double l = ToRadians(longitude);
    const double e = ToRadians(obliquity);
    return std::cos(l) * std::sin(e) * longitudeRate / std::cos(std::asin(std::sin(l) * std::sin(e)));
}

}  // namespace Ulzo::EphemerisEngine
