/*
 * Checks stepping a UTC date and time by months, years, days, minutes and seconds, and rounding a
 * start time to a step unit. Results go through ExpectFields(), which looks at the calendar fields
 * and the Julian day together. The steps are chosen to cross month ends, leap days and year ends
 * in both directions, and to reach values that must be refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "ephemeris/DateTimeExceptions.h"
#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/DateTimeUTCExtensions.h"

using namespace Ulzo::EphemerisEngine;

namespace {

// Fields and Julian day both, since equality alone looks only at the latter.
void ExpectFields(const DateTimeUTC& actual, int year, int month, int day, int hour, int minute, double seconds) {
    EXPECT_EQ(actual.Year(), year);
    EXPECT_EQ(actual.Month(), month);
    EXPECT_EQ(actual.Day(), day);
    EXPECT_EQ(actual.Hour(), hour);
    EXPECT_EQ(actual.Minute(), minute);
    // Exact comparison works because the stepped seconds are fractions such as 0.5 and 0.25, which
    // binary holds exactly.
    EXPECT_EQ(actual.Seconds(), seconds);
    // Compares with a date built afresh from the same fields, so a step that moved the fields but
    // left an old Julian day behind would fail.
    EXPECT_EQ(actual.JulianDayNbr(), DateTimeUTC(year, month, day, hour, minute, seconds).JulianDayNbr());
}

}  // namespace

TEST(DateTimeArithmeticTest, MonthAndYearStepsClampTheDay) {
    // A month step keeps the day if the new month has it and otherwise takes that month's last
    // day: 31 January becomes 29 February in 2024 and 28 in 2023. Time of day stays.
    ExpectFields(DateTimeUTC(2024, 1, 31, 6, 0, 1.5).AddMonths(1), 2024, 2, 29, 6, 0, 1.5);
    ExpectFields(DateTimeUTC(2023, 1, 31, 0, 0, 0).AddMonths(1), 2023, 2, 28, 0, 0, 0);
    ExpectFields(DateTimeUTC(2024, 1, 15, 0, 0, 0).AddMonths(-13), 2022, 12, 15, 0, 0, 0);
    ExpectFields(DateTimeUTC(2024, 12, 15, 0, 0, 0).AddMonths(1), 2025, 1, 15, 0, 0, 0);
    ExpectFields(DateTimeUTC(2024, 3, 31, 0, 0, 0).AddMonths(-1), 2024, 2, 29, 0, 0, 0);
    ExpectFields(DateTimeUTC(2024, 2, 29, 0, 0, 0).AddYears(1), 2025, 2, 28, 0, 0, 0);
    ExpectFields(DateTimeUTC(2000, 2, 29, 0, 0, 0).AddYears(400), 2400, 2, 29, 0, 0, 0);
    // 2024 - 124 = 1900, which is no leap year in the Gregorian calendar, whereas 2400 above is
    // one.
    ExpectFields(DateTimeUTC(2024, 2, 29, 0, 0, 0).AddYears(-124), 1900, 2, 28, 0, 0, 0);
}

TEST(DateTimeArithmeticTest, DayAndTimeStepsCrossDaysMonthsAndYears) {
    ExpectFields(DateTimeUTC(2024, 12, 31, 23, 59, 59.5).AddSeconds(1), 2025, 1, 1, 0, 0, 0.5);
    ExpectFields(DateTimeUTC(2024, 3, 1, 0, 0, 0.5).AddSeconds(-1), 2024, 2, 29, 23, 59, 59.5);
    // 366 days from 1 March 2024 end on 2 March 2025, since the leap day already lies behind the
    // start.
    ExpectFields(DateTimeUTC(2024, 3, 1, 0, 0, 0.25).AddSeconds(3600 * 24 * 366), 2025, 3, 2, 0, 0, 0.25);
    ExpectFields(DateTimeUTC(2024, 1, 1, 0, 0, 10).AddSeconds(5), 2024, 1, 1, 0, 0, 15);
    // Sub-millisecond seconds are stepped in floating point.
    const DateTimeUTC fine = DateTimeUTC(2024, 1, 1, 0, 0, 59.0001).AddSeconds(1);
    EXPECT_EQ(fine.Minute(), 1);
    EXPECT_NEAR(fine.Seconds(), 0.0001, 1e-9);

    // AddTime() adds the minutes but replaces the seconds: 3 becomes 7.5, not 10.5.
    ExpectFields(DateTimeUTC(2024, 1, 1, 10, 20, 3).AddTime(1440, 7.5), 2024, 1, 2, 10, 20, 7.5);
    ExpectFields(DateTimeUTC(2024, 1, 1, 0, 5, 3).AddTime(-10, 0), 2023, 12, 31, 23, 55, 0);
    // 3499 years of 365 days leave out 848 leap days, so the result falls that many days short of
    // 1 January 3500.
    ExpectFields(DateTimeUTC(1, 1, 1, 0, 0, 0).AddTime(int64_t{1440} * 365 * 3499, 0), 3497, 9, 5, 0, 0, 0);
    ExpectFields(DateTimeUTC(2024, 2, 28, 12, 0, 0).AddDays(2), 2024, 3, 1, 12, 0, 0);
    ExpectFields(DateTimeUTC(2024, 1, 1, 12, 0, 0).AddDays(-1), 2023, 12, 31, 12, 0, 0);
}

TEST(DateTimeArithmeticTest, StepsThatCannotBeRepresentedAreRefused) {
    const DateTimeUTC value(2024, 1, 1, 12, 0, 0);
    // At the ends of the 64-bit range a plain addition would overflow, so the step has to be
    // refused before it is summed.
    EXPECT_THROW(value.AddTime(std::numeric_limits<int64_t>::max(), 0), ArgumentOutOfRangeException);
    EXPECT_THROW(value.AddTime(std::numeric_limits<int64_t>::min(), 0), ArgumentOutOfRangeException);
    // Seconds that are not a number have no minute to carry into.
    EXPECT_THROW(DateTimeUTC(2024, 1, 1, 0, 0, std::nan("")).AddSeconds(1), ArgumentOutOfRangeException);
}

TEST(DateTimeArithmeticTest, NormalizeRoundsTheStartToTheStepUnit) {
    // For minutes, hours and days a fraction of .99 goes up and .989 is dropped, as is the .5 of
    // 30.5. Months and years drop even .999. Seconds and an unknown unit leave the value alone.
    const struct {
        TimeUnit unit;
        double seconds;
        int minute;
        double expected;
    } cases[] = {
        {TimeUnit::Minutes, 59.995, 1, 0},  {TimeUnit::Minutes, 30.5, 0, 30}, {TimeUnit::Hours, 12.99, 0, 13},
        {TimeUnit::Days, 12.989, 0, 12},    {TimeUnit::Seconds, 59.995, 0, 59.995},
        {TimeUnit::Years, 10.999, 0, 10},   {TimeUnit::Months, 59.999, 0, 59},
        {static_cast<TimeUnit>(42), 1.25, 0, 1.25},
    };
    for (const auto& c : cases) {
        // The start has minute 0, so an expected minute of 1 can only come from 59.995 rounding up
        // to 60 and carrying.
        const DateTimeUTC start(2024, 12, 31, 12, 0, c.seconds);
        ExpectFields(DateTimeUTCExtensions::NormalizeToTimeUnit(start, c.unit), 2024, 12, 31, 12, c.minute,
                     c.expected);
    }
    // Rounding up at the end of a year carries into the next one.
    ExpectFields(DateTimeUTCExtensions::NormalizeToTimeUnit(DateTimeUTC(2024, 12, 31, 23, 59, 59.995), TimeUnit::Days),
                 2025, 1, 1, 0, 0, 0);
}
