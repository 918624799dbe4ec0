/*
 * Checks how DateTimeUTC is built, printed, parsed and compared. Civil fields first pass range
 * checks of the class, then the Swiss Ephemeris turns them into a UT1 Julian day, and that number
 * alone decides equality and hash. The failures follow the same path: ArgumentOutOfRangeException
 * for a field outside its range or a text that is too short, FormatException for a text that is no
 * number, and SwissEphemerisTimeException for a leap second the library does not know.
 * DateTimeLST, the local counterpart with a fixed offset, is covered for its conversion, text and
 * equality.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "ephemeris/DateBounds.h"
#include "ephemeris/DateTimeExceptions.h"
#include "ephemeris/DateTimeLST.h"
#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/Compute.h"

using namespace Ulzo::EphemerisEngine;

TEST(DateTimeUTCTest, TextFormCutsSecondsToMilliseconds) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "2024-01-01T12:00:00.000"},      {59.9999, "2024-01-01T12:00:59.999"},
        {12.345, "2024-01-01T12:00:12.345"}, {5.2509, "2024-01-01T12:00:05.250"},
        {0.0005, "2024-01-01T12:00:00.000"}, {7.1, "2024-01-01T12:00:07.100"},
    };
    // Seconds are cut and not rounded, so 59.9999 prints as 59.999 and cannot carry into 60. 7.1
    // is stored as a double slightly below 7.1 and must still print as 7.100, so cutting the exact
    // binary value would give 7.099.
    for (const auto& c : cases) EXPECT_EQ(DateTimeUTC(2024, 1, 1, 12, 0, c.seconds).ToString(), c.text) << c.seconds;
    EXPECT_EQ(DateBounds::Min().ToString(), "0001-01-01T00:00:00.000");
    EXPECT_EQ(DateBounds::Max().ToString(), "3500-01-01T00:00:00.000");
}

TEST(DateTimeUTCTest, JulianDayIsTheLibrarysUniversalTime) {
    double julianDays[2];
    char error[Compute::ErrorTextCapacity] = {};
    // The library fills two Julian days, terrestrial time at index 0 and UT1 at index 1. The 1
    // before the array selects the Gregorian calendar.
    ASSERT_GE(Compute::swe_utc_to_jd(2024, 3, 10, 7, 30, 5.25, 1, julianDays, error), 0);
    EXPECT_EQ(DateTimeUTC(2024, 3, 10, 7, 30, 5.25).JulianDayNbr(), julianDays[1]);
    // The tolerance of 1e-9 day is about 0.09 milliseconds.
    EXPECT_NEAR(DateBounds::Min().JulianDayNbr(), 1721425.5, 1e-9);
    EXPECT_NEAR(DateBounds::Max().JulianDayNbr(), 2999408.5, 1e-9);
}

TEST(DateTimeUTCTest, FieldsOutsideTheirRangesAreRefusedBeforeTheLibrarySeesThem) {
    const struct {
        int year, month, day, hour, minute;
        double seconds;
        const char* message;
    } cases[] = {
        {2024, 3, 5, 0, 0, -9e299, "The seconds of a date-time must be at least 0 and below 61, not -9e+299."},
        {2024, 3, 5, 0, 0, 61, "The seconds of a date-time must be at least 0 and below 61, not 61."},
        {2024, 3, 5, 0, 0, -0.001, "The seconds of a date-time must be at least 0 and below 61, not -0.001."},
        {2024, 3, 5, 0, 0, std::nan(""), "The seconds of a date-time must be at least 0 and below 61, not nan."},
        {2024, 2, 30, 0, 0, 0, "The day of a date-time must be from 1 to 29 in month 2 of 2024, not 30."},
        {2023, 4, 0, 0, 0, 0, "The day of a date-time must be from 1 to 30 in month 4 of 2023, not 0."},
        {2024, 13, 1, 0, 0, 0, "The month of a date-time must be from 1 to 12, not 13."},
        {2024, 1, 1, 24, 0, 0, "The hour of a date-time must be from 0 to 23, not 24."},
        {2024, 1, 1, 0, -1, 0, "The minute of a date-time must be from 0 to 59, not -1."},
        {100001, 1, 1, 0, 0, 0, "The year of a date-time must be from -100000 to 100000, not 100001."},
    };
    for (const auto& c : cases) {
        // Each case runs through both constructors. The fields are judged as given, before the
        // offset of 2 hours is applied, so the message must be the same.
        for (const bool local : {false, true}) {
            try {
                if (local) {
                    DateTimeUTC(c.year, c.month, c.day, c.hour, c.minute, c.seconds, 2.0);
                } else {
                    DateTimeUTC(c.year, c.month, c.day, c.hour, c.minute, c.seconds);
                }
                ADD_FAILURE() << "accepted: " << c.message;
            } catch (const ArgumentOutOfRangeException& e) {
                EXPECT_STREQ(e.what(), c.message);
            }
        }
    }
    // The offset is checked in its own right, since the fields here are all valid. NaN is among
    // the values because it fails every ordered comparison and would slip through a test written
    // as "below the minimum or above the maximum".
    for (const double offset : {std::nan(""), 24.5, -1e300})
        EXPECT_THROW(DateTimeUTC(2024, 1, 1, 0, 0, 0, offset), ArgumentOutOfRangeException) << offset;
    // The year limit itself is accepted, and so is February 29 in a leap year.
    EXPECT_EQ(DateTimeUTC(-100000, 1, 1, 0, 0, 0).Year(), -100000);
    EXPECT_EQ(DateTimeUTC(2024, 2, 29, 23, 59, 59.999).Day(), 29);
}

TEST(DateTimeUTCTest, OnlyLeapSecondsAreLeftForTheLibraryToJudge) {
    // 60 seconds is a leap second: the library knows where one was inserted.
    EXPECT_EQ(DateTimeUTC(2016, 12, 31, 23, 59, 60).ToString(), "2016-12-31T23:59:60.000");
    try {
        // 60 passes the field check, which refuses from 61 on, so this failure comes from the
        // library and has its own exception type.
        DateTimeUTC(2024, 1, 1, 0, 0, 60);
        FAIL() << "a leap second in the middle of a day was accepted";
    } catch (const SwissEphemerisTimeException& e) {
        EXPECT_NE(std::string(e.what()).find("invalid time"), std::string::npos) << e.what();
    }
}

TEST(DateTimeUTCTest, TheLibrarysErrorTextNeverOverrunsTheCallersBuffer) {
    // The library prints rejected seconds in full: over 300 characters here.
    struct {
        char text[Compute::ErrorTextCapacity];
        char guard[64];
    } error;
    std::memset(&error, 'G', sizeof error);
    std::strcpy(error.text, "earlier text");
    double julianDays[2] = {};
    EXPECT_LT(Compute::swe_utc_to_jd(2024, 3, 5, 0, 0, -9e299, 1, julianDays, error.text), 0);
    // The message is longer than the buffer, so it must be cut to fill all but the last byte,
    // which holds the terminator. The text put there before the call must be replaced, not
    // extended.
    EXPECT_EQ(std::strlen(error.text), static_cast<size_t>(Compute::ErrorTextCapacity - 1));
    EXPECT_EQ(std::string_view(error.text, 14), "invalid time: ");
    EXPECT_EQ(std::string(error.guard, sizeof error.guard), std::string(sizeof error.guard, 'G'));
}

TEST(DateTimeUTCTest, EqualityAndHashFollowTheJulianDayAlone) {
    const DateTimeUTC fromFields(2024, 3, 10, 7, 30, 0);
    const DateTimeUTC fromNumber(fromFields.JulianDayNbr());
    EXPECT_EQ(fromNumber, fromFields);
    EXPECT_EQ(std::hash<DateTimeUTC>{}(fromNumber), std::hash<DateTimeUTC>{}(fromFields));
    EXPECT_EQ(fromNumber.JulianDayNbr(), fromFields.JulianDayNbr());
    // One millisecond is about 1.16e-8 day, some 25 steps of a double at this size, so the two
    // Julian days stay distinct.
    EXPECT_FALSE(DateTimeUTC(2024, 3, 10, 7, 30, 0.001) == fromFields);

    const DateTimeUTC notANumber(std::nan(""));
    // NaN is unequal even to itself under the usual comparison, so equality has to treat two NaNs
    // as the same value. The hash must agree even where their payload bits differ, or equal keys
    // would land in different buckets.
    EXPECT_EQ(notANumber, DateTimeUTC(std::nan("1")));
    EXPECT_EQ(std::hash<DateTimeUTC>{}(notANumber), std::hash<DateTimeUTC>{}(DateTimeUTC(std::nan("1"))));
}

TEST(DateTimeUTCTest, JulianDayConstructorFillsTheFieldsFromTheLibrary) {
    // Julian days begin at noon, so midnight is at .5 and .8125 lies 0.3125 day, or 7.5 hours,
    // after it.
    const DateTimeUTC value(2460379.8125);  // 2024-03-10 07:30 UT1
    EXPECT_EQ(value.JulianDayNbr(), 2460379.8125);
    EXPECT_EQ(value.Year(), 2024);
    EXPECT_EQ(value.Month(), 3);
    EXPECT_EQ(value.Day(), 10);
    EXPECT_EQ(value.Hour(), 7);
    EXPECT_EQ(value.Minute(), 29);  // UT1 runs behind UTC by a fraction of a second here
    EXPECT_GT(value.Seconds(), 59);
}

TEST(DateTimeUTCTest, FixedOffsetLocalTimesAreMovedToUtc) {
    // The offset is subtracted: 00:30 at +1 is 23:30 UTC on the day before, which here also
    // changes the month and the year. Below, 20:00 at -5.5 gives 25:30, that is 01:30 on the next
    // day.
    const DateTimeUTC east(2024, 1, 1, 0, 30, 0, 1.0);
    EXPECT_EQ(east.ToString(), "2023-12-31T23:30:00.000");
    EXPECT_EQ(east, DateTimeUTC(2023, 12, 31, 23, 30, 0));
    EXPECT_EQ(DateTimeUTC(DateTimeLST(2024, 7, 1, 20, 0, 0, -5.5)).ToString(), "2024-07-02T01:30:00.000");
}

TEST(DateTimeUTCTest, ParseReadsTheTextFormBack) {
    const struct {
        const char* text;
        int year, month, day, hour, minute;
        double seconds;
    } cases[] = {
        {"2024-01-01T12:34:56.789", 2024, 1, 1, 12, 34, 56.789},
        {"2024-01-01 12:34:56.789", 2024, 1, 1, 12, 34, 56.789},
        {"2024-01-01T12:34:56.7891", 2024, 1, 1, 12, 34, 56.789},
        {"2024-01-01T12:34:56,789", 2024, 1, 1, 12, 34, 56.789},
        {"2024-01-01T12:34:56 . 789", 2024, 1, 1, 12, 34, 56.789},
        {"0001-01-01T00:00:00.000", 1, 1, 1, 0, 0, 0},
        {"2024-01-01T12:34:5.5000", 2024, 1, 1, 12, 34, 5.5},
        {"2024-01-01T12:34: 5e0   ", 2024, 1, 1, 12, 34, 5},
        {"2024- 1- 1T 1: 2:03.000", 2024, 1, 1, 1, 2, 3},
        {"+024-+1-01T12:34:56.789", 24, 1, 1, 12, 34, 56.789},
    };
    for (const auto& c : cases) {
        // Blanks may pad a field and a sign takes up one of its places, so "+024" is the year 24.
        // Decimals after the third are dropped, a comma serves as well as a point, and " 5e0"
        // reads as 5.
        const DateTimeUTC value = DateTimeUTC::Parse(c.text);
        EXPECT_EQ(value, DateTimeUTC(c.year, c.month, c.day, c.hour, c.minute, c.seconds)) << c.text;
        // A Julian day of this size resolves about 40 microseconds, so equality alone would miss a
        // smaller error in the seconds.
        EXPECT_EQ(value.Seconds(), c.seconds) << c.text;
    }
    const DateTimeUTC original(2024, 3, 10, 7, 30, 5.25);
    EXPECT_EQ(DateTimeUTC::Parse(original.ToString()), original);
}

TEST(DateTimeUTCTest, ParseRejectsTextsThatAreNoDateTime) {
    // All of these are shorter than the 23 characters of the written form, which counts as out of
    // range and not as a format error.
    for (const char* text : {"", "2024-03-10", "2024-01-01T12:34", "2024-01-01T12:34:56", "2024-01-01T12:34:56.78"})
        EXPECT_THROW(DateTimeUTC::Parse(text), ArgumentOutOfRangeException) << text;
    // These have the full length but hold a field that is no number. NaN and inf are refused here
    // although common C number parsers accept them.
    for (const char* text : {"2024-0x-01T12:34:56.789", "abcd-01-01T12:34:56.789", "2024-01-01T12: -:56.789",
                             "2024-01-01T12:34:5x.789", "2024-01-01T12:34:NaN   ", "2024-01-01T12:34:inf   ",
                             "2024-01-01T12:34:1e    ", "2024-01-01T12:34:.     "})
        EXPECT_THROW(DateTimeUTC::Parse(text), FormatException) << text;
    // Here each field reads as a number and the range check refuses the value. "-9e299" fits the
    // six places of the seconds.
    for (const char* text : {"2024-13-01T00:00:00.000", "2024-01-01T00:00:61.000", "2024-03-05T00:00:-9e299",
                             "2024-03-05T00:00:9e+299", "2024-02-30T00:00:00.000", "2024-01-01T24:00:00.000"})
        EXPECT_THROW(DateTimeUTC::Parse(text), ArgumentOutOfRangeException) << text;
    EXPECT_THROW(DateTimeUTC::Parse("2024-01-01T00:00:60.000"), SwissEphemerisTimeException);
}

TEST(DateTimeUTCTest, LocalStandardTimeTextAndEquality) {
    const DateTimeLST value(2024, 3, 7, 9, 5, 3.25, -5);
    EXPECT_EQ(value.ToString('.'), "3/7/2024 9:05:03.250");
    EXPECT_EQ(value.ToString(','), "3/7/2024 9:05:03,250");
    // The local form rounds to milliseconds where the UTC form cuts: 5.2509 gives 05.251 here and
    // 05.250 there.
    EXPECT_EQ(DateTimeLST(2024, 12, 17, 23, 59, 5.2509, 0).ToString('.'), "12/17/2024 23:59:05.251");
    EXPECT_EQ(value, DateTimeLST(2024, 3, 7, 9, 5, 3.25, -5));
    // The offset is part of the value, so equal clock readings at -5 and -4 differ.
    EXPECT_FALSE(value == DateTimeLST(2024, 3, 7, 9, 5, 3.25, -4));
    // DateTimeLST accepts NaN seconds, which DateTimeUTC refuses in its fields, so its equality
    // and hash must cope with them as well.
    const DateTimeLST undefined(2024, 3, 7, 9, 5, std::nan(""), -5);
    EXPECT_EQ(undefined, DateTimeLST(2024, 3, 7, 9, 5, std::nan("1"), -5));
    EXPECT_EQ(std::hash<DateTimeLST>{}(undefined),
              std::hash<DateTimeLST>{}(DateTimeLST(2024, 3, 7, 9, 5, std::nan("1"), -5)));
}
