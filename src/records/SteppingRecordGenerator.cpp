#include <algorithm>
#include <cmath>
#include <limits>

#include "Vantel/Exceptions.h"
#include "Vantel/RecordGenerators/Base/RecordGenerators.h"
#include "Vantel/SwissEphemeris/DateBounds.h"
#include "Vantel/SwissEphemeris/DateTimeExceptions.h"
#include "Vantel/SwissEphemeris/DateTimeUTCExtensions.h"
#include "Vantel/SwissEphemeris/SwissEphemerisThreadPool.h"

namespace Vantel::RecordGenerators::Base {

using Records::Record;
using SwissEphemeris::DateTimeUTC;
using SwissEphemeris::TimeUnit;

namespace {

DateTimeUTC ClampedStart(const DateTimeUTC& start) {
    const DateTimeUTC& min = SwissEphemeris::DateBounds::Min();
    return start.JulianDayNbr() < min.JulianDayNbr() ? min : start;
}

std::string GroupedNumber(int64_t value) {
    std::string digits = std::to_string(value);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return digits;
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
    throw ArgumentException("Unsupported time unit: " + std::to_string(static_cast<int32_t>(unit)) +
                            " (Parameter 'timeUnit')");
}

// A step is never negative and the end lies within the date-times' range, so a
// step that leaves that range has passed the end.
std::optional<DateTimeUTC> StepFrom(const DateTimeUTC& t0, int64_t offset, TimeUnit unit) {
    try {
        return StepWithin(t0, offset, unit);
    } catch (const SwissEphemeris::ArgumentOutOfRangeException&) {
        return std::nullopt;
    }
}

}  // namespace

RecordGeneratorBase::RecordGeneratorBase(SwissEphemeris::Ephemeris& ephemeris, SwissEphemeris::Location location,
                                         SwissEphemeris::LocalDateTime start, SwissEphemeris::LocalDateTime end)
    : ephemeris_(ephemeris), location_(std::move(location)),
      start_(ClampedStart(DateTimeUTC(start, location_.TimeZoneId))), end_(DateTimeUTC(end, location_.TimeZoneId)) {}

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

std::future<std::vector<Record>> SteppingRecordGeneratorBase::GenerateAsync(int interval, TimeUnit unit,
                                                                            ProgressSink progress,
                                                                            CancellationToken token) {
    // A step of 0 would never advance and a negative one never reach the end.
    if (interval <= 0) throw ArgumentException("The interval must be a whole number above 0.");

    const double expected = ExpectedRecordCount(start_.JulianDayNbr(), end_.JulianDayNbr(), interval, unit);
    const int64_t allowed = AllowedRecordCount(CellsPerRecord());
    if (expected > static_cast<double>(allowed)) {
        throw InvalidOperationException("This study would produce about " +
                                        GroupedNumber(static_cast<int64_t>(std::min(expected, 9e18))) +
                                        " records, more than the " + GroupedNumber(allowed) +
                                        " a study can hold with its bodies. Choose a longer interval or a shorter "
                                        "date range.");
    }
    const size_t capacity = std::max<size_t>(16, static_cast<size_t>(expected * 1.1));

    return SwissEphemeris::SwissEphemerisThreadPool::RunAsync(
        [this, interval, unit, capacity, progress = std::move(progress), token] {
            std::vector<Record> records;
            records.reserve(capacity);
            GenerateRecords(interval, unit, progress, token, records);
            std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
                const double x = a.DateTimeUtc().JulianDayNbr();
                const double y = b.DateTimeUtc().JulianDayNbr();
                if (std::isnan(x)) return !std::isnan(y);
                return x < y;
            });
            return records;
        },
        token);
}

void SteppingRecordGeneratorBase::ConfigureGenerationThread() {
    // The observer is a setting of the worker's library state, which the pool
    // resets after the run.
    if (ephemeris_.GetCoordinateOrigin() == SwissEphemeris::CoordinateOrigin::Topocentric) {
        ephemeris_.SetTopocentricLocation(location_);
    }
}

void SteppingRecordGeneratorBase::GenerateRecords(int interval, TimeUnit unit, const ProgressSink& progress,
                                                  const CancellationToken& token, std::vector<Record>& records) {
    ConfigureGenerationThread();
    const DateTimeUTC t0 = SwissEphemeris::DateTimeUTCExtensions::NormalizeToTimeUnit(start_, unit);
    OnGenerationStarting();

    const double startJd = t0.JulianDayNbr();
    const double total = end_.JulianDayNbr() - startJd;
    int lastPercent = -1;
    for (int64_t k = 0;; ++k) {
        const std::optional<DateTimeUTC> instant = StepFrom(t0, k * interval, unit);
        if (!instant || instant->JulianDayNbr() >= end_.JulianDayNbr()) break;
        ProcessStep(*instant, records);
        if (token.IsCancellationRequested()) {
            records.clear();
            throw OperationCanceledException();
        }
        if (progress && total > 0) {
            const double done = (instant->JulianDayNbr() - startJd) / total * 100;
            const int percent = static_cast<int>(std::clamp(done, 0.0, 100.0));
            if (percent > lastPercent) {
                lastPercent = percent;
                progress(percent);
            }
        }
    }
}

void EphemerisRecordGeneratorBase::OnGenerationStarting() {
    if (!RecordFactory) {
        RecordFactory = std::make_shared<Factories::EphemerisRecordFactory>(ephemeris_.GetReferencePlane());
        RecordFactory->SetupMetrics(Bodies);
    }
    positions_.clear();
    positions_.reserve(Bodies.size());
}

size_t EphemerisRecordGeneratorBase::CellsPerRecord() const {
    return Bodies.size() * Factories::EphemerisRecordFactory::CellsPerBody;
}

void EphemerisRecordGeneratorBase::ProcessStep(const DateTimeUTC& instant, std::vector<Record>& records) {
    positions_.clear();
    for (const auto& body : Bodies) {
        positions_.push_back(ephemeris_.GetBodyPos(body.Nbr(), instant.JulianDayNbr(), location_));
    }
    records.push_back(RecordFactory->BuildRecord(instant, location_.TimeZoneId, RecordTypeOfRun(), positions_));
}

void HeliocentricEphemerisRecordGenerator::ConfigureGenerationThread() {
    if (ephemeris_.GetCoordinateOrigin() != SwissEphemeris::CoordinateOrigin::Heliocentric) {
        throw InvalidOperationException(
            "Heliocentric record generation requires an ephemeris constructed with CoordinateOrigin.Heliocentric; "
            "the coordinate origin cannot be changed after construction.");
    }
}

}  // namespace Vantel::RecordGenerators::Base
