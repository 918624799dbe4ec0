/*
 * Pins the text forms of dates and time spans in JSON, in both directions. Accepted forms are
 * compared value by value, and malformed ones must throw, whatever the exception type.
 */
#include "workspace_models/JsonValueForms.h"

#include <gtest/gtest.h>

using namespace Ulzo::EphemerisEngine;
using Ulzo::WorkspaceModels::JsonValueForms;

namespace {

TEST(JsonValueFormsTest, DateTimesWriteAFractionOnlyWhenPresentAndReadTheIsoForms) {
    EXPECT_EQ(JsonValueForms::FormatDateTime(MakeLocalDateTime(2024, 3, 5)), "2024-03-05T00:00:00");
    // One tick is 100 nanoseconds, hence the 1 in the seventh decimal place.
    EXPECT_EQ(JsonValueForms::FormatDateTime(MakeLocalDateTime(1, 1, 1, 23, 59, 59) + Ticks(1)),
              "0001-01-01T23:59:59.0000001");
    const struct {
        const char* Text;
        LocalDateTime Expected;
    } reads[]{
        {"2024-03-05T14:07:09.25", MakeLocalDateTime(2024, 3, 5, 14, 7, 9.25)},
        {"2024-03-05T14:07", MakeLocalDateTime(2024, 3, 5, 14, 7)},
        {"2024-03-05", MakeLocalDateTime(2024, 3, 5)},
        {"2024-03-05T14:07:09Z", MakeLocalDateTime(2024, 3, 5, 14, 7, 9)},
        {"2024-03-05T14:07:09+05:30", MakeLocalDateTime(2024, 3, 5, 14, 7, 9)},
    };
    // A zone suffix is accepted but not applied: 14:07:09+05:30 stays 14:07:09.
    for (const auto& read : reads) EXPECT_EQ(JsonValueForms::ParseDateTime(read.Text, "D"), read.Expected) << read.Text;
    // Among these, the eight-digit fraction is one digit finer than a tick can hold, and 30
    // February has the right shape but is no date.
    for (const char* bad : {"", "2024-3-5", "2024-02-30T00:00:00", "2024-03-05T24:00:00", "2024-03-05T00:00:00.12345678",
                            "2024-03-05 00:00:00", "2024-03-05T00:00:00+5"})
        EXPECT_ANY_THROW(JsonValueForms::ParseDateTime(bad, "D")) << bad;
}

TEST(JsonValueFormsTest, TimeSpansRoundTripTheirWrittenForm) {
    // Days stand before a dot and ticks fill seven decimals, giving 1.02:00:00.0000005.
    const Ticks oneDayAndABit = std::chrono::days(1) + std::chrono::hours(2) + Ticks(5);
    const struct {
        Ticks Value;
        const char* Text;
    } cases[]{
        {Ticks(0), "00:00:00"},
        {std::chrono::hours(9) + std::chrono::minutes(30), "09:30:00"},
        {oneDayAndABit, "1.02:00:00.0000005"},
        {-std::chrono::seconds(90), "-00:01:30"},
    };
    // A negative span carries one sign in front of the whole: -90 seconds is -00:01:30.
    for (const auto& c : cases) {
        EXPECT_EQ(JsonValueForms::FormatTimeSpan(c.Value), c.Text);
        EXPECT_EQ(JsonValueForms::ParseTimeSpan(c.Text, "T"), c.Value) << c.Text;
    }
    // Hours stop at 23, as a full day belongs in the day part.
    for (const char* bad : {"9:30:00", "09:30", "24:00:00", "00:60:00", "x0:00:00", "00:00:00.", "1.2.00:00:00"})
        EXPECT_ANY_THROW(JsonValueForms::ParseTimeSpan(bad, "T")) << bad;
}

}  // namespace
