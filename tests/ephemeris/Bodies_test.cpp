/*
 * Checks the small value types that the ephemeris code is built on: how a body number gives a type
 * and a retrograde flag, when two bodies are equal, how speed becomes a motion state, what texts
 * the enums show and how locations sort. The cases lean on the edges of number ranges and
 * thresholds, where a change would show first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "ephemeris/Location.h"

using namespace Ulzo::EphemerisEngine;

TEST(BodyTypeResolver, ResolvesNumbersAndFallsBackForUnknownOnes) {
    // The fallback counts only for a number that resolves to nothing itself: 21 and -1 return what
    // was passed in, while 20 is an asteroid although the fallback is Undefined.
    const struct {
        int Nbr;
        BodyType Fallback;
        BodyType Expected;
    } cases[] = {
        {0, BodyType::Undefined, BodyType::Planet},        {14, BodyType::Undefined, BodyType::Planet},
        {10, BodyType::Undefined, BodyType::MeanLunarAxis}, {13, BodyType::Undefined, BodyType::LunarAxis},
        {16, BodyType::Undefined, BodyType::Centaur},      {20, BodyType::Undefined, BodyType::Asteroid},
        {21, BodyType::Asteroid, BodyType::Asteroid},      {47, BodyType::Undefined, BodyType::Uranian},
        {55, BodyType::Undefined, BodyType::Barycenter},   {1003, BodyType::Undefined, BodyType::DiurnalAngle},
        {1004, BodyType::Undefined, BodyType::Undefined},  {-1, BodyType::Planet, BodyType::Planet},
    };
    for (const auto& c : cases) EXPECT_EQ(BodyTypeResolver::Resolve(c.Nbr, c.Fallback), c.Expected) << c.Nbr;
}

TEST(BodyTypeResolver, GoesRetrogradeOnlyForBodiesThatCan) {
    // The two lists meet at the range edges: 40 and 47 can go retrograde, 39 and 48 cannot, and 10
    // to 14 form a gap between 9 and 15.
    for (int nbr : {2, 9, 15, 20, 40, 47, 55}) EXPECT_TRUE(BodyTypeResolver::GoesRetrograde(nbr)) << nbr;
    for (int nbr : {0, 1, 10, 11, 12, 13, 14, 21, 39, 48, 1000, -1}) {
        EXPECT_FALSE(BodyTypeResolver::GoesRetrograde(nbr)) << nbr;
    }
}

TEST(Body, IsTheSameBodyWhenTheNumbersMatch) {
    // Only the number makes the identity. The hash has to follow it, because equal keys with
    // different hashes would be lost in an unordered container.
    const Body mercury(2, "Mercury", "Mer", BodyType::Planet, true);
    const Body other(2, "Something", "X", BodyType::Asteroid, false);
    EXPECT_EQ(mercury, other);
    EXPECT_EQ(std::hash<Body>{}(mercury), std::hash<Body>{}(other));
    EXPECT_NE(mercury, Body(3, "Mercury", "Mer", BodyType::Planet, true));
}

TEST(BodyPosition, MotionFollowsSpeedUnlessOverridden) {
    BodyPosition p;
    // A band around zero counts as standing still, in both directions; a speed of exactly zero is
    // not needed.
    p.LongitudeSpeed = 0.00005;
    EXPECT_EQ(p.Motion(), MotionState::Stationary);
    p.LongitudeSpeed = -0.00005;
    EXPECT_EQ(p.Motion(), MotionState::Stationary);
    p.LongitudeSpeed = -1;
    EXPECT_EQ(p.Motion(), MotionState::Retrograde);
    // The speed is still -1 here, so the override alone turns Retrograde into Stationary.
    p.MotionOverride = MotionState::Stationary;
    EXPECT_EQ(p.Motion(), MotionState::Stationary);
}

TEST(StudyEnums, DescriptionsAreTheDisplayTexts) {
    EXPECT_EQ(Description(EphemerisMetric::SignPosition), "Sign Position");
    EXPECT_EQ(Description(CoordinateOrigin::Heliocentric), "Heliocentric");
    EXPECT_EQ(Description(TimeUnit::Years), "Years");
    // A value without a text gives an empty string instead of an exception.
    EXPECT_EQ(Description(static_cast<TimeUnit>(6)), "");
    EXPECT_FALSE(IsDefined(static_cast<BodyType>(2)));  // the gap stays free
    EXPECT_TRUE(IsDefined(BodyType::Undefined));
}

TEST(Location, ComparesNamesOrdinallyAndCopiesIndependently) {
    const Location zurich("Zurich", "Europe/Zurich", 47.37, 8.54, 1339);
    const Location athens("athens", "Europe/Athens", 37.98, 23.73, 230);
    // Byte order puts the capital Z (90) before the small a (97), where an alphabetical sort would
    // put Athens first. In the next check a name that is the start of another sorts before it.
    EXPECT_LT(zurich.CompareTo(athens), 0);
    EXPECT_LT(Location("New", "", 0, 0, 0).CompareTo(Location("New York", "", 0, 0, 0)), 0);

    Location copy(zurich);
    copy.Name = "Bern";
    EXPECT_EQ(zurich.Name, "Zurich");
    // The height is held in feet: 1000 * 0.3048 = 304.8.
    EXPECT_DOUBLE_EQ(Location("", "", 0, 0, 1000).HeightInMetres(), 304.8);
}
