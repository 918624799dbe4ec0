/*
 * Checks how a Body is written to JSON and read back. Writing gives four members in a fixed order;
 * reading lets the number settle the type and the retrograde flag, whatever the text says about
 * them. Malformed numbers and malformed shapes fail with different exceptions, so a caller has to
 * be ready for both.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "ephemeris/EphemerisBodies.h"
#include "ephemeris/BodyJsonConverter.h"
#include "ephemeris/JsonReadException.h"

using namespace Ulzo::EphemerisEngine;

TEST(BodyJsonConverterTest, WritesTheFourMembersInOrder) {
    // Only ordered_json keeps the order of insertion; the plain json type sorts its keys and could
    // not show it.
    const nlohmann::ordered_json json = GeoEphemerisBodies().GetBody(2);
    EXPECT_EQ(json.dump(), R"({"Nbr":2,"Name":"Mercury","ShortName":"Mer","BodyType":1})");
    const nlohmann::json unordered = GeoEphemerisBodies().GetBody(1001);
    EXPECT_EQ(unordered.get<Body>().Name(), "Medium Coeli");
}

TEST(BodyJsonConverterTest, TheNumberDecidesTypeAndRetrogradeFlag) {
    // A missing Nbr reads as 0, so {"BodyType":5} is still a planet. The written type serves only
    // as a fallback: it is ignored for 2 but makes 21 an asteroid. A null name becomes empty, a
    // repeated member takes its last value, and GoesRetrograde in the text has no effect.
    const struct {
        const char* json;
        int32_t nbr;
        const char* name;
        BodyType type;
        bool goesRetrograde;
    } cases[] = {
        {R"({"Nbr":0})", 0, "", BodyType::Planet, false},
        {R"({"BodyType":5})", 0, "", BodyType::Planet, false},
        {R"({"Nbr":21,"BodyType":5})", 21, "", BodyType::Asteroid, false},
        {R"({"Nbr":2,"BodyType":7,"Name":"Mercury"})", 2, "Mercury", BodyType::Planet, true},
        {R"({"Nbr":1,"GoesRetrograde":true,"Extra":{"a":[1,2]}})", 1, "", BodyType::Planet, false},
        {R"({"Nbr":1,"Name":null,"ShortName":null})", 1, "", BodyType::Planet, false},
        {R"({"Nbr":1,"Name":"First","Name":"Last"})", 1, "Last", BodyType::Planet, false},
        {R"({"Nbr":-2147483648,"BodyType":-1})", -2147483648, "", BodyType::Undefined, false},
    };
    for (const auto& c : cases) {
        const Body body = nlohmann::json::parse(c.json).get<Body>();
        EXPECT_EQ(body.Nbr(), c.nbr) << c.json;
        EXPECT_EQ(body.Name(), c.name) << c.json;
        EXPECT_EQ(body.Type(), c.type) << c.json;
        EXPECT_EQ(body.GoesRetrograde(), c.goesRetrograde) << c.json;
    }
    // A heliocentric body read back carries its number's flag, not the table's.
    const nlohmann::json helioMercury = HelioEphemerisBodies().GetBody(2);
    EXPECT_TRUE(helioMercury.get<Body>().GoesRetrograde());
}

TEST(BodyJsonConverterTest, ListsOfBodiesRoundTrip) {
    const std::vector<Body> bodies = GeoEphemerisBodies().Bodies();
    const nlohmann::ordered_json json = bodies;
    // Going through text and back tests the parser's view of the list, not just the objects in
    // memory.
    const auto back = nlohmann::ordered_json::parse(json.dump()).get<std::vector<Body>>();
    ASSERT_EQ(back.size(), bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i) {
        // Equality looks at the number alone, so the short name and the type need checks of their
        // own.
        EXPECT_EQ(back[i], bodies[i]);
        EXPECT_EQ(back[i].ShortName(), bodies[i].ShortName());
        EXPECT_EQ(back[i].Type(), bodies[i].Type());
    }
}

TEST(BodyJsonConverterTest, NumbersMustBe32BitIntegers) {
    // 2.0 is refused although it is whole, and the two long Nbr values lie one step outside the
    // 32-bit range. 4294967297 is 2^32 + 1: cut to 32 bits it would pass as type 1. BodyType is
    // checked even where the number would decide the type.
    for (const char* json : {R"({"Nbr":"2"})", R"({"Nbr":2.5})", R"({"Nbr":2.0})", R"({"Nbr":2147483648})",
                             R"({"Nbr":-2147483649})", R"({"Nbr":true})", R"({"Nbr":null})", R"({"BodyType":1.5})",
                             R"({"BodyType":4294967297})"})
        EXPECT_THROW(nlohmann::json::parse(json).get<Body>(), JsonReadException) << json;
    // A wrong JSON shape, or a name that is not text, raises the JSON library's own type_error.
    for (const char* json : {R"([])", R"("Mercury")", R"({"Nbr":2,"Name":5})"})
        EXPECT_THROW(nlohmann::json::parse(json).get<Body>(), nlohmann::json::type_error) << json;
}
