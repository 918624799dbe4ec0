/*
 * Checks that a POSIX time zone string is parsed into offsets and change-over dates, and that the
 * offsets it then yields are right. Parse's result is tested before it is dereferenced, so a
 * refused string ends the test there. Parsed rules are then queried through OffsetAt, either
 * against IanaTimeZone hour by hour or at instants picked on a change-over.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "ephemeris/IanaTimeZone.h"
#include "ephemeris/PosixTimeZoneRule.h"

using namespace Ulzo::EphemerisEngine;
using namespace std::chrono;

TEST(PosixTimeZoneRuleTest, ParsesOffsetsAndRefusesIncompleteRules) {
    // POSIX offsets count hours west of Greenwich, so the sign flips: EST5 becomes -5. EDT states
    // no offset and so gets one hour more than standard time, -4.
    const auto newYork = PosixTimeZoneRule::Parse("EST5EDT,M3.2.0,M11.1.0");
    ASSERT_TRUE(newYork);
    EXPECT_TRUE(newYork->HasDaylightSaving());
    EXPECT_EQ(newYork->StandardOffset(), hours(-5));
    EXPECT_EQ(newYork->DaylightOffset(), hours(-4));

    const auto kolkata = PosixTimeZoneRule::Parse("IST-5:30");
    ASSERT_TRUE(kolkata);
    EXPECT_FALSE(kolkata->HasDaylightSaving());
    EXPECT_EQ(kolkata->StandardOffset(), hours(5) + minutes(30));

    // Names in angle brackets may hold signs and digits, which must not be read as the offset. The
    // daylight offset is stated here and lies only half an hour ahead; the default of one hour
    // would give 11:30.
    const auto quoted = PosixTimeZoneRule::Parse("<+1030>-10:30<+11>-11,M10.1.0,M4.1.0");
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->DaylightOffset(), hours(11));

    for (const char* text : {"", "EST", "ES5", "EST5EDT", "EST5EDT,M3.2.0", "EST5EDT,M13.2.0,M11.1.0",
                             "EST5EDT,M3.6.0,M11.1.0", "EST5EDT,M3.2.7,M11.1.0", "EST5EDT,J0,J365",
                             "EST5EDT,M3.2.0,M11.1.0x", "EST25", "<AB>5", "EST5EDT,M3.2.0/168,M11.1.0"})
        EXPECT_FALSE(PosixTimeZoneRule::Parse(text)) << text;
}

// Each rule must reproduce, through a whole year, the offsets the database
// lists for its zone; 2030 lies within the listed transitions.
TEST(PosixTimeZoneRuleTest, RulesAgreeWithTheDatabaseWhereBothApply) {
    const struct {
        const char* zone;
        const char* rule;
    } cases[] = {
        {"America/New_York", "EST5EDT,M3.2.0,M11.1.0"},        // second Sunday, first Sunday
        {"Europe/Dublin", "IST-1GMT0,M10.5.0,M3.5.0/1"},       // negative daylight saving
        {"Australia/Sydney", "AEST-10AEDT,M10.1.0,M4.1.0/3"},  // southern hemisphere
        {"Asia/Jerusalem", "IST-2IDT,M3.4.4/26,M10.5.0"},      // change-over past midnight
        {"America/Nuuk", "<-02>2<-01>,M3.5.0/-1,M10.5.0/0"},   // change-over before midnight
    };
    for (const auto& c : cases) {
        const auto rule = PosixTimeZoneRule::Parse(c.rule);
        ASSERT_TRUE(rule) << c.rule;
        const IanaTimeZone zone = IanaTimeZone::Find(c.zone);
        const UtcDateTime begin{sys_days{year{2030} / January / 1}};
        // Counts every differing hour but reports only the first three, so a wrong rule does not
        // flood the output with thousands of failures.
        int mismatches = 0;
        for (UtcDateTime t = begin; t < begin + days(366); t += hours(1))
            if (rule->OffsetAt(t) != zone.OffsetAt(t) && ++mismatches <= 3)
                ADD_FAILURE() << c.zone << " differs at " << t.time_since_epoch().count();
    }
}

TEST(PosixTimeZoneRuleTest, DayFormsAndAllYearDaylightTime) {
    // J60 is 1 March in every year; 59 (zero-based) is 29 February in leap years.
    const auto julian = PosixTimeZoneRule::Parse("AAA0BBB-1,J60/0,J300/0");
    ASSERT_TRUE(julian);
    // Standard time is UTC here, so a change-over at 0:00 falls on midnight UTC and the probes on
    // 1 March and 29 February hit it exactly: the new offset must hold from that very instant.
    EXPECT_EQ(julian->OffsetAt(UtcDateTime{sys_days{year{2024} / February / 29}}), hours(0));
    EXPECT_EQ(julian->OffsetAt(UtcDateTime{sys_days{year{2024} / March / 1}}), hours(1));
    const auto zeroBased = PosixTimeZoneRule::Parse("AAA0BBB-1,59/0,300/0");
    ASSERT_TRUE(zeroBased);
    EXPECT_EQ(zeroBased->OffsetAt(UtcDateTime{sys_days{year{2024} / February / 29}}), hours(1));

    // Daylight time starts on 1 January at 0:00 EST and ends on 31 December at 25:00 EDT, which is
    // 1 January 1:00 EDT or 0:00 EST. The end meets the next start, so no hour of standard time is
    // left.
    const auto always = PosixTimeZoneRule::Parse("EST5EDT4,0/0,J365/25");
    ASSERT_TRUE(always);
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(always->OffsetAt(UtcDateTime{sys_days{year{2050} / month / 1}}), hours(-4)) << month;
}
