/*
 * Runs studies of the three kinds on the worker pool and looks at the records they produce. The
 * first two tests use GenerateRecords and read the study's Records afterwards. The third uses
 * StartGenerating, which hands the records to a callback and leaves the study's own list empty. It
 * blocks the pool with a gate first, so the order of events doesn't depend on timing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "RecordsTestSupport.h"
#include "workspace_models/EphemeridesStudies.h"

using namespace RecordsTestSupport;
using namespace Ulzo::WorkspaceModels;
using Ulzo::Records::RecordType;

namespace {

class EphemeridesStudyRunTest : public WithWorkerPool {};

// Runs a short study of the given kind and returns its first record's type. A failed EXPECT
// doesn't leave the function, so an empty result is guarded against: it returns an aspect type
// that no caller expects, and the caller's comparison fails too.
template <class TStudy>
RecordType TypeOfFirstRecord() {
    TStudy study("Run", Utc(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic,
                 MakeLocalDateTime(2024, 1, 1), MakeLocalDateTime(2024, 1, 3));
    study.Bodies = {Mercury()};
    study.GenerateRecords(nullptr, {});
    EXPECT_EQ(study.Records.size(), 2u);
    return study.Records.empty() ? RecordType::GeocentricAspectEphemeris : study.Records[0].Type();
}

// All three studies are built with the geocentric origin, so the differing record types must come
// from the study's class and not from that argument.
TEST_F(EphemeridesStudyRunTest, EachKindRunsItsOwnGenerator) {
    EXPECT_EQ(TypeOfFirstRecord<GeocentricEphemeridesStudy>(), RecordType::GeocentricEphemeris);
    EXPECT_EQ(TypeOfFirstRecord<TopocentricEphemeridesStudy>(), RecordType::TopocentricEphemeris);
    EXPECT_EQ(TypeOfFirstRecord<HeliocentricEphemeridesStudy>(), RecordType::HeliocentricEphemeris);
}

// A kind's run reads its dates in the study's time scale and keeps the
// clock time when asked, as a study of no kind does: each kind used to run
// its generator on the location's civil time whatever was chosen.
TEST_F(EphemeridesStudyRunTest, EachKindRunsOnTheStudysTimeScaleAndClock) {
    struct Case {
        TimeScale Scale;
        bool KeepClockTime;
    };
    for (const Case c : {Case{TimeScale::Utc, false}, Case{TimeScale::Tt, false}, Case{TimeScale::Local, true}}) {
        SCOPED_TRACE(static_cast<int>(c.Scale));
        // Takes the base type so that both studies get the same setup; the kind's run is therefore
        // started through a base reference as well.
        const auto configure = [&](Ulzo::Records::EphemeridesStudy& study) {
            study.Bodies = {Sun()};
            study.TimeScale = c.Scale;
            study.KeepClockTime = c.KeepClockTime;
            // Monthly steps from January to April cross New York's change to summer time in March.
            // Midnight is 05:00 UTC on 1 January but 04:00 UTC on 1 April, so keeping the clock
            // time makes a visible difference.
            study.TimeUnit = TimeUnit::Months;
            study.GenerateRecords(nullptr, {});
        };
        GeocentricEphemeridesStudy kind("Run", NewYork(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                        ReferencePlane::Ecliptic, MakeLocalDateTime(2024, 1, 1),
                                        MakeLocalDateTime(2024, 5, 1));
        Ulzo::Records::EphemeridesStudy plain("Run", NewYork(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                              ReferencePlane::Ecliptic, MakeLocalDateTime(2024, 1, 1),
                                              MakeLocalDateTime(2024, 5, 1));
        configure(kind);
        configure(plain);
        // January, February, March and April make 4; the end date, 1 May, gets no record.
        ASSERT_EQ(kind.Records.size(), 4u);
        ASSERT_EQ(plain.Records.size(), kind.Records.size());
        for (size_t i = 0; i < kind.Records.size(); ++i) {
            EXPECT_EQ(kind.Records[i].DateTimeUtc(), plain.Records[i].DateTimeUtc());
            EXPECT_EQ(kind.Records[i].DateTime(), plain.Records[i].DateTime());
        }
    }
}

// Starting a run returns while every worker is still busy, and the worker
// that ends the run hands over its records: no thread waits for the run.
TEST_F(EphemeridesStudyRunTest, ARunStartsWithoutWaitingAndEndsOnAPoolWorker) {
    // One promise opens the gate for both jobs, each of which holds its own copy of the shared
    // future.
    std::promise<void> release;
    const std::shared_future<void> gate = release.get_future().share();
    std::vector<std::future<void>> holds;
    // These jobs have to occupy the whole pool, so their number must match its worker count; a
    // free worker could finish the run before the check for a timeout.
    for (int i = 0; i < 2; ++i) holds.push_back(SwissEphemerisThreadPool::Run([gate] { gate.wait(); }));

    GeocentricEphemeridesStudy study("Run", Utc(), ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                     ReferencePlane::Ecliptic, MakeLocalDateTime(2024, 1, 1),
                                     MakeLocalDateTime(2024, 1, 3));
    study.Bodies = {Mercury()};
    std::promise<std::string> endedOn;
    std::size_t made = 0;
    // The callback writes to locals by reference, so the test must not return before it has run;
    // ended.get() sees to that. The count is stored before the promise is set, which makes it
    // visible to this thread after get().
    study.StartGenerating(nullptr, {},
                          [&](GeocentricEphemeridesStudy::GeneratedRecords generated, std::exception_ptr error) {
                              EXPECT_FALSE(error);
                              made = generated.Records.size();
                              endedOn.set_value(SwissEphemerisThreadPool::CurrentWorkerName());
                          });
    std::future<std::string> ended = endedOn.get_future();
    // The gate is still shut, so the run can't have ended. Had StartGenerating waited for its
    // records, the test would hang before this line.
    EXPECT_EQ(ended.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);

    release.set_value();
    // rfind from position 0 returns 0 exactly when the name starts with the prefix.
    EXPECT_EQ(ended.get().rfind(SwissEphemerisThreadPool::WorkerNamePrefix, 0), 0u);
    EXPECT_EQ(made, 2u);
    EXPECT_TRUE(study.Records.empty()) << "the run leaves the study to its owner";
    for (auto& hold : holds) hold.get();
}

}  // namespace
