#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>

#include "RangedRun.h"
#include "records/ScaleSteps.h"
#include "records/StepRangePlan.h"
#include "records/WallClockSteps.h"

#include "core/Exceptions.h"
#include "records/RecordGenerators.h"
#include "ephemeris/DateBounds.h"
#include "ephemeris/DateTimeExceptions.h"
#include "ephemeris/DateTimeUTCExtensions.h"
#include "ephemeris/SwissEphemerisThreadPool.h"

namespace Ulzo::Records {

using EphemerisEngine::DateTimeUTC;
using EphemerisEngine::TimeUnit;

namespace {

DateTimeUTC ClampedStart(const DateTimeUTC& start) {
    const DateTimeUTC& min = EphemerisEngine::DateBounds::Min();
    return start.JulianDayNbr() < min.JulianDayNbr() ? min : start;
}

// The instant `offset` units after t0; nothing when it lies beyond any date
// the library can take.
std::optional<DateTimeUTC> StepWithin(const DateTimeUTC& t0, int64_t offset, TimeUnit unit) {
    constexpr int64_t int32Max = std::numeric_limits<int32_t>::max();
    switch (unit) {
        case TimeUnit::Seconds:
            if (offset <= int32Max) return t0.AddSeconds(static_cast<int32_t>(offset));
            return t0.AddTime(offset / 60, t0.Seconds()).AddSeconds(static_cast<int32_t>(offset % 60));
        case TimeUnit::Minutes:
            return t0.AddTime(offset, t0.Seconds());
        case TimeUnit::Hours:
            if (offset > std::numeric_limits<int64_t>::max() / 60) return std::nullopt;
            return t0.AddTime(offset * 60, t0.Seconds());
        case TimeUnit::Days:
            if (offset > int32Max) return std::nullopt;
            return t0.AddDays(static_cast<int32_t>(offset));
        case TimeUnit::Months:
            if (offset > int32Max) return std::nullopt;
            return t0.AddMonths(static_cast<int32_t>(offset));
        case TimeUnit::Years:
            if (offset > int32Max) return std::nullopt;
            return t0.AddYears(static_cast<int32_t>(offset));
    }
    throw Core::ArgumentException("Unsupported time unit: " + std::to_string(static_cast<int32_t>(unit)) +
                                  " (Parameter 'timeUnit')");
}

// A step is never negative and the end lies within the date-times' range, so a
// step that leaves that range has passed the end.
std::optional<DateTimeUTC> StepFrom(const DateTimeUTC& t0, int64_t offset, TimeUnit unit) {
    try {
        return StepWithin(t0, offset, unit);
    } catch (const EphemerisEngine::ArgumentOutOfRangeException&) {
        return std::nullopt;
    }
}

}  // namespace

namespace Detail {

// Where each step of a run falls: fixed steps in universal time from the
// first instant, steps on the location's wall clock, or steps on the
// calendar of UT1 or TT.
class RunSteps {
public:
    RunSteps(DateTimeUTC t0, std::optional<WallClockSteps> wallClock, std::optional<ScaleSteps> scaleSteps,
             std::optional<EphemerisEngine::IanaTimeZone> repeatsOf)
        : t0_(t0), wallClock_(std::move(wallClock)), scaleSteps_(std::move(scaleSteps)), repeatsOf_(repeatsOf) {}

    std::optional<StepInstant> At(int64_t offset, TimeUnit unit) const {
        if (scaleSteps_) return scaleSteps_->At(offset, unit);
        const std::optional<DateTimeUTC> utc = wallClock_ ? wallClock_->At(offset, unit) : StepFrom(t0_, offset, unit);
        if (!utc) return std::nullopt;
        if (repeatsOf_) return MarkedIfRepeated(*utc, *repeatsOf_);
        return StepInstant(*utc);
    }

private:
    // Steps shorter than a day pass through the hour the clocks go back
    // twice; those readings name their offset so no two rows read alike.
    static StepInstant MarkedIfRepeated(const DateTimeUTC& utc, const EphemerisEngine::IanaTimeZone& zone) {
        using EphemerisEngine::AmbiguousTimeResolution;
        EphemerisEngine::LocalDateTime clock;
        try {
            clock = utc.ToDateTime(zone);
        } catch (const EphemerisEngine::ArgumentOutOfRangeException&) {
            return StepInstant(utc);  // the record itself reports it
        }
        const bool repeated =
            zone.ToUtc(clock, AmbiguousTimeResolution::Earlier) != zone.ToUtc(clock, AmbiguousTimeResolution::Later);
        return StepInstant(utc, utc.JulianDayNbr(), clock, repeated);
    }

    DateTimeUTC t0_;
    std::optional<WallClockSteps> wallClock_;
    std::optional<ScaleSteps> scaleSteps_;
    std::optional<EphemerisEngine::IanaTimeZone> repeatsOf_;
};

}  // namespace Detail

namespace {

// How many steps come before the end: the first k whose instant is at or past
// it, found by halving, as the instants rise with k. Months and years are
// uneven, so no division gives it. Stops looking at `atMost`.
int64_t StepsBefore(double endJulianDay, const Detail::RunSteps& steps, int interval, TimeUnit unit, int64_t atMost) {
    const auto pastEnd = [&](int64_t k) {
        const std::optional<StepInstant> instant = steps.At(k * interval, unit);
        return !instant || instant->JulianDay >= endJulianDay;
    };
    if (pastEnd(0)) return 0;
    int64_t before = 0;  // not past the end
    int64_t past = 1;
    while (!pastEnd(past)) {
        before = past;
        if (past >= atMost) return atMost;
        past = std::min(past * 2, atMost);
    }
    while (past - before > 1) {
        const int64_t middle = before + (past - before) / 2;
        (pastEnd(middle) ? past : before) = middle;
    }
    return past;
}

// The cells of every body at each instant, through the range's own factory:
// its text buffers are reused from record to record.
class EphemerisStepRecorder final : public StepRecorder {
public:
    EphemerisStepRecorder(EphemerisEngine::Ephemeris& calculator, const std::vector<EphemerisEngine::Body>& bodies,
                          const EphemerisEngine::Location& location, RecordType type, EphemerisRecordFactory factory)
        : calculator_(calculator), bodies_(bodies), location_(location), type_(type), factory_(std::move(factory)) {
        positions_.reserve(bodies_.size());
    }

    void Add(const StepInstant& instant, std::vector<Record>& records) override {
        positions_.clear();
        for (const auto& body : bodies_) {
            positions_.push_back(calculator_.GetBodyPos(body.Nbr(), instant.JulianDay, location_));
        }
        records.push_back(factory_.BuildRecord(instant, location_.TimeZoneId, type_, positions_));
    }

private:
    EphemerisEngine::Ephemeris& calculator_;
    const std::vector<EphemerisEngine::Body>& bodies_;
    const EphemerisEngine::Location& location_;
    const RecordType type_;
    EphemerisRecordFactory factory_;
    std::vector<EphemerisEngine::BodyPosition> positions_;
};

std::atomic<int64_t> stepsPerRangeForTesting{0};

}  // namespace

namespace {

// Civil UTC is the clock of a zone that never leaves UTC.
EphemerisEngine::Location OnScaleClock(EphemerisEngine::Location location, EphemerisEngine::TimeScale scale) {
    if (scale == EphemerisEngine::TimeScale::Utc) location.TimeZoneId = "Etc/UTC";
    return location;
}

// The instant a clock reading of the scale names.
DateTimeUTC InstantOf(EphemerisEngine::LocalDateTime clock, const EphemerisEngine::Location& location,
                      EphemerisEngine::TimeScale scale) {
    if (!ScaleSteps::Applies(scale)) return DateTimeUTC(clock, location.TimeZoneId);
    return DateTimeUTC(ScaleSteps::UniversalDayOf(ScaleSteps::JulianDayOf(clock), scale));
}

}  // namespace

RecordGeneratorBase::RecordGeneratorBase(EphemerisEngine::Ephemeris& ephemeris, EphemerisEngine::Location location,
                                         EphemerisEngine::LocalDateTime start, EphemerisEngine::LocalDateTime end,
                                         EphemerisEngine::TimeScale scale)
    : ephemeris_(ephemeris),
      location_(OnScaleClock(std::move(location), scale)),
      start_(ClampedStart(InstantOf(start, location_, scale))),
      end_(InstantOf(end, location_, scale)),
      scale_(scale),
      endJulianDay_(ScaleSteps::Applies(scale) ? ScaleSteps::JulianDayOf(end) : end_.JulianDayNbr()) {
    if (ScaleSteps::Applies(scale))
        scaleStart_ = start;
    else if (start_ == DateTimeUTC(start, location_.TimeZoneId))
        localStart_ = start;
}

double SteppingRecordGeneratorBase::ExpectedRecordCount(double startJulDay, double endJulDay, int interval,
                                                        TimeUnit unit) {
    const double step = interval;
    double perDay = 1;
    switch (unit) {
        case TimeUnit::Seconds: perDay = 86400 / step; break;
        case TimeUnit::Minutes: perDay = 1440 / step; break;
        case TimeUnit::Hours: perDay = 24 / step; break;
        case TimeUnit::Days: perDay = 1 / step; break;
        case TimeUnit::Months: perDay = 1 / (step * 30.44); break;
        case TimeUnit::Years: perDay = 1 / (step * 365.25); break;
    }
    const double count = (endJulDay - startJulDay) * perDay;
    return std::isnan(count) || count < 0 ? 0 : count;
}

int64_t SteppingRecordGeneratorBase::AllowedRecordCount(size_t cellsPerRecord) {
    return std::min(MaxRecordCount, MaxCellCount / static_cast<int64_t>(std::max<size_t>(1, cellsPerRecord)));
}

std::optional<std::string> SteppingRecordGeneratorBase::SizeRefusal(double expected, size_t cellsPerRecord) {
    const int64_t allowed = AllowedRecordCount(cellsPerRecord);
    if (!(expected > static_cast<double>(allowed))) return std::nullopt;
    return "This study would produce about " + GroupedCount(static_cast<int64_t>(std::min(expected, 9e18))) +
           " records, more than the " + GroupedCount(allowed) +
           " a study can hold with its bodies. Choose a longer interval or a shorter date range.";
}

std::future<std::vector<Record>> SteppingRecordGeneratorBase::Generate(int interval, TimeUnit unit,
                                                                       ProgressSink progress,
                                                                       Core::CancellationToken token) {
    auto promise = std::make_shared<std::promise<std::vector<Record>>>();
    std::future<std::vector<Record>> result = promise->get_future();
    Generate(interval, unit, std::move(progress), std::move(token),
             [promise](std::vector<Record> records, std::exception_ptr error) {
                 if (error)
                     promise->set_exception(error);
                 else
                     promise->set_value(std::move(records));
             });
    return result;
}

void SteppingRecordGeneratorBase::Generate(int interval, TimeUnit unit, ProgressSink progress,
                                           Core::CancellationToken token, RunEnd end) {
    // A step of 0 would never advance and a negative one never reach the end.
    if (interval <= 0) throw Core::ArgumentException("The interval must be a whole number above 0.");

    const double expected = ExpectedRecordCount(start_.JulianDayNbr(), end_.JulianDayNbr(), interval, unit);
    if (auto refusal = SizeRefusal(expected, CellsPerRecord())) throw Core::InvalidOperationException(*refusal);
    const int64_t allowed = AllowedRecordCount(CellsPerRecord());

    // Counted here only to plan the ranges and the progress; each range still
    // stops at the end by itself.
    // Only t0's fields serve the steps: each instant is built, and gets its
    // Julian day from the library, on the thread that walks it.
    const Detail::RunSteps runSteps = StepsOfRun(unit);
    const int64_t steps = StepsBefore(endJulianDay_, runSteps, interval, unit, 2 * allowed);
    OnGenerationStarting();
    int64_t exactStepsPerRange = stepsPerRangeForTesting.load();
    if (exactStepsPerRange <= 0 && InOrderRanges) exactStepsPerRange = StreamedStepsPerRange;
    const std::vector<Detail::StepRange> ranges =
        Detail::PlanStepRanges(steps, EphemerisEngine::SwissEphemerisThreadPool::WorkerCount(), MinStepsPerRange,
                               RangesPerWorker, exactStepsPerRange);

    auto run = std::make_shared<Detail::RangedRun>(ranges.size(), steps, std::move(progress), token, std::move(end),
                                                   InOrderRanges);
    std::vector<EphemerisEngine::SwissEphemerisThreadPool::WorkItem> items;
    items.reserve(ranges.size());
    for (size_t i = 0; i < ranges.size(); ++i) {
        items.push_back({[this, run, i, runSteps, range = ranges[i], interval, unit] {
                             // Walked first, so the range lets go of the generator before the
                             // run can complete.
                             std::vector<Record> records = WalkRange(runSteps, range, interval, unit, *run);
                             run->Complete(i, std::move(records));
                         },
                         [run](std::exception_ptr error) { run->Fail(error); }, token});
    }
    EphemerisEngine::SwissEphemerisThreadPool::RunBatch(std::move(items));
}

Detail::RunSteps SteppingRecordGeneratorBase::StepsOfRun(TimeUnit unit) const {
    const DateTimeUTC t0 = EphemerisEngine::DateTimeUTCExtensions::NormalizeToTimeUnit(start_, unit);
    std::optional<WallClockSteps> wallClock;
    if (KeepsClockTime && localStart_ && WallClockSteps::Applies(unit))
        wallClock.emplace(*localStart_, EphemerisEngine::IanaTimeZone::Find(location_.TimeZoneId));
    std::optional<ScaleSteps> scaleSteps;
    if (scaleStart_) scaleSteps.emplace(*scaleStart_, scale_);
    std::optional<EphemerisEngine::IanaTimeZone> repeatsOf;
    if (scale_ == EphemerisEngine::TimeScale::Local && !WallClockSteps::Applies(unit))
        repeatsOf = EphemerisEngine::IanaTimeZone::Find(location_.TimeZoneId);
    return Detail::RunSteps(t0, std::move(wallClock), std::move(scaleSteps), repeatsOf);
}

int64_t SteppingRecordGeneratorBase::CountRecords(int interval, TimeUnit unit) const {
    if (interval <= 0) throw Core::ArgumentException("The interval must be a whole number above 0.");
    return StepsBefore(endJulianDay_, StepsOfRun(unit), interval, unit, 2 * AllowedRecordCount(CellsPerRecord()));
}

std::vector<Record> SteppingRecordGeneratorBase::WalkRange(const Detail::RunSteps& steps,
                                                           const Detail::StepRange& range, int interval, TimeUnit unit,
                                                           Detail::RangedRun& run) {
    if (run.ShouldStop()) throw Core::OperationCanceledException();
    // The range's own calculator: its memos change with every step.
    EphemerisEngine::Ephemeris calculator = ephemeris_;
    ConfigureGenerationThread(calculator);
    const std::unique_ptr<StepRecorder> recorder = NewStepRecorder(calculator);

    // The worker may idle for long after this range; what it made goes back
    // with the study rather than staying mapped beside the worker.
    struct StopFillingAtEnd {
        ~StopFillingAtEnd() { Record::StopFillingSlabOnThisThread(); }
    } stopFillingAtEnd;
    std::vector<Record> records;
    records.reserve(static_cast<size_t>(std::max<int64_t>(0, std::min(range.End, run.TotalSteps()) - range.First)));
    for (int64_t k = range.First; k < range.End; ++k) {
        const std::optional<StepInstant> instant = steps.At(k * interval, unit);
        if (!instant || instant->JulianDay >= endJulianDay_) break;
        recorder->Add(*instant, records);
        if (run.ShouldStop()) {
            run.Discard(std::move(records));
            throw Core::OperationCanceledException();
        }
        run.StepDone();
    }
    return records;
}

std::string SteppingRecordGeneratorBase::GroupedCount(int64_t value) {
    std::string digits = std::to_string(value);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0 && digits[static_cast<size_t>(at) - 1] != '-';
         at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

void SteppingRecordGeneratorBase::SetStepsPerRangeForTesting(int64_t steps) { stepsPerRangeForTesting = steps; }

void SteppingRecordGeneratorBase::ConfigureGenerationThread(EphemerisEngine::Ephemeris& calculator) {
    // The observer is a setting of the worker's library state, which the pool
    // resets after each range.
    if (calculator.GetCoordinateOrigin() == EphemerisEngine::CoordinateOrigin::Topocentric) {
        calculator.SetTopocentricLocation(location_);
    }
}

void EphemerisRecordGeneratorBase::OnGenerationStarting() {
    if (!RecordFactory) {
        RecordFactory = std::make_shared<EphemerisRecordFactory>(ephemeris_.GetReferencePlane());
        RecordFactory->SetupMetrics(Bodies);
    }
}

size_t EphemerisRecordGeneratorBase::CellsPerRecord() const {
    return (RecordFactory ? RecordFactory->TimeCellCount() : 0) + Bodies.size() * EphemerisRecordFactory::CellsPerBody;
}

std::unique_ptr<StepRecorder> EphemerisRecordGeneratorBase::NewStepRecorder(EphemerisEngine::Ephemeris& calculator) {
    return std::make_unique<EphemerisStepRecorder>(calculator, Bodies, location_, RecordTypeOfRun(), *RecordFactory);
}

void HeliocentricEphemerisRecordGenerator::ConfigureGenerationThread(EphemerisEngine::Ephemeris& calculator) {
    if (calculator.GetCoordinateOrigin() != EphemerisEngine::CoordinateOrigin::Heliocentric) {
        throw Core::InvalidOperationException(
            "Heliocentric record generation requires an ephemeris constructed with CoordinateOrigin.Heliocentric; "
            "the coordinate origin cannot be changed after construction.");
    }
}

}  // namespace Ulzo::Records
