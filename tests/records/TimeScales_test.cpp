// The time scale a study counts its steps and shows its Date Time in, and
// the offset a repeated wall-clock time carries.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "EphemerisTestSupport.h"
#include "RecordsTestSupport.h"
#include "core/Culture.h"
#include "records/RecordRowFormatter.h"
#include "records/RecordsExporterService.h"
#include "records/Studies.h"

using namespace Ulzo::Records;
using namespace RecordsTestSupport;
using namespace std::chrono;
using Ulzo::EphemerisEngine::Compute;

namespace {

class TimeScaleTest : public WithWorkerPool {};

EphemeridesStudy MoonStudy(Location location, LocalDateTime start, LocalDateTime end, TimeUnit unit) {
    EphemeridesStudy study("Moon", std::move(location), ZodiacSystem::Tropical,
                                          CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic, start, end);
    study.Bodies = {Moon()};
    study.Interval = 1;
    study.TimeUnit = unit;
    study.StartTime = duration_cast<Ticks>(floor<seconds>(start - floor<days>(start)));
    return study;
}

std::string DateText(const Record& record) {
    return RecordRowFormatter::FormatRecordDateTime(record, "yyyy-MM-dd HH:mm:ss",
                                                                   Ulzo::Core::Culture::Invariant());
}

double TerrestrialLongitude(double julDayTT) {
    Ephemeris::Values values{};
    char error[Compute::ErrorTextCapacity] = {};
    if (Compute::swe_calc_ptr(julDayTT, 1, 2 | 256, values.data(), error) < 0) throw std::runtime_error(error);
    return values[0];
}

}  // namespace

// New York's clocks went back from 02:00 EDT to 01:00 EST on 2021-11-07.
TEST_F(TimeScaleTest, AnHourlyLocalStudyNamesTheOffsetOfTheRepeatedHourOnly) {
    auto study =
        MoonStudy(NewYork(), MakeLocalDateTime(2021, 11, 6, 22), MakeLocalDateTime(2021, 11, 7, 4), TimeUnit::Hours);
    study.GenerateRecords(nullptr, {});
    ASSERT_EQ(study.Records.size(), 7u) << "seven hours of universal time between 22:00 EDT and 04:00 EST";
    std::vector<std::string> texts;
    for (const auto& record : study.Records) texts.push_back(DateText(record));
    EXPECT_EQ(texts, (std::vector<std::string>{"2021-11-06 22:00:00", "2021-11-06 23:00:00", "2021-11-07 00:00:00",
                                               "2021-11-07 01:00:00 -04:00", "2021-11-07 01:00:00 -05:00",
                                               "2021-11-07 02:00:00", "2021-11-07 03:00:00"}));

    // Every form the rows leave in says the same; the rows it does not touch stay as they were.
    const std::string csv = RecordsExporterService::StudyFormCsv(study.RecordMetrics(), study.Records,
                                                                                ReferencePlane::Ecliptic);
    EXPECT_NE(csv.find("01:00:00 -04:00\""), std::string::npos) << csv;
    EXPECT_NE(csv.find("01:00:00 -05:00\""), std::string::npos) << csv;
    EXPECT_EQ(csv.find("02:00:00 -"), std::string::npos) << csv;
    const std::string copied = RecordRowFormatter::ToTabDelimited(
        {"DateTime"}, {"Date Time"}, study.Records, Ulzo::Core::Culture::Invariant());
    EXPECT_NE(copied.find("-05:00"), std::string::npos) << copied;
}

TEST_F(TimeScaleTest, AMinuteStudyAcrossTheWholeAutumnChangeHasNoTwoEqualDateTexts) {
    auto study =
        MoonStudy(NewYork(), MakeLocalDateTime(2021, 11, 7, 0), MakeLocalDateTime(2021, 11, 7, 3), TimeUnit::Minutes);
    study.Interval = 15;
    study.GenerateRecords(nullptr, {});
    std::set<std::string> texts;
    for (const auto& record : study.Records) EXPECT_TRUE(texts.insert(DateText(record)).second) << DateText(record);
    EXPECT_EQ(texts.size(), 16u);
}

// Each scale reads the start 2000-01-01 00:00 on its own clock: the Date Time
// shows exactly that, and the positions are the library's at that clock.
TEST_F(TimeScaleTest, EachScaleStepsOnItsOwnClockAndComputesThere) {
    const double epoch = 2451544.5;  // 2000-01-01 00:00 on any scale's calendar
    const EphemerisRecordFactory cells(ReferencePlane::Ecliptic);
    const struct {
        TimeScale Scale;
        std::string Utc;  // the first step's instant in UTC, cut to the millisecond
        double Longitude;
    } cases[]{
        {TimeScale::Utc, "2000-01-01T00:00:00.000",
         EphemerisTestSupport::DirectCalc(EphemerisTestSupport::JulDayUtc(2000, 1, 1), 1, 2 | 256)[0]},
        // UT1 ran about 0.355 s ahead of UTC then, and TT 64.184 s.
        {TimeScale::Ut1, "1999-12-31T23:59:59.644", EphemerisTestSupport::DirectCalc(epoch, 1, 2 | 256)[0]},
        {TimeScale::Tt, "1999-12-31T23:58:55.815", TerrestrialLongitude(epoch)},
    };
    for (const auto& c : cases) {
        // New York's zone plays no part once a uniform scale is chosen.
        auto study =
            MoonStudy(NewYork(), MakeLocalDateTime(2000, 1, 1), MakeLocalDateTime(2000, 1, 1, 3), TimeUnit::Hours);
        study.TimeScale = c.Scale;
        study.GenerateRecords(nullptr, {});
        ASSERT_EQ(study.Records.size(), 3u) << Description(c.Scale);
        EXPECT_EQ(study.Records[0].DateTime(), MakeLocalDateTime(2000, 1, 1)) << Description(c.Scale);
        EXPECT_EQ(study.Records[2].DateTime(), MakeLocalDateTime(2000, 1, 1, 2)) << Description(c.Scale);
        EXPECT_FALSE(study.Records[0].ShowsOffset());
        EXPECT_EQ(study.Records[0].DateTimeUtc().ToString(), c.Utc) << Description(c.Scale);
        EXPECT_EQ(study.Records[0].RecordMetrics()[0], cells.MetricText(c.Longitude, true)) << Description(c.Scale);
    }
    // TT is not UT shifted by a round number: the Moon moves about half a
    // second of arc in each of those 64 seconds, which five places show.
    EXPECT_NE(cells.MetricText(TerrestrialLongitude(epoch), true),
              cells.MetricText(EphemerisTestSupport::DirectCalc(epoch, 1, 2 | 256)[0], true));
}

TEST_F(TimeScaleTest, MonthlyTerrestrialStepsKeepToTheCalendarAndStopBeforeTheEnd) {
    auto study =
        MoonStudy(Utc(), MakeLocalDateTime(2024, 1, 31, 12), MakeLocalDateTime(2024, 4, 30, 12), TimeUnit::Months);
    study.TimeScale = TimeScale::Tt;
    study.GenerateRecords(nullptr, {});
    ASSERT_EQ(study.Records.size(), 3u) << "the end is exclusive";
    EXPECT_EQ(study.Records[1].DateTime(), MakeLocalDateTime(2024, 2, 29, 12));
    EXPECT_EQ(study.Records[2].DateTime(), MakeLocalDateTime(2024, 3, 31, 12));
}

TEST(TimeScaleSetting, OnlyAScaleOtherThanLocalTimeNeedsTheLaterSchema) {
    EphemeridesStudy study("Moon", Utc(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                          ReferencePlane::Ecliptic, MakeLocalDateTime(2000, 1, 1),
                                          MakeLocalDateTime(2000, 1, 2));
    EXPECT_FALSE(study.UsesSettingsBeyondSchema2());
    for (const TimeScale scale : {TimeScale::Utc, TimeScale::Ut1, TimeScale::Tt}) {
        study.TimeScale = scale;
        EXPECT_TRUE(study.UsesSettingsBeyondSchema2()) << Description(scale);
        EXPECT_EQ(study.CopyWithoutRecords()->TimeScale, scale);
    }
}
