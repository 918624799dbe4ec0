/*
 * Holds the position calculator to the Swiss Ephemeris itself: most expected values come from
 * direct library calls or from a formula worked out here on such values. EphemerisFactory builds a
 * calculator for a zodiac, an origin and a reference plane, and these fix the flags it passes on.
 * The tests then follow the cases where it departs from a plain library call: lunar points,
 * sidereal right ascension, cardinal points, the weighted barycentre, stations and the solar disk.
 * The last ones cover how failures are put into words. A topocentric calculator needs
 * SetTopocentricLocation before it is asked for positions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EphemerisTestSupport.h"
#include "ephemeris/CalculationFailureText.h"
#include "ephemeris/ZodiacMath.h"

using namespace Ulzo::EphemerisEngine;
using namespace EphemerisTestSupport;
namespace F = Ulzo::EphemerisEngine::Flags;

namespace {

// Longitudes west of Greenwich are negative, as the library's house calculation expects them.
const Location kNewYork("New York, NY", "America/New_York", 40.71278, -74.00597, 33);

// One frame with the three flag sets expected for it. The frame flag is different in each row of
// the table, so printing it alone identifies a failing case.
struct FlagCase {
    ZodiacSystem Zodiac;
    CoordinateOrigin Origin;
    ReferencePlane Plane;
    int32_t Frame;
    int32_t Body;
    int32_t House;
    friend std::ostream& operator<<(std::ostream& out, const FlagCase& c) { return out << c.Frame; }
};

class EphemerisFlags : public ::testing::TestWithParam<FlagCase> {};

}  // namespace

TEST_P(EphemerisFlags, FollowTheFrame) {
    const FlagCase& c = GetParam();
    const Ephemeris e = EphemerisFactory::Build(c.Zodiac, c.Origin, c.Plane);
    EXPECT_EQ(e.FrameFlag(), c.Frame);
    EXPECT_EQ(e.BodyCalculationFlag(), c.Body);
    EXPECT_EQ(e.HouseCalculationFlag(), c.House);
    EXPECT_EQ(e.IsSiderealRightAscensionFrame(),
              c.Zodiac == ZodiacSystem::Sidereal && c.Plane == ReferencePlane::Equatorial);
    // The lunar nodes and apogees never take the topocentric flag.
    for (int nbr : {10, 11, 12, 13}) EXPECT_EQ(e.BodyCalculationFlagFor(nbr), c.Body & ~F::Topocentric);
    // The Moon itself keeps the topocentric flag: in the topocentric ecliptic frame it has 33026,
    // while the four points above have 258.
    EXPECT_EQ(e.BodyCalculationFlagFor(1), c.Body);
}

using Z = ZodiacSystem;
using O = CoordinateOrigin;
using P = ReferencePlane;
// The twelve rows are all combinations of two zodiacs, three origins and two planes. The values
// are sums of library flags: 2 data files, 8 heliocentric, 256 speed, 2048 equatorial, 32768
// topocentric, 65536 sidereal. So 34818 is 2 + 2048 + 32768. In the sidereal equatorial rows only
// the frame flag contains 65536: the geocentric one has 67586, but its bodies use 2306 and its
// houses 2050, the tropical values, because the sidereal shift is applied afterwards.
INSTANTIATE_TEST_SUITE_P(
    AllFrames, EphemerisFlags,
    ::testing::Values(FlagCase{Z::Tropical, O::Geocentric, P::Ecliptic, 2, 258, 2},
                      FlagCase{Z::Tropical, O::Geocentric, P::Equatorial, 2050, 2306, 2050},
                      FlagCase{Z::Tropical, O::Topocentric, P::Ecliptic, 32770, 33026, 32770},
                      FlagCase{Z::Tropical, O::Topocentric, P::Equatorial, 34818, 35074, 34818},
                      FlagCase{Z::Tropical, O::Heliocentric, P::Ecliptic, 10, 266, 10},
                      FlagCase{Z::Tropical, O::Heliocentric, P::Equatorial, 2058, 2314, 2058},
                      FlagCase{Z::Sidereal, O::Geocentric, P::Ecliptic, 65538, 65794, 65538},
                      FlagCase{Z::Sidereal, O::Geocentric, P::Equatorial, 67586, 2306, 2050},
                      FlagCase{Z::Sidereal, O::Topocentric, P::Ecliptic, 98306, 98562, 98306},
                      FlagCase{Z::Sidereal, O::Topocentric, P::Equatorial, 100354, 35074, 34818},
                      FlagCase{Z::Sidereal, O::Heliocentric, P::Ecliptic, 65546, 65802, 65546},
                      FlagCase{Z::Sidereal, O::Heliocentric, P::Equatorial, 67594, 2314, 2058}));

TEST(Ephemeris, SunEqualsTheLibraryBitForBit) {
    const double jd = JulDayUtc(2000, 1, 1);
    Ephemeris e = EphemerisFactory::Build(Z::Tropical, O::Geocentric, P::Ecliptic);
    const BodyPosition sun = e.GetBodyPos(0, jd, kNewYork);
    const auto direct = DirectCalc(jd, 0, F::SwissEphemeris | F::Speed);
    EXPECT_EQ(sun.BodyNbr, 0);
    // Compared without tolerance, so any arithmetic applied to a plain geocentric position would
    // show.
    EXPECT_EQ(sun.Longitude, direct[0]);
    EXPECT_EQ(sun.Latitude, direct[1]);
    EXPECT_EQ(sun.Distance, direct[2]);
    EXPECT_EQ(sun.LongitudeSpeed, direct[3]);
    EXPECT_EQ(sun.LatitudeSpeed, direct[4]);
    EXPECT_EQ(sun.DistanceSpeed, direct[5]);
    EXPECT_FALSE(sun.MotionOverride);
    // A check against an outside value. The comparisons above would also pass if both sides shared
    // a wrong date.
    EXPECT_NEAR(sun.Longitude, 279.86, 0.01);  // published: 279°51' on 2000-01-01 0h
}

TEST(Ephemeris, TopocentricStudyKeepsLunarPointsGeocentric) {
    const double jd = JulDayUtc(2024, 6, 1, 12);
    Ephemeris e = EphemerisFactory::Build(Z::Tropical, O::Topocentric, P::Ecliptic);
    // The direct topocentric call further down sets no observer of its own, so it relies on this
    // one having reached the library.
    e.SetTopocentricLocation(kNewYork);
    const int geocentric = F::SwissEphemeris | F::Speed;
    EXPECT_EQ(e.GetBodyPos(11, jd, kNewYork).Longitude, DirectCalc(jd, 11, geocentric)[0]);
    EXPECT_EQ(e.GetBodyPos(12, jd, kNewYork).Longitude, DirectCalc(jd, 12, geocentric)[0]);
    const double moon = e.GetBodyPos(1, jd, kNewYork).Longitude;
    // Topocentric positions are asked without the library's speeds.
    EXPECT_EQ(moon, DirectCalc(jd, 1, F::SwissEphemeris | F::Topocentric)[0]);
    // Shows that the observer matters at this date, without which the equality above would prove
    // little.
    EXPECT_GT(std::abs(moon - DirectCalc(jd, 1, geocentric)[0]), 0.1);  // lunar parallax is up to a degree
}

TEST(Ephemeris, SiderealRightAscensionIsTropicalMinusTheAnchor) {
    const double jd = JulDayUtc(2010, 3, 15, 6);
    Ephemeris sidereal = EphemerisFactory::Build(Z::Sidereal, O::Geocentric, P::Equatorial);
    const BodyPosition mars = sidereal.GetBodyPos(4, jd, kNewYork);
    const auto tropical = DirectCalc(jd, 4, F::SwissEphemeris | F::Speed | F::Equatorial);

    // Treats the ayanamsa as a point on the ecliptic with latitude 0 and gives its right
    // ascension. With an ayanamsa of 24° and an obliquity of 23.4° the result is about 22.2°.
    const auto raOfAyanamsa = [&](double t) {
        const double a = sidereal.GetAyanamsa(t) / 57.29577951308232;
        const double eps = sidereal.GetTrueObliquity(t) / 57.29577951308232;
        return ZodiacMath::Norm360(std::atan2(std::cos(eps) * std::sin(a), std::cos(a)) * 57.29577951308232);
    };
    const double anchor = raOfAyanamsa(jd);
    // The two samples are one day apart, so their difference is already a rate per day. Norm360
    // turns a small negative difference into one just under 360, such as -0.01 into 359.99, and
    // the next line brings it back.
    double rate = ZodiacMath::Norm360(raOfAyanamsa(jd + 0.5) - raOfAyanamsa(jd - 0.5));
    if (rate > 180) rate -= 360;
    EXPECT_DOUBLE_EQ(mars.Longitude, ZodiacMath::Norm360(tropical[0] - anchor));
    EXPECT_DOUBLE_EQ(mars.LongitudeSpeed, tropical[3] - rate);
    // The shift runs along the equator, so the declination stays the tropical one.
    EXPECT_EQ(mars.Latitude, tropical[1]);
    EXPECT_NEAR(anchor, 22.5, 1.0);  // the ayanamsa near 24° seen on the equator
}

TEST(Ephemeris, CardinalPointsComeFromEqualHouses) {
    const double jd = JulDayUtc(2000, 1, 1);
    Ephemeris ecliptic = EphemerisFactory::Build(Z::Tropical, O::Geocentric, P::Ecliptic);
    double cusps[14], angles[10], cuspSpeeds[14], angleSpeeds[10];
    char error[256] = {};
    // 'A' asks for equal houses. In the angles the library puts the Ascendant at 0, the Medium
    // Coeli at 1 and the Vertex at 3.
    ASSERT_GE(Compute::swe_houses_ex2_ptr(jd, F::SwissEphemeris, kNewYork.Latitude, kNewYork.Longitude, 'A', cusps,
                                          angles, cuspSpeeds, angleSpeeds, error),
              0);
    const BodyPosition asc = ecliptic.GetBodyPos(1000, jd, kNewYork);
    EXPECT_EQ(asc.Longitude, angles[0]);
    EXPECT_EQ(asc.LongitudeSpeed, angleSpeeds[0]);
    EXPECT_EQ(asc.Latitude, 0);
    EXPECT_EQ(asc.Distance, 0);
    EXPECT_EQ(ecliptic.GetBodyPos(1001, jd, kNewYork).Longitude, angles[1]);
    // The opposite point is half a circle away, and fmod brings it back below 360: 190 gives 370
    // and then 10. A constant offset does not change the speed, so the speed is that of the
    // Ascendant.
    EXPECT_EQ(ecliptic.GetBodyPos(1002, jd, kNewYork).Longitude, std::fmod(angles[0] + 180, 360));
    EXPECT_EQ(ecliptic.GetBodyPos(1002, jd, kNewYork).LongitudeSpeed, angleSpeeds[0]);
    EXPECT_EQ(ecliptic.GetBodyPos(1003, jd, kNewYork).Longitude, std::fmod(angles[1] + 180, 360));
    EXPECT_EQ(ecliptic.GetBodyPos(1004, jd, kNewYork).Longitude, angles[3]);
    // Metric 0 is the longitude, which must match the one in the full position.
    EXPECT_EQ(ecliptic.GetBodyMetric(1001, 0, jd, kNewYork), angles[1]);

    Ephemeris equatorial = EphemerisFactory::Build(Z::Tropical, O::Geocentric, P::Equatorial);
    const BodyPosition ascEq = equatorial.GetBodyPos(1000, jd, kNewYork);
    const double eps = equatorial.GetTrueObliquity(jd);
    const double rad = 57.29577951308232;
    EXPECT_EQ(ascEq.Distance, 0);
    // In the equatorial frame the latitude field holds the declination. For a point on the
    // ecliptic that is asin(sin λ · sin ε), so a longitude of 90° gives the obliquity itself.
    EXPECT_DOUBLE_EQ(ascEq.Latitude, std::asin(std::sin(angles[0] / rad) * std::sin(eps / rad)) * rad);
    EXPECT_DOUBLE_EQ(ascEq.Longitude, FrameTransforms::EclipticToRightAscension(angles[0], eps));
    EXPECT_DOUBLE_EQ(ascEq.LongitudeSpeed,
                     FrameTransforms::EclipticRateToRightAscensionRate(angles[0], eps, angleSpeeds[0]));
}

TEST(Ephemeris, TenetIsTheWeightedBarycentreSeenFromTheOrigin) {
    const double jd = JulDayUtc(2020, 12, 21);
    const int flags = F::SwissEphemeris | F::Barycentric | F::Rectangular | F::Speed;
    // The weights add up to 1, so the weighted sum is already a position in astronomical units and
    // needs no division.
    const std::pair<int, double> weights[] = {{2, 0.00012372056792348357}, {3, 0.0018242524189006648},
                                              {14, 0.0022658835928930925}, {4, 0.00024050393033755665},
                                              {5, 0.7115590355541968},     {6, 0.21305640477614193},
                                              {7, 0.03253949191886028},    {8, 0.0383907072407462}};
    // The third coordinate is left out because the longitude depends only on x and y in the
    // ecliptic plane.
    double x = 0, y = 0;
    for (const auto& [body, weight] : weights) {
        const auto v = DirectCalc(jd, body, flags);
        x += weight * v[0];
        y += weight * v[1];
    }
    // The sum is measured from the barycentre of the solar system. Subtracting the Sun (0) or the
    // Earth (14) turns it into the direction seen from that body.
    for (const auto& [origin, center] : {std::pair{O::Heliocentric, 0}, std::pair{O::Geocentric, 14}}) {
        const auto c = DirectCalc(jd, center, flags);
        const double expected = ZodiacMath::Norm360(std::atan2(y - c[1], x - c[0]) * 57.29577951308232);
        Ephemeris e = EphemerisFactory::Build(Z::Tropical, origin, P::Ecliptic);
        const BodyPosition tenet = e.GetBodyPos(55, jd, kNewYork);
        EXPECT_NEAR(tenet.Longitude, expected, 1e-9);
        EXPECT_EQ(tenet.BodyNbr, 55);
    }
    // Seen from New York the observer's offset from the Earth's centre
    // (about 4e-5 AU) shifts the direction slightly.
    Ephemeris geo = EphemerisFactory::Build(Z::Tropical, O::Geocentric, P::Ecliptic);
    Ephemeris topo = EphemerisFactory::Build(Z::Tropical, O::Topocentric, P::Ecliptic);
    topo.SetTopocentricLocation(kNewYork);
    const double shift = std::abs(topo.GetBodyPos(55, jd, kNewYork).Longitude - geo.GetBodyPos(55, jd, kNewYork).Longitude);
    EXPECT_GT(shift, 0);
    // At a distance of 4 AU, for example, an offset of 4e-5 AU is an angle of about 0.0006°, well
    // inside this limit.
    EXPECT_LT(shift, 0.01);
}

TEST(Ephemeris, RangeErrorsNameTheCoveredDates) {
    Ephemeris e = EphemerisFactory::Build(Z::Tropical, O::Geocentric, P::Ecliptic);
    try {
        e.GetBodyPos(15, 1900000.5, kNewYork);  // year 489
        FAIL() << "Chiron before 675 must fail";
    } catch (const EphemerisRangeException& error) {
        EXPECT_STREQ(error.what(), "Chiron's ephemeris begins on Jan 4, 675.");
    }
    // TryDescribe needs no calculation: it gives a text when the date lies outside the body's
    // range, here just before the start and just after the end, and nothing otherwise.
    EXPECT_EQ(EphemerisRange::TryDescribe(15, 1967601.0), "Chiron's ephemeris begins on Jan 4, 675.");
    EXPECT_EQ(EphemerisRange::TryDescribe(15, 3419438.0), "Chiron's ephemeris ends on Jan 1, 4650.");
    EXPECT_EQ(EphemerisRange::TryDescribe(16, 600000.0), "Pholus's ephemeris begins on Dec 8, 2960 BCE.");
    EXPECT_FALSE(EphemerisRange::TryDescribe(15, 2451545.0));
    // Body 2 has no range to report, not even for day 0.
    EXPECT_FALSE(EphemerisRange::TryDescribe(2, 0));

    // Any other failure carries the library's own text.
    try {
        e.GetBodyPos(30000, 2451545.0, kNewYork);
        // Handlers are tried in order, so a range error is caught by the first one and fails the
        // test before the general handler could accept it.
        FAIL() << "an unknown body must fail";
    } catch (const EphemerisRangeException&) {
        FAIL() << "not a range error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()), "");
    }
    // ErrDesc is static, so a text left behind by this failure could be taken for the result of a
    // later call.
    EXPECT_STREQ(Ephemeris::ErrDesc(), "") << "the buffer is cleared once read";
}

namespace {

// The time Mercury's longitude speed crosses zero near `jd`, by bisection on
// the library's own speed.
double MercuryStation(double from, double to) {
    // The speed must have opposite signs at the two ends, otherwise the search runs to one end and
    // returns no station.
    const int flags = F::SwissEphemeris | F::Speed;
    double speedFrom = DirectCalc(from, 2, flags)[3];
    // Each pass keeps the half in which the sign changes. From four days, about 33 halvings reach
    // the spacing of doubles at this size, and the remaining passes change nothing of note.
    for (int i = 0; i < 60; ++i) {
        const double mid = (from + to) / 2;
        const double speedMid = DirectCalc(mid, 2, flags)[3];
        if ((speedMid > 0) == (speedFrom > 0)) {
            from = mid;
            speedFrom = speedMid;
        } else {
            to = mid;
        }
    }
    return (from + to) / 2;
}

}  // namespace

TEST(Ephemeris, NearAStationTheRateIsACentralDifference) {
    // Mercury turned retrograde on 2024-04-01.
    const double station = MercuryStation(JulDayUtc(2024, 3, 30), JulDayUtc(2024, 4, 3));
    Ephemeris e = EphemerisFactory::Build(Z::Tropical, O::Geocentric, P::Ecliptic);
    const BodyPosition p = e.GetBodyPos(2, station, kNewYork);
    // An assertion, because the next line reads the optional and must not run when it is empty.
    ASSERT_TRUE(p.MotionOverride);
    EXPECT_EQ(*p.MotionOverride, MotionState::Stationary);
    // h is 1/256 day, about 5.6 minutes. Binary floating point holds it exactly, so both sample
    // times are exact and lie symmetrically around the station.
    const double h = 0.00390625;
    const double expectedRate =
        ZodiacMath::Travel(DirectCalc(station - h, 2, 258)[0], DirectCalc(station + h, 2, 258)[0]) / (2 * h);
    EXPECT_DOUBLE_EQ(p.LongitudeSpeed, expectedRate);

    // Hours away the speed is still tiny but the station is far: motion is decided by the rate.
    const BodyPosition before = e.GetBodyPos(2, station - 0.02, kNewYork);
    // Whether an override is set 0.02 day before the station is left open. If there is one, it has
    // to agree with the Direct that Motion() reports.
    if (before.MotionOverride) {
        EXPECT_EQ(*before.MotionOverride, MotionState::Direct);
    }
    EXPECT_EQ(before.Motion(), MotionState::Direct);
    const BodyPosition after = e.GetBodyPos(2, station + 0.02, kNewYork);
    EXPECT_EQ(after.Motion(), MotionState::Retrograde);
}

TEST(Ephemeris, OnTheSolarDiskSpeedsComeWithoutLightDeflection) {
    // Transit of Mercury, 2019-11-11 around 15:20 UT.
    const double transit = JulDayUtc(2019, 11, 11, 15, 20);
    Ephemeris e = EphemerisFactory::Build(Z::Tropical, O::Geocentric, P::Ecliptic);
    const BodyPosition p = e.GetBodyPos(2, transit, kNewYork);
    const auto deflected = DirectCalc(transit, 2, 258);
    // The same call with the bending of light by the Sun switched off. Only the speeds are taken
    // from it, while the longitude still has to be the deflected one.
    const auto undeflected = DirectCalc(transit, 2, 258 | F::NoGravitationalDeflection);
    EXPECT_EQ(p.Longitude, deflected[0]);
    EXPECT_EQ(p.LongitudeSpeed, undeflected[3]);
    EXPECT_EQ(p.DistanceSpeed, undeflected[5]);
    EXPECT_FALSE(p.MotionOverride);

    // As a run's step computes them, the Sun first: its place serves the test
    // of the bodies after it, and Mercury on the disk still moves undeflected.
    Ephemeris stepping = EphemerisFactory::Build(Z::Tropical, O::Geocentric, P::Ecliptic);
    // The order matters: the Sun has to be calculated for the same moment before the body that is
    // tested against its disk.
    stepping.GetBodyPos(0, transit, kNewYork);
    EXPECT_EQ(stepping.GetBodyPos(2, transit, kNewYork).LongitudeSpeed, undeflected[3]);

    // A month later Mercury is far from the Sun and keeps the library's speeds.
    const double later = transit + 30;
    EXPECT_EQ(e.GetBodyPos(2, later, kNewYork).LongitudeSpeed, DirectCalc(later, 2, 258)[3]);
    // The Sun is calculated again for the new date. If its place at the transit were still in use,
    // the test against the disk would rest on the wrong moment.
    stepping.GetBodyPos(0, later, kNewYork);
    EXPECT_EQ(stepping.GetBodyPos(2, later, kNewYork).LongitudeSpeed, DirectCalc(later, 2, 258)[3]);

    // Heliocentric positions are never tested against the disk.
    Ephemeris helio = EphemerisFactory::Build(Z::Tropical, O::Heliocentric, P::Ecliptic);
    // 266 is 258 plus 8 for heliocentric, with the deflection left on.
    EXPECT_EQ(helio.GetBodyPos(2, transit, kNewYork).LongitudeSpeed, DirectCalc(transit, 2, 266)[3]);
}

// Beyond the last data file the library fails with its own text, which names
// the folder it searched; a user reads the body, the date and the file.
TEST(Ephemeris, ACalculationFailureIsDescribedInPlainWords) {
    Ephemeris e = EphemerisFactory::Build(Z::Tropical, O::Geocentric, P::Ecliptic);
    // 1650 mean years are 602650.125 days, while the calendar has 602651 from 2000-01-01 to
    // 3650-01-01. The moment therefore falls 21 hours short of noon on that day, at 15:00 on
    // 3649-12-31, the date expected in the message.
    const double year3650 = 2451545.0 + 1650 * 365.2425;
    try {
        e.GetBodyPos(1, year3650, kNewYork);
        FAIL() << "the Moon in 3650 has no data file";
    } catch (const EphemerisCalculationException& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("The position of Moon on 3649-12-31 could not be calculated"), std::string::npos) << message;
        EXPECT_NE(message.find("the data file sepl_36.se1 is missing"), std::string::npos) << message;
        // The date is written with hyphens, so a slash could only come from a path in the
        // library's text.
        EXPECT_EQ(message.find('/'), std::string::npos) << "no folder path: " << message;
    }
    // The library's text quotes both the file and the folder, and only the file name may be taken.
    // A text that names no file gives an empty result.
    EXPECT_EQ(MissingDataFileIn("SwissEph file 'sepl_36.se1' not found in PATH '/opt/x/'"), "sepl_36.se1");
    EXPECT_EQ(MissingDataFileIn("illegal planet number 30000."), "");
    // A body without a known name is given by its number. As no file is named, the message sends
    // the user to the log and leaves out the library's own wording.
    EXPECT_EQ(DescribeCalculationFailure(30000, 2451545.0, "illegal planet number 30000."),
              "The position of body 30000 on 2000-01-01 could not be calculated. The details are in the log file.");
}
