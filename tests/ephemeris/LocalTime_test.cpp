/*
 * Checks the conversion of wall-clock times in named zones to UTC and back. A LocalDateTime and a
 * zone id go into DateTimeUTC, whose resolution argument picks one reading of a repeated time, and
 * ToDateTime leads back to the wall clock. Further tests cover the finest time step kept, the
 * years that can be held, the zone ids refused and conversions from several threads at once. The
 * expected texts depend on the rules in the time zone data.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "ephemeris/DateBounds.h"
#include "ephemeris/DateTimeExceptions.h"
#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/IanaTimeZone.h"

using namespace Ulzo::EphemerisEngine;
using Resolution = AmbiguousTimeResolution;

namespace {

std::string UtcText(const char* zone, LocalDateTime local, Resolution resolution = Resolution::Default) {
    return DateTimeUTC(local, zone, resolution).ToString();
}

}  // namespace

TEST(LocalTimeTest, SkippedAndRepeatedTimesFollowTheChosenResolution) {
    // New York jumps from 02:00 to 03:00 that day, so 02:30 does not exist. It is read with the
    // offset in force before the jump, UTC-5, which gives 07:30 with Default and Later alike.
    const auto spring = MakeLocalDateTime(2024, 3, 10, 2, 30);
    // 01:30 comes twice: first at UTC-4, which is 05:30 UTC, then at UTC-5, which is 06:30.
    // Default takes the earlier one.
    const auto autumn = MakeLocalDateTime(2024, 11, 3, 1, 30);
    EXPECT_EQ(UtcText("America/New_York", spring), "2024-03-10T07:30:00.000");
    EXPECT_EQ(UtcText("America/New_York", spring, Resolution::Later), "2024-03-10T07:30:00.000");
    EXPECT_EQ(UtcText("America/New_York", autumn), "2024-11-03T05:30:00.000");
    EXPECT_EQ(UtcText("America/New_York", autumn, Resolution::Earlier), "2024-11-03T05:30:00.000");
    EXPECT_EQ(UtcText("America/New_York", autumn, Resolution::Later), "2024-11-03T06:30:00.000");
    EXPECT_EQ(UtcText("America/New_York", MakeLocalDateTime(2024, 7, 1, 12, 0)), "2024-07-01T16:00:00.000");
    // Ireland keeps its "standard" time in summer and goes back in winter.
    EXPECT_EQ(UtcText("Europe/Dublin", MakeLocalDateTime(2024, 3, 31, 1, 30)), "2024-03-31T01:30:00.000");
    EXPECT_EQ(UtcText("Europe/Dublin", MakeLocalDateTime(2024, 10, 27, 1, 30), Resolution::Later),
              "2024-10-27T01:30:00.000");
    EXPECT_EQ(UtcText("Etc/UTC", MakeLocalDateTime(2024, 1, 1, 0, 0, 1.5)), "2024-01-01T00:00:01.500");
}

// Compiled zone files list transitions only up to 2037; later years follow
// the zone's yearly rule instead of the last offset listed.
TEST(LocalTimeTest, DaylightSavingContinuesBeyondTheListedTransitions) {
    // Summer and winter are covered in both hemispheres: Sydney is at UTC+11 in January and UTC+10
    // in July, the reverse of New York's pattern. Tokyo has no seasonal change and shows that none
    // is added.
    const struct {
        const char* zone;
        LocalDateTime local;
        Resolution resolution;
        const char* utc;
    } cases[] = {
        {"America/New_York", MakeLocalDateTime(2100, 7, 1, 12, 0), Resolution::Default, "2100-07-01T16:00:00.000"},
        {"America/New_York", MakeLocalDateTime(2100, 1, 15, 12, 0), Resolution::Default, "2100-01-15T17:00:00.000"},
        {"America/New_York", MakeLocalDateTime(2100, 3, 14, 2, 30), Resolution::Default, "2100-03-14T07:30:00.000"},
        {"America/New_York", MakeLocalDateTime(2100, 11, 7, 1, 30), Resolution::Earlier, "2100-11-07T05:30:00.000"},
        {"America/New_York", MakeLocalDateTime(2100, 11, 7, 1, 30), Resolution::Later, "2100-11-07T06:30:00.000"},
        {"America/New_York", MakeLocalDateTime(3499, 7, 1, 12, 0), Resolution::Default, "3499-07-01T16:00:00.000"},
        {"Australia/Sydney", MakeLocalDateTime(2100, 1, 15, 12, 0), Resolution::Default, "2100-01-15T01:00:00.000"},
        {"Australia/Sydney", MakeLocalDateTime(2100, 7, 15, 12, 0), Resolution::Default, "2100-07-15T02:00:00.000"},
        {"Europe/Dublin", MakeLocalDateTime(2100, 7, 1, 12, 0), Resolution::Default, "2100-07-01T11:00:00.000"},
        {"Europe/Dublin", MakeLocalDateTime(2100, 1, 15, 12, 0), Resolution::Default, "2100-01-15T12:00:00.000"},
        {"Asia/Tokyo", MakeLocalDateTime(2100, 7, 1, 9, 0), Resolution::Default, "2100-07-01T00:00:00.000"},
    };
    for (const auto& c : cases) EXPECT_EQ(UtcText(c.zone, c.local, c.resolution), c.utc) << c.zone << " " << c.utc;
    EXPECT_EQ(DateTimeUTC(2100, 7, 1, 16, 0, 0).ToDateTime("America/New_York"), MakeLocalDateTime(2100, 7, 1, 12, 0));
    EXPECT_EQ(DateTimeUTC(2100, 7, 15, 2, 0, 0).ToDateTime("Australia/Sydney"), MakeLocalDateTime(2100, 7, 15, 12, 0));
}

TEST(LocalTimeTest, LocalTimesKeepWholeMillisecondsOnly) {
    // 1'234'567 ticks of 100 nanoseconds are 0.1234567 s; the 4567 ticks beyond 123 ms are
    // dropped.
    const LocalDateTime local = MakeLocalDateTime(2024, 1, 1, 12, 0) + Ticks(1'234'567);
    const DateTimeUTC utc(local, "Etc/UTC");
    EXPECT_EQ(utc.Seconds(), 0.123);
    EXPECT_EQ(utc, DateTimeUTC(2024, 1, 1, 12, 0, 0.123));
}

TEST(LocalTimeTest, ToDateTimeGivesTheWallClockOfTheInstant) {
    EXPECT_EQ(DateTimeUTC(2024, 7, 1, 16, 0, 5.25).ToDateTime("America/New_York"),
              MakeLocalDateTime(2024, 7, 1, 12, 0, 5.25));
    EXPECT_EQ(DateTimeUTC(2024, 11, 3, 6, 30, 0).ToDateTime("America/New_York"), MakeLocalDateTime(2024, 11, 3, 1, 30));
    // Finer than a millisecond: truncated to 100-nanosecond ticks.
    EXPECT_EQ(DateTimeUTC(2024, 1, 1, 0, 0, 5.2509).ToDateTime("Etc/UTC"),
              MakeLocalDateTime(2024, 1, 1) + Ticks(52'509'000));
    EXPECT_THROW(DateTimeUTC(2024, 1, 1, 0, 0, std::nan("")).ToDateTime("Etc/UTC"), Ulzo::Core::ArgumentException);
}

TEST(LocalTimeTest, InstantsOutsideYearsOneTo9999AreRefusedWithTheRange) {
    try {
        // 23:00 at UTC-5 is 04:00 UTC on 1 January 10000. A try block stands here instead of
        // EXPECT_THROW because the message itself is checked.
        DateTimeUTC(MakeLocalDateTime(9999, 12, 31, 23, 0), "America/New_York");
        FAIL() << "an instant in year 10000 was accepted";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(),
                     "9999-12-31 23:00:00 in America/New_York is after the last moment that can be converted. "
                     "The supported range is 0001-01-01T00:00:00.000 to 3500-01-01T00:00:00.000.");
    }
    // At the ends of the type, applying an offset can overflow the tick count, so both must be
    // refused and not wrap round to a plausible date.
    for (const LocalDateTime extreme : {LocalDateTime::max(), LocalDateTime::min()})
        EXPECT_THROW(DateTimeUTC(extreme, "America/New_York"), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTimeUTC(100000, 1, 1, 0, 0, 0).ToDateTime("Etc/UTC"), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTimeUTC(9999, 12, 31, 23, 0, 0).ToDateTime("Asia/Tokyo"), ArgumentOutOfRangeException);
    EXPECT_THROW(MakeLocalDateTime(2023, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(MakeLocalDateTime(10000, 1, 1), ArgumentOutOfRangeException);
    try {
        DateTimeUTC(1, 1, 1, 0, 0, 0).ToDateTime("America/New_York");
        FAIL() << "a local time in year 0 was returned";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(),
                     "0001-01-01T00:00:00.000 is before year 1 in America/New_York, which a DateTime cannot hold.");
    }
}

TEST(LocalTimeTest, TheFirstHoursOfYearOneEastOfUtcAreKeptInYearZero) {
    // Refusing them would fail every run that starts on 0001-01-01 east of
    // UTC; the generators move such a start to DateBounds::Min instead.
    for (const char* zone : {"Asia/Tokyo", "Europe/Berlin", "Etc/GMT-14"}) {
        // Half past midnight at an offset of more than 30 minutes east is still the day before in
        // UTC, in year 0. Etc/GMT-14 has its sign inverted and means 14 hours ahead, so there it
        // is 10:30 on 31 December.
        const LocalDateTime local = MakeLocalDateTime(1, 1, 1, 0, 30);
        const DateTimeUTC utc(local, zone);
        EXPECT_EQ(utc.Year(), 0) << zone;
        EXPECT_LT(utc.JulianDayNbr(), DateBounds::Min().JulianDayNbr()) << zone;
        EXPECT_EQ(utc.ToDateTime(zone), local) << zone;
    }
}

TEST(LocalTimeTest, UnknownAndMalformedZoneIdsAreRefused) {
    // The list mixes unknown names, a bare region, an empty id, absolute and parent paths, doubled
    // or trailing separators and stray characters. None may yield a zone, even where the path
    // could name a real file, such as /usr/share/zoneinfo/UTC.
    for (const char* id : {"Mars/Olympus_Mons", "America", "", "../../etc/passwd", "/usr/share/zoneinfo/UTC",
                           "America//New_York", "America/New_York/", "America/New York", "America/New_York\n",
                           "Europe/../Europe/Paris", "America\\New_York"}) {
        EXPECT_THROW(IanaTimeZone::Find(id), TimeZoneNotFoundException) << id;
        EXPECT_THROW(DateTimeUTC(MakeLocalDateTime(2024, 1, 1), id), TimeZoneNotFoundException) << id;
    }
    EXPECT_THROW(IanaTimeZone::Find(std::string(200, 'A')), TimeZoneNotFoundException);
    // Etc names count the sign the other way: GMT+5 is five hours behind UTC, so midnight becomes
    // 05:00. The plus sign must therefore be accepted in an id.
    EXPECT_EQ(IanaTimeZone::Find("Etc/GMT+5").ToUtc(MakeLocalDateTime(2024, 1, 1), Resolution::Default),
              UtcDateTime{MakeLocalDateTime(2024, 1, 1, 5, 0).time_since_epoch()});
}

TEST(LocalTimeTest, ThreadsConvertIndependently) {
    const char* zones[] = {"America/New_York", "Australia/Sydney", "Europe/Dublin", "Asia/Kolkata"};
    // Each thread writes only its own element, and the vector has its full size before the first
    // thread starts, so no lock is needed.
    std::vector<std::string> results(std::size(zones));
    std::vector<std::thread> threads;
    for (size_t t = 0; t < std::size(zones); ++t)
        threads.emplace_back([&, t] {
            // 2100 is not a leap year, so 366 days run to 1 January 2101 and cross the seasonal
            // changes of the year. Noon is neither skipped nor repeated on those days, so each
            // round trip must give the same time.
            for (int day = 0; day < 366; ++day) {
                const LocalDateTime local = MakeLocalDateTime(2100, 1, 1, 12, 0) + std::chrono::days(day);
                const DateTimeUTC utc(local, zones[t]);
                if (utc.ToDateTime(zones[t]) != local) results[t] += utc.ToString() + " ";
            }
        });
    for (auto& thread : threads) thread.join();
    for (size_t t = 0; t < std::size(zones); ++t) EXPECT_EQ(results[t], "") << zones[t];
}
