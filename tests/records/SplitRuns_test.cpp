/*
 * Runs the same study as one item and again cut into step ranges on the worker pool, and holds
 * both to the same instants, CSV, progress and errors. MakeStudy builds the input, and RunWith
 * sets the range length, generates and copies out what is compared; some tests call
 * StartGenerating instead, to watch the end callback itself. The pool, the range length and the
 * record counters belong to the whole process, so the pool is started before a run and one
 * StepsPerRange ends before the next begins. Streaming, cancelling, turns between runs and the
 * release of record memory are covered too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <future>
#include <chrono>
#include <cstdint>
#include <future>
#include <latch>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "HeldPoolWorker.h"
#include "RecordsTestSupport.h"
#include "Waiting.h"
#include "core/Exceptions.h"
#include "records/RecordGenerators.h"
#include "records/StepRangePlan.h"
#include "records/RecordsExporterService.h"
#include "records/Studies.h"
#include "ephemeris/EphemerisNotInitializedException.h"

using namespace Ulzo::Records;
using namespace Ulzo::Records::Detail;
using namespace RecordsTestSupport;
using Ulzo::Records::Detail::PlanStepRanges;
using Ulzo::Records::Detail::StepRange;

namespace {

// Four workers, so a split run's ranges really run side by side.
class SplitRunTest : public ::testing::Test {
protected:
    // get() holds the test back until the pool has started, so no run is queued on a pool still
    // coming up.
    void SetUp() override { SwissEphemerisThreadPool::Initialize(4).get(); }
    // Ending the pool after each test lets the next one choose its own number of workers, as the
    // fairness test does with one.
    void TearDown() override { SwissEphemerisThreadPool::Shutdown(); }
};

Ulzo::Records::EphemeridesStudy MakeStudy(CoordinateOrigin origin, Location location, std::vector<Body> bodies,
                                          LocalDateTime start, LocalDateTime end, int interval, TimeUnit unit) {
    Ulzo::Records::EphemeridesStudy study("Split", std::move(location), ZodiacSystem::Tropical, origin,
                                          ReferencePlane::Ecliptic, start, end);
    study.Bodies = std::move(bodies);
    study.Interval = interval;
    study.TimeUnit = unit;
    // A study takes the time of its first instant from StartTime, so a value that disagreed with
    // start would shift the whole run. It is what is left of start after its midnight, in whole
    // seconds: 12 hours for noon on 2 November 2024, zero for a start given as a bare date.
    study.StartTime = std::chrono::duration_cast<Ticks>(
        std::chrono::floor<std::chrono::seconds>(start - std::chrono::floor<std::chrono::days>(start)));
    return study;
}

// The CSV carries every cell and the local time; the Julian days, compared
// bit for bit, carry the instants.
struct RunOutput {
    std::string csv;
    std::vector<uint64_t> julianDays;
};

// Makes one run and copies its results out, because the next run on the same study replaces
// study.Records. Call it with no other StepsPerRange alive: the one made here puts the figure back
// to 0 when it ends, not to what an outer one had set.
RunOutput RunWith(Ulzo::Records::EphemeridesStudy& study, int64_t stepsPerRange) {
    StepsPerRange split(stepsPerRange);
    // With no progress callback and an empty token the run can be neither watched nor cancelled.
    // The call returns once the run is over, so the records can be read straight away.
    study.GenerateRecords(nullptr, {});
    RunOutput output;
    output.csv = RecordsExporterService::StudyFormCsv(study.RecordMetrics(), study.Records, study.ReferencePlane);
    for (const auto& record : study.Records)
        output.julianDays.push_back(std::bit_cast<uint64_t>(record.DateTimeUtc().JulianDayNbr()));
    return output;
}

Body Venus() { return Body(3, "Venus", "Ven", BodyType::Planet, true); }
// Serves the failing run below, because its data have a first day that a study can start before.
Body Chiron() { return Body(15, "Chiron", "Chi", BodyType::Asteroid, true); }

}  // namespace

// The expected counts are the smaller of steps / 4096 and four times the workers, but at least
// one. So 8192 / 4096 gives 2, while 1,000,000 / 4096 = 244 is held to 8 * 4 = 32.
TEST(StepRangePlan, RangesFollowEachOtherAndOnlyLargeRunsAreSplit) {
    const struct {
        int64_t steps;
        int workers;
        size_t ranges;
    } cases[] = {
        {0, 8, 1},
        {8191, 8, 1},          // below twice the shortest range
        {8192, 8, 2},
        {1'000'000, 8, 32},    // four per worker
        {1'000'000, 1, 4},     // one worker still takes turns with other runs
        {1'000'000, 0, 4},     // the pool not started yet counts as one worker
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.steps) + " steps, " + std::to_string(c.workers) + " workers");
        const auto ranges = PlanStepRanges(c.steps, c.workers, 4096, 4);
        ASSERT_EQ(ranges.size(), c.ranges);
        EXPECT_EQ(ranges.front().First, 0);
        EXPECT_EQ(ranges.back().End, StepRange::Open);
        // Each range must begin at the step where the one before it ends: a gap would lose records
        // and an overlap would make some twice.
        for (size_t i = 1; i < ranges.size(); ++i) {
            EXPECT_EQ(ranges[i].First, ranges[i - 1].End);
            EXPECT_GE(ranges[i - 1].End - ranges[i - 1].First, 4096);
        }
        // The last range ends in the Open mark, which is no step number, so its length is taken
        // from the step count. A run of one range is left out, since it may be shorter than 4096,
        // as with 0 steps.
        if (ranges.size() > 1) {
            EXPECT_GE(c.steps - ranges.back().First, 4096);
        }
    }
    // The fifth argument fixes the length and overrides both the shortest range and the limit per
    // worker. 25 steps in tens give 0 to 10, 10 to 20, and an open range from 20 that holds the
    // last five.
    const auto exact = PlanStepRanges(25, 8, 4096, 4, 10);
    ASSERT_EQ(exact.size(), 3u);
    EXPECT_EQ(exact[1].First, 10);
    EXPECT_EQ(exact[1].End, 20);
    EXPECT_EQ(exact[2].End, StepRange::Open);
}

// A range that begins in mid-run has to find its first instant from its step number. The cases are
// chosen so that this is no plain multiplication: a local hour is skipped or repeated, some months
// have no 31st, and 1906, two years after 1904, has no 29th of February.
TEST_F(SplitRunTest, SplitRunsGiveTheSameRecordsAndCsvAsOneItem) {
    struct {
        const char* name;
        Ulzo::Records::EphemeridesStudy study;
        int64_t stepsPerRange;
    } cases[] = {
        {"geocentric, hourly across New York's change to summer time",
         MakeStudy(CoordinateOrigin::Geocentric, NewYork(), {Sun(), Moon(), Mercury()}, MakeLocalDateTime(2024, 3, 9),
                   MakeLocalDateTime(2024, 3, 12), 1, TimeUnit::Hours),
         5},
        {"topocentric, every 30 minutes across the change back",
         MakeStudy(CoordinateOrigin::Topocentric, NewYork(), {Moon(), Sun()}, MakeLocalDateTime(2024, 11, 2, 12),
                   MakeLocalDateTime(2024, 11, 4), 30, TimeUnit::Minutes),
         7},
        {"heliocentric, daily",
         MakeStudy(CoordinateOrigin::Heliocentric, Utc(), {Mercury(), Venus()}, MakeLocalDateTime(2023, 6, 1),
                   MakeLocalDateTime(2024, 6, 1), 1, TimeUnit::Days),
         11},
        {"monthly from the 31st",
         MakeStudy(CoordinateOrigin::Geocentric, NewYork(), {Sun(), Mercury()}, MakeLocalDateTime(2000, 1, 31, 6),
                   MakeLocalDateTime(2010, 1, 1), 1, TimeUnit::Months),
         4},
        {"every other year from the 29th of February",
         MakeStudy(CoordinateOrigin::Geocentric, Utc(), {Moon()}, MakeLocalDateTime(1904, 2, 29),
                   MakeLocalDateTime(2100, 1, 1), 2, TimeUnit::Years),
         3},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunOutput whole = RunWith(c.study, StepsPerRange::OneItem);
        const RunOutput split = RunWith(c.study, c.stepsPerRange);
        // Guards the test itself: with four ranges or fewer the comparison would prove little. The
        // daily case has 366 days against 4 * 11 = 44.
        ASSERT_GT(whole.julianDays.size(), static_cast<size_t>(4 * c.stepsPerRange)) << "too short to split";
        EXPECT_EQ(split.julianDays, whole.julianDays);
        EXPECT_EQ(split.csv, whole.csv);
    }
}

// A streamed run hands its ranges over one at a time, in order, before its
// end, which gets no records: together they are the whole run's records.
TEST_F(SplitRunTest, StreamedRangesArriveInOrderBeforeTheEndAndMakeTheWholeRun) {
    auto study = MakeStudy(CoordinateOrigin::Geocentric, NewYork(), {Sun(), Moon(), Mercury()},
                           MakeLocalDateTime(2024, 3, 9), MakeLocalDateTime(2024, 3, 14), 1, TimeUnit::Hours);
    const RunOutput whole = RunWith(study, StepsPerRange::OneItem);
    for (const int64_t stepsPerRange : {int64_t{5}, int64_t{13}, StepsPerRange::OneItem}) {
        SCOPED_TRACE(stepsPerRange);
        std::vector<Record> streamed;
        std::atomic<int> inside{0};
        int calls = 0;
        // Workers call this, yet calls and streamed are plain variables, which works only while
        // calls do not overlap. The counter shows 2 if they do, and the short sleep keeps each
        // call open long enough for a second one to be noticed.
        study.StreamedRanges = [&](std::vector<Record> records) {
            EXPECT_EQ(++inside, 1) << "one range at a time";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++calls;
            streamed.insert(streamed.end(), records.begin(), records.end());
            --inside;
        };
        const RunOutput kept = RunWith(study, stepsPerRange);
        // The callback refers to variables of this pass of the loop, and the study outlives them,
        // so it is taken off before they go.
        study.StreamedRanges = {};
        EXPECT_TRUE(kept.julianDays.empty());
        // The division rounds up, because a short last range is still a call: 119 records in fives
        // would make (119 + 4) / 5 = 24 calls, the last with four records.
        EXPECT_EQ(calls, stepsPerRange == StepsPerRange::OneItem
                             ? 1
                             : static_cast<int>((whole.julianDays.size() + stepsPerRange - 1) / stepsPerRange));
        // The study still knows its columns although it was given no records, so the streamed
        // records can be written under the same headings.
        EXPECT_EQ(RecordsExporterService::StudyFormCsv(study.RecordMetrics(), streamed, study.ReferencePlane),
                  whole.csv);
    }
}

// A range its taker refuses fails the run with that error; the ranges
// waiting behind it are dropped and the run still ends, once.
TEST_F(SplitRunTest, AStreamedRangeThatCannotBeTakenFailsTheRun) {
    auto study = MakeStudy(CoordinateOrigin::Geocentric, Utc(), {Sun(), Moon()}, MakeLocalDateTime(2024, 1, 1),
                           MakeLocalDateTime(2024, 3, 1), 1, TimeUnit::Hours);
    // The 60 days hold 1440 hourly steps, which make 29 ranges of 50. The third is refused,
    // leaving 26 that must not reach the callback.
    StepsPerRange split(50);
    std::atomic<int> calls{0};
    study.StreamedRanges = [&](std::vector<Record>) {
        if (++calls == 3) throw std::runtime_error("the disk is full");
    };
    std::atomic<int> ends{0};
    std::promise<std::exception_ptr> ended;
    study.StartGenerating(nullptr, {}, [&](Ulzo::Records::GeneratorStudy::GeneratedRecords, std::exception_ptr error) {
        // A promise takes one value, and a second set_value would throw. Counting first lets a
        // second end show up in ends instead.
        if (++ends == 1) ended.set_value(error);
    });
    auto end = ended.get_future();
    // The wait is bounded so that a run whose end is lost fails here instead of hanging the tests.
    ASSERT_EQ(end.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "the run never ended";
    const std::exception_ptr error = end.get();
    ASSERT_TRUE(error);
    EXPECT_THROW(std::rethrow_exception(error), std::runtime_error);
    // A small job run through the pool shows that the failed run has not left it stuck. The counts
    // are read after it.
    EXPECT_EQ(SwissEphemerisThreadPool::Run([] { return 1; }).get(), 1);
    EXPECT_EQ(calls.load(), 3);
    EXPECT_EQ(ends.load(), 1);
    study.StreamedRanges = {};
}

// With 1000 steps a percent is ten steps, so one item reports 0 to 99 once each. A split run may
// pass over some percents, so only its order and its last figure are checked.
TEST_F(SplitRunTest, ProgressRisesInWholePercentsToWhereOneItemEnds) {
    auto study = MakeStudy(CoordinateOrigin::Geocentric, Utc(), {Sun()}, MakeLocalDateTime(2024, 1, 1),
                           MakeLocalDateTime(2024, 1, 1) + std::chrono::hours(1000), 1, TimeUnit::Hours);
    std::vector<int> whole;
    {
        // The block ends this guard before the next is made, because a guard's end sets the figure
        // to 0 whatever another has set.
        StepsPerRange oneItem(StepsPerRange::OneItem);
        study.GenerateRecords([&](int percent) { whole.push_back(percent); }, {});
    }
    std::vector<int> split;
    {
        StepsPerRange ranges(37);
        study.GenerateRecords([&](int percent) { split.push_back(percent); }, {});
    }
    ASSERT_EQ(whole.size(), 100u);
    EXPECT_EQ(whole.front(), 0);
    EXPECT_EQ(whole.back(), 99);
    ASSERT_FALSE(split.empty());
    // Looks for a neighbouring pair whose left value is not smaller than the right, so both a
    // repeat (4, 4) and a fall (5, 3) are caught.
    EXPECT_TRUE(std::adjacent_find(split.begin(), split.end(), std::greater_equal<>{}) == split.end())
        << "each percent once, rising";
    EXPECT_EQ(split.back(), whole.back());
}

TEST_F(SplitRunTest, AFailingRangeFailsTheRunWithItsOwnErrorAndNoRecords) {
    // Chiron's data begin on 4 January 675: the first ranges fail, the later
    // ones would succeed.
    auto study = MakeStudy(CoordinateOrigin::Geocentric, Utc(), {Sun(), Chiron()}, MakeLocalDateTime(674, 11, 1),
                           MakeLocalDateTime(675, 6, 1), 1, TimeUnit::Days);
    // The 212 days make 22 ranges of ten, and several of the early ones can fail side by side. The
    // error must read the same as that of the unsplit run.
    for (int64_t stepsPerRange : {StepsPerRange::OneItem, int64_t{10}}) {
        SCOPED_TRACE(stepsPerRange);
        StepsPerRange split(stepsPerRange);
        try {
            study.GenerateRecords(nullptr, {});
            FAIL() << "Chiron before 675 must fail the run";
        } catch (const EphemerisRangeException& error) {
            EXPECT_STREQ(error.what(), "Chiron's ephemeris begins on Jan 4, 675.");
        }
        // Ranges after the data begin may well have made records; none of them may reach the
        // study.
        EXPECT_TRUE(study.Records.empty());
    }
}

// The end runs on the worker of the last range; one that throws over the
// records used to fail that range a second time, which took the count of
// ranges below zero, so the run never ended and its own error was lost.
TEST_F(SplitRunTest, AnEndThatThrowsOverTheRecordsIsToldItsOwnError) {
    auto study = MakeStudy(CoordinateOrigin::Geocentric, Utc(), {Sun()}, MakeLocalDateTime(2024, 1, 1),
                           MakeLocalDateTime(2024, 2, 1), 1, TimeUnit::Hours);
    for (int64_t stepsPerRange : {StepsPerRange::OneItem, int64_t{100}}) {
        SCOPED_TRACE(stepsPerRange);
        StepsPerRange split(stepsPerRange);
        std::atomic<int> calls{0};
        std::promise<std::exception_ptr> ended;
        // The callback plays an end that fails while it takes the records: its first call, which
        // comes without an error, throws. The second call should bring that same error back. If a
        // range had failed by itself, the first call would already pass its error on.
        study.StartGenerating(nullptr, {},
                              [&](Ulzo::Records::GeneratorStudy::GeneratedRecords, std::exception_ptr error) {
                                  if (++calls == 1 && !error) throw std::runtime_error("no memory left for the grid");
                                  ended.set_value(error);
                              });
        auto end = ended.get_future();
        ASSERT_EQ(end.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "the run never ended";
        const std::exception_ptr error = end.get();
        ASSERT_TRUE(error);
        try {
            std::rethrow_exception(error);
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "no memory left for the grid");
        }
        // Exactly two calls: the one that threw and the one that was told.
        EXPECT_EQ(calls.load(), 2);
        EXPECT_EQ(SwissEphemerisThreadPool::Run([] { return 1; }).get(), 1);
    }
}

TEST_F(SplitRunTest, CancellingASplitRunStopsEveryRange) {
    auto study = MakeStudy(CoordinateOrigin::Geocentric, Utc(), {Sun(), Moon()}, MakeLocalDateTime(1950, 1, 1),
                           MakeLocalDateTime(2050, 1, 1), 1, TimeUnit::Hours);
    // A century of hours is 876,600 steps, so 44 ranges, far more than the four workers can have
    // in hand when the cancel comes.
    StepsPerRange split(20'000);
    Ulzo::Core::CancellationSource cancel;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_THROW(study.GenerateRecords(
                     [&](int percent) {
                         // The test is for 2 or more, since a split run may report no exact 2.
                         // Cancelling again at a later percent is harmless here.
                         if (percent >= 2) cancel.Cancel();
                     },
                     cancel.Token()),
                 Ulzo::Core::OperationCanceledException);
    EXPECT_TRUE(study.Records.empty());
    // The run's result comes once every range has stopped, so the pool is
    // free at once.
    EXPECT_EQ(SwissEphemerisThreadPool::Run([] { return 1; }).get(), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
}

// A cancel at 45% of a long run: every range stops at its next step, and the
// run's end is reported before the hundreds of thousands of records already
// made are let go of (which held a cancelled run's end up for seconds under
// load); they go right after.
TEST_F(SplitRunTest, ACancelledLongRunEndsBeforeItsRecordsAreFreed) {
    // Fifty years of hours are 438,288 steps, so one percent is about 4,383. The few steps under
    // way at the cancel cannot add up to percent 46, and at 45% some 197,000 records exist, well
    // above the 100,000 asked for below.
    auto study = MakeStudy(CoordinateOrigin::Geocentric, Utc(), {Sun(), Mercury()}, MakeLocalDateTime(1950, 1, 1),
                           MakeLocalDateTime(2000, 1, 1), 1, TimeUnit::Hours);
    Ulzo::Core::CancellationSource cancel;
    std::mutex gate;
    std::chrono::steady_clock::time_point cancelledAt;
    int lastPercent = 0;
    const auto progress = [&](int percent) {
        std::lock_guard lock(gate);
        lastPercent = percent;
        if (percent == 45) {
            cancelledAt = std::chrono::steady_clock::now();
            cancel.Cancel();
        }
    };
    std::promise<std::size_t> liveAtTheEnd;
    std::exception_ptr error;
    study.StartGenerating(progress, cancel.Token(),
                          [&](Ulzo::Records::GeneratorStudy::GeneratedRecords, std::exception_ptr e) {
                              error = e;
                              // The count is taken inside the callback, since the records may be
                              // gone by the time the test thread wakes. The error is stored first
                              // because set_value is what lets that thread go on and read it.
                              liveAtTheEnd.set_value(Record::LiveBlockCount());
                          });
    const std::size_t live = liveAtTheEnd.get_future().get();
    const auto stopping = std::chrono::steady_clock::now() - cancelledAt;
    EXPECT_THROW(std::rethrow_exception(error), Ulzo::Core::OperationCanceledException);
    EXPECT_EQ(lastPercent, 45) << "no step after the cancel reached another percent";
    EXPECT_GT(live, 100'000u) << "the records made before the cancel were freed before the end was reported";
    // A quiet machine stops within milliseconds; the bound leaves room for load.
    EXPECT_LT(stopping, std::chrono::milliseconds(1500));
    PollUntil([] { return Record::LiveBlockCount() == 0; });
    // The counter covers the whole process, so zero is reached only if nothing else, this test
    // included, still holds a record.
    EXPECT_EQ(Record::LiveBlockCount(), 0u) << "they go right after the end";
    EXPECT_TRUE(study.Records.empty());
}

// One worker: a run started while another run's ranges wait gets its turn
// between them instead of after them all.
TEST(SplitRunFairness, ASecondRunStartsBeforeTheFirstRunsLastRanges) {
    // The fixture would start four workers, and the order of turns can be foretold only with one,
    // so this test starts and stops the pool itself.
    SwissEphemerisThreadPool::Initialize(1).get();
    StepsPerRange split(50);
    std::mutex gate;
    std::vector<std::string> reports;
    const auto reporter = [&](const char* run) {
        // The name is captured by value because the parameter of reporter is gone by the time a
        // percent is reported; the lock and the list outlive both runs.
        return [&, run](int percent) {
            std::lock_guard lock(gate);
            reports.push_back(run + std::to_string(percent));
        };
    };
    Ephemeris first = EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                              ReferencePlane::Ecliptic);
    Ephemeris second = first;
    Ulzo::Records::GeocentricEphemerisRecordGenerator a(first, Utc(), MakeLocalDateTime(2024, 1, 1),
                                                        MakeLocalDateTime(2024, 1, 1) + std::chrono::hours(1000));
    Ulzo::Records::GeocentricEphemerisRecordGenerator b(second, Utc(), MakeLocalDateTime(2024, 1, 1),
                                                        MakeLocalDateTime(2024, 1, 1) + std::chrono::hours(100));
    a.Bodies = b.Bodies = {Sun()};

    // The only worker is kept busy until both runs are queued. Otherwise A could finish several
    // ranges before B was even started, and the position of B0 would depend on timing.
    HeldPoolWorker worker;
    auto recordsOfA = a.Generate(1, TimeUnit::Hours, reporter("A"), {});
    auto recordsOfB = b.Generate(1, TimeUnit::Hours, reporter("B"), {});
    worker.Release();
    EXPECT_EQ(recordsOfA.get().size(), 1000u);
    EXPECT_EQ(recordsOfB.get().size(), 100u);
    // Once the pool is down nothing adds to reports, so it is read without the lock. Stopping it
    // here also means that a failing ASSERT below cannot leave the pool running.
    SwissEphemerisThreadPool::Shutdown();

    // A's first range (5%), B's first range, A's second, B's second, ...
    const auto firstOfB = std::find(reports.begin(), reports.end(), "B0");
    const auto lastOfA = std::find(reports.begin(), reports.end(), "A99");
    ASSERT_NE(firstOfB, reports.end());
    ASSERT_NE(lastOfA, reports.end());
    // A has 20 ranges of 50 steps, each worth five percents, so A0 to A4 come first and B0 stands
    // at index 5. Had B waited for all of A, it would stand at 100.
    EXPECT_EQ(firstOfB - reports.begin(), 5) << "B waited behind more than one of A's ranges";
    EXPECT_GT(lastOfA - firstOfB, 80);
}

// The counter is compared while the four workers are still alive, so a slab has to be given back
// when its records go and not when its thread ends.
TEST_F(SplitRunTest, TheWorkersKeepNoSlabOfARunOnceItsRecordsAreGone) {
    const std::size_t before = Record::MappedSlabCount();
    {
        // The block destroys the study, and with it the last records, before the slabs are counted
        // again. January's 744 hours make 15 ranges of 50, enough to occupy every worker.
        auto study = MakeStudy(CoordinateOrigin::Geocentric, Utc(), {Sun(), Moon(), Mercury()},
                               MakeLocalDateTime(2024, 1, 1), MakeLocalDateTime(2024, 2, 1), 1, TimeUnit::Hours);
        RunWith(study, 50);
        ASSERT_GT(study.Records.size(), 700u);
    }
    EXPECT_EQ(Record::MappedSlabCount(), before) << "each worker let go of the slab it was filling";
}
