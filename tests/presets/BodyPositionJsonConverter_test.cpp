/*
 * Converts body positions to JSON and back and checks both directions. Writing has a fixed order
 * of members, while reading accepts any order and leaves absent members at zero, but refuses
 * values of the wrong kind.
 */
#include "presets/BodyPositionJsonConverter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/Exceptions.h"

using nlohmann::json;
using nlohmann::ordered_json;
using Ulzo::EphemerisEngine::BodyPosition;
using Ulzo::EphemerisEngine::MotionState;

TEST(BodyPositionJsonConverterTest, WritesTheFixedMembersInOrderAndReadsThemBackBitForBit) {
    const BodyPosition position{2, 123.456789012345678, -1.5e-9, 0.987654321, -0.25, 1e-300, 12345.678,
                                MotionState::Stationary};
    // ordered_json keeps the order in which members are added, where plain json would sort them by
    // name.
    const ordered_json written = position;
    EXPECT_EQ(written.dump(), R"({"BodyNbr":2,"Longitude":123.45678901234568,"Latitude":-1.5e-09,"Distance":0.987654321,)"
                              R"("LongitudeSpeed":-0.25,"LatitudeSpeed":1e-300,"DistanceSpeed":12345.678})");

    const auto back = ordered_json::parse(written.dump()).get<BodyPosition>();
    EXPECT_EQ(back.BodyNbr, 2);
    // Compared without a tolerance, because the digits written are enough to restore the same
    // double: 123.456789012345678 becomes 123.45678901234568 and reads back equal.
    for (const auto member : {&BodyPosition::Longitude, &BodyPosition::Latitude, &BodyPosition::Distance,
                              &BodyPosition::LongitudeSpeed, &BodyPosition::LatitudeSpeed, &BodyPosition::DistanceSpeed})
        EXPECT_EQ(back.*member, position.*member);
    EXPECT_FALSE(back.MotionOverride) << "the motion follows the longitude speed";
    // The Stationary override is not written, so after reading the speed of -0.25 decides and
    // gives Retrograde.
    EXPECT_EQ(back.Motion(), MotionState::Retrograde);
}

TEST(BodyPositionJsonConverterTest, ReadsMembersInAnyOrderSkippingUnknownOnes) {
    const auto onlyNumber = json::parse(R"({"BodyNbr":3})").get<BodyPosition>();
    EXPECT_EQ(onlyNumber.BodyNbr, 3);
    EXPECT_EQ(onlyNumber.Longitude, 0);
    EXPECT_EQ(onlyNumber.DistanceSpeed, 0);

    const auto mixed = ordered_json::parse(
        R"({"Distance":1,"bodynbr":9,"Extra":{"a":[1,{"b":null}]},"Longitude":10,"Longitude":20,"More":[[]]})")
                           .get<BodyPosition>();
    EXPECT_EQ(mixed.BodyNbr, 0) << "names are matched exactly";
    EXPECT_EQ(mixed.Longitude, 20) << "the last of a repeated member counts";
    EXPECT_EQ(mixed.Distance, 1);
}

TEST(BodyPositionJsonConverterTest, RefusesValuesOfTheWrongKind) {
    // 4294967296 is 2 to the power of 32, so a plain cast to a 32-bit integer would quietly turn
    // it into 0.
    for (const char* text : {R"({"BodyNbr":"2"})", R"({"BodyNbr":2.5})", R"({"BodyNbr":4294967296})",
                             R"({"Longitude":"1"})", R"({"Latitude":null})", R"([1])"})
        EXPECT_THROW(json::parse(text).get<BodyPosition>(), json::exception) << text;

    const auto writeWith = [](double distanceSpeed) {
        ordered_json out = BodyPosition{1, 0, 0, 0, 0, 0, distanceSpeed, std::nullopt};
    };
    // JSON has no form for NaN or infinity. The library would write null for them, and null is
    // refused when a position is read.
    EXPECT_THROW(writeWith(NAN), Ulzo::Core::ArgumentException);
    EXPECT_THROW(writeWith(INFINITY), Ulzo::Core::ArgumentException);
}
