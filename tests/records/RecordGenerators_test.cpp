/*
 * Runs whole studies over a range of dates and checks the records they leave: which instants are
 * stepped on, what the cells hold, and how a run reports, stops or refuses. Most tests build a
 * study with SunStudy, change the fields they are about, call GenerateRecords and read Records,
 * which a further run replaces. Expected cells come from a separate calculation passed through the
 * same text formatting, so a mismatch points to the run itself. The ephemeris library holds
 * settings such as the observer's place, so tests that call it directly on its topocentric side do
 * so on a thread of their own.
 */
#include "records/RecordGenerators.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "EphemerisTestSupport.h"
#include "RecordsTestSupport.h"
#include "core/Culture.h"
#include "core/Exceptions.h"
#include "ephemeris/DateBounds.h"
#include "records/Studies.h"

using namespace Ulzo::Records;
using namespace RecordsTestSupport;
using namespace std::chrono;
using Ulzo::Core::CancellationSource;

namespace {

class RecordGeneratorTest : public WithWorkerPool {};

// Gives a geocentric, tropical study of the Sun alone, read in UTC. Tests that need another zone,
// zodiac or set of bodies overwrite those fields before the run; the start and end are wall-clock
// times, so a change of Location also changes the instants they stand for.
EphemeridesStudy SunStudy(LocalDateTime start, LocalDateTime end, int interval, TimeUnit unit) {
    EphemeridesStudy study("Sun", Utc(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                          ReferencePlane::Ecliptic, start, end);
    study.Bodies = {Sun()};
    study.Interval = interval;
    study.TimeUnit = unit;
    // The time of day has to agree with the start given above, so it is derived from it: noon on
    // 2024-01-31 less that day's midnight gives 12 hours. Flooring to days goes to the earlier
    // midnight for dates before 1970 as well, which keeps the result from turning negative.
    study.StartTime = duration_cast<Ticks>(floor<seconds>(start - floor<days>(start)));
    return study;
}

}  // namespace

TEST_F(RecordGeneratorTest, HourlyStepsEndBeforeTheEndWithTheLibrarysValues) {
    auto study = SunStudy(MakeLocalDateTime(2024, 1, 1), MakeLocalDateTime(2024, 1, 2), 1, TimeUnit::Hours);
    study.GenerateRecords(nullptr, {});
    // The end itself is left out: steps at 00:00 to 23:00 make 24 records, and midnight of 2
    // January is not a 25th.
    ASSERT_EQ(study.Records.size(), 24u);
    EXPECT_EQ(study.Records.back().DateTimeUtc().Hour(), 23);
    EXPECT_EQ(study.Records.back().DateTime(), MakeLocalDateTime(2024, 1, 1, 23));

    EphemerisRecordFactory reference(ReferencePlane::Ecliptic);
    // One record at the start and one well inside the run are compared, so an error that grows
    // with the step number would show as well as a wrong first value.
    for (size_t i : {size_t{0}, size_t{13}}) {
        const auto& record = study.Records[i];
        const auto direct = EphemerisTestSupport::DirectCalc(record.DateTimeUtc().JulianDayNbr(), 0, 2 | 256);
        // Cells and library values do not share indexes. The sign cell at index 1 is made from the
        // longitude and has no value of its own, so latitude is value 1 but cell 2, and speed in
        // longitude is value 3 but cell 4.
        EXPECT_EQ(record.RecordMetrics()[0], reference.MetricText(direct[0], true));
        EXPECT_EQ(record.RecordMetrics()[2], reference.MetricText(direct[1], false));
        EXPECT_EQ(record.RecordMetrics()[4], reference.MetricText(direct[3], false));
    }
    EXPECT_EQ(study.RecordMetrics().size(), 5u);
}

TEST_F(RecordGeneratorTest, LocalTimesAreReadInTheLocationsZone) {
    auto study = SunStudy(MakeLocalDateTime(2024, 3, 9), MakeLocalDateTime(2024, 3, 12), 1, TimeUnit::Days);
    study.Location = NewYork();
    study.GenerateRecords(nullptr, {});
    ASSERT_EQ(study.Records.size(), 3u);
    // Midnight in New York is 05:00 UTC before the clocks go forward, 04:00 after.
    EXPECT_EQ(study.Records[0].DateTimeUtc().ToString(), "2024-03-09T05:00:00.000");
    EXPECT_EQ(study.Records[1].DateTimeUtc().ToString(), "2024-03-10T05:00:00.000");
    // Still 05:00 UTC, although midnight has moved to 04:00: without KeepClockTime a day is 24
    // hours of universal time. The next step, 05:00 UTC on 12 March, falls an hour after the end,
    // which is local midnight at 04:00 UTC, so there are three records.
    EXPECT_EQ(study.Records[2].DateTimeUtc().ToString(), "2024-03-11T05:00:00.000");
}

TEST_F(RecordGeneratorTest, MonthStepsAreCountedFromTheStart) {
    auto study = SunStudy(MakeLocalDateTime(2024, 1, 31), MakeLocalDateTime(2024, 5, 1), 1, TimeUnit::Months);
    study.GenerateRecords(nullptr, {});
    // Each date is the start plus a whole number of months, cut back to the month's last day where
    // needed. Stepping from the previous record instead would carry the shortened day along: 29
    // February would lead to 29 March, not the 31st. The fourth step, 31 May, is past the end.
    ASSERT_EQ(study.Records.size(), 4u);
    EXPECT_EQ(study.Records[1].DateTime(), MakeLocalDateTime(2024, 2, 29));
    EXPECT_EQ(study.Records[2].DateTime(), MakeLocalDateTime(2024, 3, 31));
    EXPECT_EQ(study.Records[3].DateTime(), MakeLocalDateTime(2024, 4, 30));
}

TEST_F(RecordGeneratorTest, ProgressRisesInWholePercentAndAnEmptyRangeReportsNothing) {
    auto study = SunStudy(MakeLocalDateTime(2024, 1, 1), MakeLocalDateTime(2024, 1, 1) + days(200), 1, TimeUnit::Days);
    std::vector<int> reports;
    study.GenerateRecords([&](int percent) { reports.push_back(percent); }, {});
    EXPECT_EQ(study.Records.size(), 200u);
    ASSERT_FALSE(reports.empty());
    // 200 records share at most 100 reports, so a step that does not raise the whole percentage
    // has to stay silent.
    EXPECT_LE(reports.size(), 100u);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end(), std::less_equal<>{}) &&
                std::adjacent_find(reports.begin(), reports.end()) == reports.end());
    EXPECT_LE(reports.back(), 100);

    reports.clear();
    // With the end before the start there is nothing to step on. That is a valid, empty run: no
    // exception, no records, and no report of 0 or 100 percent either.
    auto empty = SunStudy(MakeLocalDateTime(2024, 1, 2), MakeLocalDateTime(2024, 1, 1), 1, TimeUnit::Days);
    empty.GenerateRecords([&](int percent) { reports.push_back(percent); }, {});
    EXPECT_TRUE(empty.Records.empty());
    EXPECT_TRUE(reports.empty());
}

TEST_F(RecordGeneratorTest, CancellingStopsPromptlyAndKeepsNoRecords) {
    // Two hundred years of hours are 73,049 * 24 = 1,753,176 steps. That stays under the limit on
    // a study's size, so the run does start, yet it is long enough that finishing it could not be
    // mistaken for stopping early.
    auto study = SunStudy(MakeLocalDateTime(1900, 1, 1), MakeLocalDateTime(2100, 1, 1), 1, TimeUnit::Hours);
    study.Bodies = {Sun(), Moon(), Mercury()};
    CancellationSource cancel;
    // Atomic, so that the callback may write it from a different thread than the one reading it
    // below. -1 stands for no report yet.
    std::atomic<int> lastPercent{-1};
    const auto started = steady_clock::now();
    EXPECT_THROW(study.GenerateRecords(
                     [&](int percent) {
                         lastPercent = percent;
                         // The request is made from inside the run's own callback, so cancelling
                         // there must not deadlock.
                         if (percent >= 1) cancel.Cancel();
                     },
                     cancel.Token()),
                 Ulzo::Core::OperationCanceledException);
    // Records made before the cancellation are dropped, so a partial run cannot be taken for a
    // whole one.
    EXPECT_TRUE(study.Records.empty());
    // The request goes out at the first report of 1 percent or more. The bound of 5 leaves room
    // for work already under way to report a little further.
    EXPECT_LT(lastPercent.load(), 5);
    EXPECT_LT(steady_clock::now() - started, seconds(30));
}

TEST_F(RecordGeneratorTest, RefusesStepsThatNeverEndAndRunsTooLargeToHold) {
    // With a step of 0 the instant would stand still, and with -1 it would move away from the end,
    // so neither could ever finish. These are refused as bad arguments, unlike the oversized runs
    // below, whose settings are valid one by one.
    for (int interval : {0, -1}) {
        auto study = SunStudy(MakeLocalDateTime(2024, 1, 1), MakeLocalDateTime(2024, 1, 2), interval, TimeUnit::Hours);
        EXPECT_THROW(study.GenerateRecords(nullptr, {}), Ulzo::Core::ArgumentException) << interval;
    }
    // The count is about 2000 * 365.2425 * 86,400, or 63 billion, which does not fit in 32 bits.
    // Counting in an int could wrap to a small number and let the run through.
    auto huge = SunStudy(MakeLocalDateTime(1000, 1, 1), MakeLocalDateTime(3000, 1, 1), 1, TimeUnit::Seconds);
    try {
        huge.GenerateRecords(nullptr, {});
        FAIL() << "a run of 63 billion records must be refused";
    } catch (const Ulzo::Core::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("Choose a longer interval"), std::string::npos) << e.what();
    }
    // 10,958 days of 1,440 minutes are 15,779,520 records: an ordinary count for an int, but above
    // the limit, so here the limit itself is put to the test.
    auto minutes = SunStudy(MakeLocalDateTime(2000, 1, 1), MakeLocalDateTime(2030, 1, 1), 1, TimeUnit::Minutes);
    try {
        minutes.GenerateRecords(nullptr, {});
        FAIL() << "a run of 15.8 million records must be refused";
    } catch (const Ulzo::Core::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("more than the 12,000,000 a study can hold"), std::string::npos)
            << e.what();
    }
}

TEST_F(RecordGeneratorTest, AStartOnTheFirstDayEastOfUtcIsMovedToTheFirstSupportedInstant) {
    // Midnight of 0001-01-01 there is still year 0 in UTC.
    for (const char* zone : {"Asia/Tokyo", "Etc/GMT-14"}) {
        auto study = SunStudy(MakeLocalDateTime(1, 1, 1), MakeLocalDateTime(1, 1, 4), 1, TimeUnit::Days);
        study.Location = Location("East", zone, 35.68, 139.69, 0);
        study.GenerateRecords(nullptr, {});
        ASSERT_EQ(study.Records.size(), 3u) << zone;
        EXPECT_EQ(study.Records.front().DateTimeUtc(), DateBounds::Min()) << zone;
        // Later steps are counted from the moved start, so they fall on midnight UTC. The next one
        // would be 0001-01-04T00:00 UTC, already past the end, since local midnight of that day
        // comes hours earlier in UTC.
        EXPECT_EQ(study.Records.back().DateTimeUtc().ToString(), "0001-01-03T00:00:00.000") << zone;
    }
}

TEST_F(RecordGeneratorTest, AStepThatLeapsPastEveryDateEndsTheRun) {
    // The first row fits easily in an int but leads to a year beyond the calendar; the others push
    // the interval to the largest int, where adding it to a date could overflow. In either case
    // the step must count as past the end and not wrap round to an earlier date.
    const struct {
        int interval;
        TimeUnit unit;
    } cases[] = {
        {1'000'000, TimeUnit::Years},
        {std::numeric_limits<int>::max(), TimeUnit::Years},
        {std::numeric_limits<int>::max(), TimeUnit::Months},
        {std::numeric_limits<int>::max(), TimeUnit::Days},
    };
    for (const auto& c : cases) {
        auto study = SunStudy(MakeLocalDateTime(2000, 1, 1), MakeLocalDateTime(2024, 1, 1), c.interval, c.unit);
        study.GenerateRecords(nullptr, {});
        // The record at the start is made before any step is taken, so it remains.
        EXPECT_EQ(study.Records.size(), 1u) << c.interval << " " << static_cast<int>(c.unit);
    }
}

TEST_F(RecordGeneratorTest, HeliocentricGeneratorNeedsAHeliocentricCalculator) {
    Ephemeris geocentric = EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                                   ReferencePlane::Ecliptic);
    // The origin is fixed when the ephemeris is built, so the generator cannot switch this one
    // over and has to refuse it; otherwise geocentric positions would go out as heliocentric
    // records.
    HeliocentricEphemerisRecordGenerator generator(geocentric, Utc(), MakeLocalDateTime(2024, 1, 1),
                                                                  MakeLocalDateTime(2024, 1, 2));
    generator.Bodies = {Mercury()};
    try {
        // Generate hands back a future, and get() rethrows what the work threw. Both calls are
        // inside the try, so the test holds whether the refusal comes at once or with the result.
        generator.Generate(1, TimeUnit::Hours, nullptr, {}).get();
        FAIL();
    } catch (const Ulzo::Core::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(),
                     "Heliocentric record generation requires an ephemeris constructed with "
                     "CoordinateOrigin.Heliocentric; the coordinate origin cannot be changed after construction.");
    }
}

TEST_F(RecordGeneratorTest, TopocentricRunsSeeTheMoonFromTheLocation) {
    EphemeridesStudy topo("Moon", NewYork(), ZodiacSystem::Tropical, CoordinateOrigin::Topocentric,
                                         ReferencePlane::Ecliptic, MakeLocalDateTime(2024, 6, 1),
                                         MakeLocalDateTime(2024, 6, 2));
    topo.Bodies = {Moon()};
    topo.GenerateRecords(nullptr, {});
    ASSERT_EQ(topo.Records.size(), 1u);
    EXPECT_EQ(topo.Records[0].RecordTypeName(), "Topocentric Ephemeris");
    const double jd = topo.Records[0].DateTimeUtc().JulianDayNbr();
    EphemerisRecordFactory reference(ReferencePlane::Ecliptic);
    double values[6] = {};
    // The observer's place is a setting of the library that must be in force before the
    // calculation. A separate thread sets it, calculates and closes the library again, so the
    // test's own thread is not left with it.
    std::thread([&] {
        Ephemeris::InitializeThread();
        // The library takes longitude before latitude, the reverse of Location, and the height in
        // metres: 33 feet * 0.3048 = 10.0584.
        Ulzo::EphemerisEngine::Compute::swe_set_topo(-74.00597, 40.71278, 33 * 0.3048);
        char error[256] = {};
        Ulzo::EphemerisEngine::Compute::swe_calc_ut_ptr(jd, 1, 2 | 256 | 32768, values, error);
        Ulzo::EphemerisEngine::Compute::swe_close();
    }).join();
    EXPECT_EQ(topo.Records[0].RecordMetrics()[0], reference.MetricText(values[0], true));
}

TEST_F(RecordGeneratorTest, ATopocentricMoonSpeedPassesByAGlitchOfTheLibrary) {
    // A neighbour of the first instant falls in a second in which the
    // library's apparent Moon stands 0.14" off its path. The speed shown is
    // within 1e-5 of the positions' derivative (19.688482), not the 19.68753
    // that neighbour gave.
    const Location santiago("Santiago", "Etc/UTC", -33.4489, -70.6693, 1870);
    EphemeridesStudy topo("Moon", santiago, ZodiacSystem::Tropical, CoordinateOrigin::Topocentric,
                                         ReferencePlane::Ecliptic, MakeLocalDateTime(2026, 1, 3, 17, 24, 4),
                                         MakeLocalDateTime(2026, 1, 3, 19));
    topo.Bodies = {Moon()};
    topo.Interval = 1;
    topo.TimeUnit = TimeUnit::Hours;
    // Has to repeat the start's time of day, 62,644 seconds after midnight. The case hangs on this
    // exact second, so a start at any other time would miss it.
    topo.StartTime = Ticks(seconds(17 * 3600 + 24 * 60 + 4));
    topo.GenerateRecords(nullptr, {});
    ASSERT_EQ(topo.Records.size(), 2u);
    EXPECT_EQ(topo.Records[0].DateTime(), MakeLocalDateTime(2026, 1, 3, 17, 24, 4));
    // The derivative 19.688482 would be cut to 19.68848; the expected cell is one unit lower in
    // the last place, within the 1e-5 allowed, while 19.68753 would be off by nearly 0.001.
    EXPECT_EQ(topo.Records[0].RecordMetrics()[4], "19.68847");
}

// Such a run used to fill the grid with "NaN" and "00°Ari00'R".
TEST_F(RecordGeneratorTest, APlaceOffTheGlobeOrAValueThatIsNotANumberFailsTheRunInWords) {
    // Returns the message of the failed run so that it can be compared whole. A run that goes
    // through returns "no error", which matches no expected text.
    const auto run = [](const Location& place) {
        EphemeridesStudy topo("Moon", place, ZodiacSystem::Tropical, CoordinateOrigin::Topocentric,
                                             ReferencePlane::Ecliptic, MakeLocalDateTime(2024, 6, 1),
                                             MakeLocalDateTime(2024, 6, 3));
        topo.Bodies = {Sun(), Moon()};
        try {
            topo.GenerateRecords(nullptr, {});
        } catch (const std::exception& error) {
            EXPECT_TRUE(topo.Records.empty());
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(run(Location("Far", "Etc/UTC", 400, 0, 0)),
              "The study 'Moon' has Latitude 400, which is not a latitude from -90 to 90.");
    // 1e300 is a finite number, so a check for infinity or NaN alone would let it pass; it is the
    // range that refuses it.
    EXPECT_EQ(run(Location("High", "Etc/UTC", 0, 0, 1e300)),
              "The study 'Moon' has Height 1E+300, which is not a height from -1000000 to 1000000 feet.");

    // Past the study's own checks, the calculator refuses what is not a number.
    Ephemeris e =
        EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Topocentric, ReferencePlane::Ecliptic);
    const Location high("High", "Etc/UTC", 0, 0, 1e300);
    std::thread([&] {
        Ephemeris::InitializeThread();
        // The place is set on the thread that calculates, after that thread's own initialisation,
        // since it is the library state there that the calculation uses.
        e.SetTopocentricLocation(high);
        try {
            e.GetBodyPos(1, 2460462.5, high);
            ADD_FAILURE() << "no error";
        } catch (const EphemerisCalculationException& error) {
            // rfind with position 0 can match only at the very start, so this checks how the
            // message begins and leaves its ending open.
            EXPECT_EQ(std::string(error.what())
                          .rfind("The position of Moon on 2024-05-31 could not be calculated: it "
                                 "came out as a value that is not a number.",
                                 0),
                      0u)
                << error.what();
        }
        Ulzo::EphemerisEngine::Compute::swe_close();
    }).join();
    EphemerisRecordFactory factory(ReferencePlane::Ecliptic);
    // The factory refuses NaN as well, so a bad value that reached it by another way would still
    // not become a cell.
    EXPECT_THROW(factory.MetricText(std::nan(""), false), Ulzo::Core::InvalidOperationException);
}

// A run on the pool's workers measures from the study's own ayanamsa, not
// from whatever a worker's library last held.
TEST_F(RecordGeneratorTest, ASiderealRunMeasuresFromTheStudysAyanamsa) {
    auto study = SunStudy(MakeLocalDateTime(2024, 1, 1), MakeLocalDateTime(2024, 1, 3), 1, TimeUnit::Days);
    study.ZodiacSystem = ZodiacSystem::Sidereal;
    EphemerisRecordFactory reference(ReferencePlane::Ecliptic);
    // The same study runs once for each mode. A worker that kept the ayanamsa of the previous run
    // would give longitudes shifted against those of the ephemeris built below with the study's
    // own.
    for (const int32_t mode : {1, 0, 27}) {
        study.Ayanamsa = Ulzo::EphemerisEngine::Ayanamsa{mode};
        study.GenerateRecords(nullptr, {});
        ASSERT_EQ(study.Records.size(), 2u);
        Ephemeris own = EphemerisFactory::Build(ZodiacSystem::Sidereal, CoordinateOrigin::Geocentric,
                                                ReferencePlane::Ecliptic, study.Ayanamsa);
        for (const auto& record : study.Records)
            EXPECT_EQ(record.RecordMetrics()[0],
                      reference.MetricText(own.GetBodyPos(0, record.DateTimeUtc().JulianDayNbr(), Utc()).Longitude,
                                           true))
                << "mode " << mode;
    }
}

TEST_F(RecordGeneratorTest, ARunWritesItsCellsInTheStudysFormat) {
    auto study = SunStudy(MakeLocalDateTime(2024, 1, 1), MakeLocalDateTime(2024, 1, 2), 1, TimeUnit::Days);
    study.CellFormat = CellFormat{3, AngleForm::SignDegreesMinutesSeconds, RightAscensionForm::Degrees,
                                  DistanceUnit::Kilometres};
    study.GenerateRecords(nullptr, {});
    ASSERT_EQ(study.Records.size(), 1u);
    const auto cells = study.Records[0].RecordMetrics();
    const BodyPosition sun = EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                                     ReferencePlane::Ecliptic)
                                 .GetBodyPos(0, study.Records[0].DateTimeUtc().JulianDayNbr(), Utc());
    // The run writes with the current culture's decimal separator, so the expected text must use
    // it too; a fixed point would fail where a comma is in use.
    const CellText expected(study.CellFormat, Ulzo::Core::Culture::Current()->DecimalSeparator);
    std::string longitude, distance;
    expected.AppendLongitude(longitude, sun.Longitude, false);
    expected.AppendDistance(distance, sun.Distance, 0);
    EXPECT_EQ(cells[0], longitude);
    // Counted in bytes: after the two digits of the degrees, the degree sign takes two in UTF-8
    // and "Cap" three, which makes five.
    EXPECT_EQ(cells[0].substr(2, 5), "\u00B0Cap") << "the Sun is in Capricorn on New Year's Day";
    EXPECT_EQ(cells[3], distance);
    EXPECT_EQ(cells[3].find('.'), std::string::npos) << "whole kilometres";
}

// New York's clocks go forward on 2024-03-10 and back on 2024-11-03.
TEST_F(RecordGeneratorTest, DailyStepsKeepTheWallClockAcrossBothChangesWhenAsked) {
    auto study = SunStudy(MakeLocalDateTime(2024, 3, 8), MakeLocalDateTime(2024, 11, 6), 1, TimeUnit::Days);
    study.Location = NewYork();
    study.KeepClockTime = true;
    study.GenerateRecords(nullptr, {});
    // 24 days from 8 March, 214 from April to October and 5 in November: 243, with 6 November left
    // out as the end.
    ASSERT_EQ(study.Records.size(), 243u);
    // What is left after taking off the day's midnight must be zero, which means each record
    // stands at 00:00 local time on both sides of the changes.
    for (const auto& record : study.Records)
        EXPECT_EQ(record.DateTime() - floor<days>(record.DateTime()), Ticks{0}) << record.DateTimeUtc().ToString();
    EXPECT_EQ(study.Records[0].DateTimeUtc().ToString(), "2024-03-08T05:00:00.000");
    EXPECT_EQ(study.Records[3].DateTimeUtc().ToString(), "2024-03-11T04:00:00.000");
    EXPECT_EQ(study.Records.back().DateTimeUtc().ToString(), "2024-11-05T05:00:00.000");

    // Without it the steps stay 24 hours of universal time apart.
    study.KeepClockTime = false;
    study.GenerateRecords(nullptr, {});
    // Three steps are 72 hours, to 05:00 UTC on 11 March, which the clocks, now four hours behind
    // UTC, show as 01:00.
    EXPECT_EQ(study.Records[3].DateTime(), MakeLocalDateTime(2024, 3, 11, 1));
}

TEST_F(RecordGeneratorTest, MonthlyStepsOnTheWallClockKeepToTheMonthsEnd) {
    auto study = SunStudy(MakeLocalDateTime(2024, 1, 31, 12), MakeLocalDateTime(2024, 6, 1), 1, TimeUnit::Months);
    study.Location = NewYork();
    study.KeepClockTime = true;
    study.GenerateRecords(nullptr, {});
    ASSERT_EQ(study.Records.size(), 5u);
    // Two rules meet here: the day is cut back to the end of a short month, counted from the 31st
    // each time, and noon stays noon although its UTC time moves from 17:00 to 16:00 in March.
    EXPECT_EQ(study.Records[1].DateTime(), MakeLocalDateTime(2024, 2, 29, 12));
    EXPECT_EQ(study.Records[3].DateTime(), MakeLocalDateTime(2024, 4, 30, 12)) << "after the clocks went forward";
    EXPECT_EQ(study.Records[4].DateTime(), MakeLocalDateTime(2024, 5, 31, 12));
}

// The count shown before Run is the number a run then makes, step rule for
// step rule: uneven months, a start on the 31st, the clock changes of New
// York with and without the wall clock kept, and ranges shorter than a step.
TEST_F(RecordGeneratorTest, TheCountBeforeARunIsWhatTheRunMakes) {
    struct Case {
        LocalDateTime start;
        LocalDateTime end;
        int interval;
        TimeUnit unit;
        bool newYork;
        bool keepClockTime;
    };
    // Some rows put the end where a slip by one would show. In the second, 42 minutes hold exactly
    // six steps of 7, at 0 to 35, and the step at 42 is the end and not counted. Others turn on
    // the length of a day: 9 to 12 March in New York is 71 hours, not 72, and 2 to 5 November is
    // 73, so steps of 5 hours make 15 records. The last two are shorter than one step and still
    // give the record at the start.
    const Case cases[] = {
        {MakeLocalDateTime(2024, 1, 1), MakeLocalDateTime(2024, 1, 2), 7, TimeUnit::Minutes, false, false},
        {MakeLocalDateTime(2024, 1, 1), MakeLocalDateTime(2024, 1, 1, 0, 42), 7, TimeUnit::Minutes, false, false},
        {MakeLocalDateTime(2024, 1, 1, 0, 0, 30), MakeLocalDateTime(2024, 1, 1, 0, 2), 17, TimeUnit::Seconds, false,
         false},
        {MakeLocalDateTime(2024, 3, 9), MakeLocalDateTime(2024, 3, 12), 1, TimeUnit::Hours, true, false},
        {MakeLocalDateTime(2024, 11, 2), MakeLocalDateTime(2024, 11, 5), 5, TimeUnit::Hours, true, false},
        {MakeLocalDateTime(2024, 3, 8), MakeLocalDateTime(2024, 11, 6), 1, TimeUnit::Days, true, true},
        {MakeLocalDateTime(2024, 3, 8), MakeLocalDateTime(2024, 11, 6), 1, TimeUnit::Days, true, false},
        {MakeLocalDateTime(2024, 1, 31, 12), MakeLocalDateTime(2025, 6, 1), 1, TimeUnit::Months, true, true},
        {MakeLocalDateTime(2024, 1, 31), MakeLocalDateTime(2024, 12, 31), 3, TimeUnit::Months, false, false},
        {MakeLocalDateTime(1900, 2, 28), MakeLocalDateTime(2100, 2, 28), 4, TimeUnit::Years, false, false},
        {MakeLocalDateTime(2024, 1, 1), MakeLocalDateTime(2024, 1, 1, 6), 1, TimeUnit::Days, false, false},
        {MakeLocalDateTime(2024, 1, 1), MakeLocalDateTime(2024, 1, 1, 0, 0, 1), 1, TimeUnit::Years, false, false},
    };
    for (const Case& c : cases) {
        auto study = SunStudy(c.start, c.end, c.interval, c.unit);
        if (c.newYork) study.Location = NewYork();
        study.KeepClockTime = c.keepClockTime;
        // Taken before the run, while Records is still empty, so the number has to come from the
        // step rules and not from counting what was made.
        const int64_t counted = study.CountRecordsOfRun();
        study.GenerateRecords(nullptr, {});
        EXPECT_EQ(counted, static_cast<int64_t>(study.Records.size()))
            << Description(c.unit) << " x" << c.interval << " from " << study.FirstInstant().time_since_epoch().count();
    }
}
