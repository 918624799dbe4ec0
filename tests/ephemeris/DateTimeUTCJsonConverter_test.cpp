/*
 * Holds the JSON form of DateTimeUTC to its text form: a value is written as one quoted string
 * with milliseconds and read back from it. Strings and null that give no date-time must surface as
 * a JsonReadException that quotes the text and carries the parsing failure nested inside, and
 * ExpectUnparsable checks both layers. A JSON number never gets that far and fails with the JSON
 * library's type_error.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <exception>
#include <string>

#include "ephemeris/DateTimeExceptions.h"
#include "ephemeris/DateTimeUTCJsonConverter.h"
#include "ephemeris/JsonReadException.h"

using namespace Ulzo::EphemerisEngine;

namespace {

// The converter's message and the parsing failure nested in it.
template <class Inner>
void ExpectUnparsable(const nlohmann::json& json, const std::string& message) {
    try {
        json.get<DateTimeUTC>();
        ADD_FAILURE() << "accepted " << json.dump();
    } catch (const JsonReadException& e) {
        EXPECT_EQ(e.what(), message);
        // rethrow_if_nested returns quietly when nothing is nested, so a converter that dropped
        // the cause fails here too.
        EXPECT_THROW(std::rethrow_if_nested(e), Inner) << json.dump();
    }
}

}  // namespace

TEST(DateTimeUTCJsonConverterTest, WritesTheTextFormAndReadsItBack) {
    const DateTimeUTC value(2024, 3, 10, 7, 30, 5.25);
    const nlohmann::json json = value;
    EXPECT_EQ(json.dump(), R"("2024-03-10T07:30:05.250")");
    const DateTimeUTC back = json.get<DateTimeUTC>();
    EXPECT_EQ(back, value);
    // Equality looks at the Julian day alone, so the seconds field needs its own check.
    EXPECT_EQ(back.Seconds(), 5.25);
}

TEST(DateTimeUTCJsonConverterTest, SecondsFinerThanMillisecondsDoNotSurvive) {
    const DateTimeUTC value(2024, 3, 10, 7, 30, 5.2509);
    const DateTimeUTC back = nlohmann::json(value).get<DateTimeUTC>();
    EXPECT_EQ(back.Seconds(), 5.25);
    EXPECT_EQ(back.JulianDayNbr(), DateTimeUTC(2024, 3, 10, 7, 30, 5.25).JulianDayNbr());
    EXPECT_FALSE(back == value);
}

TEST(DateTimeUTCJsonConverterTest, TextsThatAreNoDateTimeFailWithTheParseMessage) {
    ExpectUnparsable<ArgumentOutOfRangeException>("2024-03-10",
                                                  R"(Could not parse "2024-03-10" as a DateTimeUTC timestamp.)");
    // JSON null is read as an empty text, hence the empty quotes in the message.
    ExpectUnparsable<ArgumentOutOfRangeException>(nullptr, R"(Could not parse "" as a DateTimeUTC timestamp.)");
    ExpectUnparsable<FormatException>("2024-xx-10T07:30:05.250",
                                      R"(Could not parse "2024-xx-10T07:30:05.250" as a DateTimeUTC timestamp.)");
    ExpectUnparsable<ArgumentOutOfRangeException>(
        "2024-02-30T07:30:05.250", R"(Could not parse "2024-02-30T07:30:05.250" as a DateTimeUTC timestamp.)");
    ExpectUnparsable<ArgumentOutOfRangeException>(
        "2024-03-05T00:00:-9e299", R"(Could not parse "2024-03-05T00:00:-9e299" as a DateTimeUTC timestamp.)");
    // 60 lies below the limit of 61, so the library is the one to refuse it.
    ExpectUnparsable<SwissEphemerisTimeException>(
        "2024-03-05T00:00:60.000", R"(Could not parse "2024-03-05T00:00:60.000" as a DateTimeUTC timestamp.)");
    // Not a string at all: the JSON library's own error.
    EXPECT_THROW(nlohmann::json(2024).get<DateTimeUTC>(), nlohmann::json::type_error);
}
