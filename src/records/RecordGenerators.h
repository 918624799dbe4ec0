#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Cancellation.h"
#include "records/RecordFactories.h"
#include "records/Record.h"
#include "ephemeris/Body.h"
#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/LocalDateTime.h"
#include "ephemeris/Location.h"
#include "ephemeris/StudyEnums.h"
#include "records/StepInstant.h"

namespace Ulzo::Records {

namespace Detail {
struct StepRange;
class RangedRun;
class RunSteps;
}  // namespace Detail

// Receives the run's progress in whole percent, each value higher than the last.
// It is called on the workers, one call at a time.
using ProgressSink = std::function<void(int percent)>;
// Receives a run's records, or its error, once, on the worker that ended the
// run's last range; should it throw when handed the records, it is called
// once more with that error.
using RunEnd = std::function<void(std::vector<Ulzo::Records::Record> records, std::exception_ptr error)>;
// Receives a run's records range by range, in the order of their steps, as
// soon as a range and every range before it are done; one call at a time, on
// whichever worker finished the range. Throwing fails the run.
using RangeSink = std::function<void(std::vector<Ulzo::Records::Record> records)>;

class RecordGeneratorBase {
public:
    // `start` and `end` are readings of the scale's clock: wall-clock times in
    // the location's zone for local time; a start before the supported range
    // is moved to its first instant. The calculator of a TT run must take
    // terrestrial time.
    RecordGeneratorBase(EphemerisEngine::Ephemeris& ephemeris, EphemerisEngine::Location location,
                        EphemerisEngine::LocalDateTime start, EphemerisEngine::LocalDateTime end,
                        EphemerisEngine::TimeScale scale = EphemerisEngine::TimeScale::Local);
    virtual ~RecordGeneratorBase() = default;

    const EphemerisEngine::DateTimeUTC& Start() const { return start_; }
    const EphemerisEngine::DateTimeUTC& End() const { return end_; }

protected:
    EphemerisEngine::Ephemeris& ephemeris_;
    EphemerisEngine::Location location_;
    // The first instant as the location's wall clock reads it, unless the
    // start was moved to the supported range.
    std::optional<EphemerisEngine::LocalDateTime> localStart_;
    EphemerisEngine::DateTimeUTC start_;
    EphemerisEngine::DateTimeUTC end_;
    EphemerisEngine::TimeScale scale_;
    // Where the first step and the (exclusive) end fall as Julian days of the
    // scale, which for UT1 and TT is not the UTC instants' own.
    std::optional<EphemerisEngine::LocalDateTime> scaleStart_;
    double endJulianDay_;
};

// Turns the instants of one range of a run's steps into records. Every range
// gets its own, so ranges run side by side on different workers without
// sharing a buffer or a calculator's memos.
class StepRecorder {
public:
    virtual ~StepRecorder() = default;
    virtual void Add(const StepInstant& instant, std::vector<Ulzo::Records::Record>& records) = 0;
};

// Walks from the start to the (exclusive) end at a fixed step, every instant
// computed from the first one so that month steps from the 31st keep landing
// on month ends; and so a range of steps can start anywhere, which lets a
// large run use every worker.
class SteppingRecordGeneratorBase : public RecordGeneratorBase {
public:
    using RecordGeneratorBase::RecordGeneratorBase;

    // Below twice this many steps a run stays one work item: a range pays for
    // reopening the library's files, a few milliseconds at worst, and a
    // range this long of even a single body takes a good deal longer.
    static constexpr int64_t MinStepsPerRange = 4096;
    // Ranges queued per worker: enough that a worker slowed by other work
    // does not hold up the end of the run, few enough to keep the reopening
    // cost out of sight.
    static constexpr int RangesPerWorker = 4;

    // Steps of a day or longer land on the first step's wall-clock time of the
    // location's zone whatever its offset does (00:00 stays 00:00); shorter
    // steps, and every step without this, are fixed in universal time.
    bool KeepsClockTime = false;

    // When set, the records go to it range by range as they are made, and the
    // run's end gets none: a writer then holds a few ranges at a time, never
    // the whole run. Such a run is cut into ranges of StreamedStepsPerRange.
    RangeSink InOrderRanges;
    static constexpr int64_t StreamedStepsPerRange = 8192;

    // The most records one run may make: what about 8 GB hold at some 600
    // bytes for a record of ten bodies (the grid shares the records); more
    // could bring the machine down.
    static constexpr int64_t MaxRecordCount = 12'000'000;
    static constexpr int64_t MaxCellCount = 600'000'000;
    // The most records of `cellsPerRecord` cells one run may make.
    static int64_t AllowedRecordCount(size_t cellsPerRecord);
    // Why a run of about `expected` records of `cellsPerRecord` cells is
    // refused; none when it may run. The same words before a run as from one.
    static std::optional<std::string> SizeRefusal(double expected, size_t cellsPerRecord);
    // A count as messages about these limits write it: 12000000 ->
    // "12,000,000".
    static std::string GroupedCount(int64_t value);

    // Queues the run on the Swiss Ephemeris workers, as one item or, when
    // large, as contiguous ranges of steps merged back in order; either way
    // the same records, sorted by Julian day, handed to `end`. Returns at
    // once; the generator must outlive the call of `end`, which may own it.
    // Throws at once, queueing nothing, for an interval below 1 or a run too
    // large to hold.
    void Generate(int interval, EphemerisEngine::TimeUnit unit, ProgressSink progress, Core::CancellationToken token,
                  RunEnd end);
    // How many records Generate would make, without making them: the same
    // steps, counted by halving, so a few dozen instants whatever the range.
    // Stops counting at twice the most a run may hold.
    int64_t CountRecords(int interval, EphemerisEngine::TimeUnit unit) const;
    // Generate, as a future for callers that may wait (tools and tests).
    std::future<std::vector<Ulzo::Records::Record>> Generate(int interval, EphemerisEngine::TimeUnit unit,
                                                             ProgressSink progress, Core::CancellationToken token);

    // Expected records for the range and step (not padded).
    static double ExpectedRecordCount(double startJulDay, double endJulDay, int interval,
                                      EphemerisEngine::TimeUnit unit);

    // Makes every later run use ranges of exactly `steps` steps (0 restores the
    // normal split), so tests can compare split and unsplit runs.
    static void SetStepsPerRangeForTesting(int64_t steps);

protected:
    // Prepares a worker's library for a range; `calculator` is the range's own.
    virtual void ConfigureGenerationThread(EphemerisEngine::Ephemeris& calculator);
    // Once per run, on the calling thread, before any range is queued.
    virtual void OnGenerationStarting() {}
    // The recorder of one range, made on its worker; it may keep `calculator`.
    virtual std::unique_ptr<StepRecorder> NewStepRecorder(EphemerisEngine::Ephemeris& calculator) = 0;
    // How many cells each record holds, for the size check.
    virtual size_t CellsPerRecord() const { return 1; }

private:
    // Where each step of a run of this unit falls.
    Detail::RunSteps StepsOfRun(EphemerisEngine::TimeUnit unit) const;
    // One range's records, on its worker; step k falls k × interval units
    // after the first.
    std::vector<Ulzo::Records::Record> WalkRange(const Detail::RunSteps& steps, const Detail::StepRange& range,
                                                 int interval, EphemerisEngine::TimeUnit unit, Detail::RangedRun& run);
};

class EphemerisRecordGeneratorBase : public SteppingRecordGeneratorBase {
public:
    using SteppingRecordGeneratorBase::SteppingRecordGeneratorBase;

    std::vector<EphemerisEngine::Body> Bodies;
    std::shared_ptr<EphemerisRecordFactory> RecordFactory;

protected:
    virtual RecordType RecordTypeOfRun() const = 0;
    void OnGenerationStarting() override;
    std::unique_ptr<StepRecorder> NewStepRecorder(EphemerisEngine::Ephemeris& calculator) override;
    size_t CellsPerRecord() const override;
};

class GeocentricEphemerisRecordGenerator final : public EphemerisRecordGeneratorBase {
public:
    using EphemerisRecordGeneratorBase::EphemerisRecordGeneratorBase;

protected:
    RecordType RecordTypeOfRun() const override { return RecordType::GeocentricEphemeris; }
};

class TopocentricEphemerisRecordGenerator final : public EphemerisRecordGeneratorBase {
public:
    using EphemerisRecordGeneratorBase::EphemerisRecordGeneratorBase;

protected:
    RecordType RecordTypeOfRun() const override { return RecordType::TopocentricEphemeris; }
};

class HeliocentricEphemerisRecordGenerator final : public EphemerisRecordGeneratorBase {
public:
    using EphemerisRecordGeneratorBase::EphemerisRecordGeneratorBase;

protected:
    RecordType RecordTypeOfRun() const override { return RecordType::HeliocentricEphemeris; }
    void ConfigureGenerationThread(EphemerisEngine::Ephemeris& calculator) override;
};

}  // namespace Ulzo::Records
