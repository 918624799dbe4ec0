#pragma once

namespace Ulzo::EphemerisEngine {

// Angles in degrees.
struct ZodiacMath {
    // Into [0, 360); 360 and both zeros become +0, NaN stays NaN.
    static double Norm360(double x);
    // Great-circle distance by the haversine formula.
    static double AngularDistance(double longitude1, double latitude1, double longitude2, double latitude2);
    // The signed shortest step from one angle to another.
    static double Travel(double from, double to);
};

// Whether a body can hide behind the Sun's disk, as seen from the Earth.
struct SolarDisk {
    static bool IsDeflected(int bodyNbr);
    static bool Contains(double bodyLongitude, double bodyLatitude, double sunLongitude, double sunLatitude,
                         double sunDistanceAu);
    // True when the body is farther from a Sun computed `days` ago than the Sun
    // can have moved since, plus its radius and a margin: the Sun need not be
    // recomputed.
    static bool IsClearOf(double bodyLongitude, double bodyLatitude, double sunLongitude, double sunLatitude,
                          double days);
};

// Ecliptic-to-equatorial transforms of points on the ecliptic (latitude 0).
struct FrameTransforms {
    static double EclipticToRightAscension(double longitude, double obliquity);
    static double EclipticRateToRightAscensionRate(double longitude, double obliquity, double longitudeRate);
    static double EclipticRateToDeclinationRate(double longitude, double obliquity, double longitudeRate);
};

inline constexpr double DegreesPerRadian = 57.29577951308232;
inline double ToRadians(double degrees) { return degrees / DegreesPerRadian; }
inline double ToDegrees(double radians) { return radians * DegreesPerRadian; }

}  // namespace Ulzo::EphemerisEngine
