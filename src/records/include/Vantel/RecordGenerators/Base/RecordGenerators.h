#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "Vantel/Cancellation.h"
#include "Vantel/RecordGenerators/Factories/RecordFactories.h"
#include "Vantel/RecordGenerators/Records/Record.h"
#include "Vantel/SwissEphemeris/Body.h"
#include "Vantel/SwissEphemeris/DateTimeUTC.h"
#include "Vantel/SwissEphemeris/Ephemeris.h"
#include "Vantel/SwissEphemeris/LocalDateTime.h"
#include "Vantel/SwissEphemeris/Location.h"

namespace Vantel::RecordGenerators::Base {

// Receives the run's progress in whole percent, each value higher than the last.
using ProgressSink = std::function<void(int percent)>;

class RecordGeneratorBase {
public:
    // `start` and `end` are wall-clock times in the location's zone; a start
    // before the supported range is moved to its first instant.
    RecordGeneratorBase(SwissEphemeris::Ephemeris& ephemeris, SwissEphemeris::Location location,
                        SwissEphemeris::LocalDateTime start, SwissEphemeris::LocalDateTime end);
    virtual ~RecordGeneratorBase() = default;

    const SwissEphemeris::DateTimeUTC& Start() const { return start_; }
    const SwissEphemeris::DateTimeUTC& End() const { return end_; }

protected:
    SwissEphemeris::Ephemeris& ephemeris_;
    SwissEphemeris::Location location_;
    SwissEphemeris::DateTimeUTC start_;
    SwissEphemeris::DateTimeUTC end_;
};

// Walks from the start to the (exclusive) end at a fixed step, every instant
// computed from the first one so that month steps from the 31st keep landing
// on month ends.
class SteppingRecordGeneratorBase : public RecordGeneratorBase {
public:
    using RecordGeneratorBase::RecordGeneratorBase;

    // The most records one run may make: what about 8 GB hold at some 600
    // bytes for a record of ten bodies (the grid shares the records); more
    // could bring the machine down.
    static constexpr int64_t MaxRecordCount = 12'000'000;
    static constexpr int64_t MaxCellCount = 600'000'000;
    // The most records of `cellsPerRecord` cells one run may make.
    static int64_t AllowedRecordCount(size_t cellsPerRecord);

    // Queues the run on a Swiss Ephemeris worker. The records come sorted by
    // Julian day. The generator must outlive the returned future. Throws at
    // once for an interval below 1 or a run too large to hold.
    std::future<std::vector<Records::Record>> GenerateAsync(int interval, SwissEphemeris::TimeUnit unit,
                                                            ProgressSink progress, CancellationToken token);

    // Expected records for the range and step (not padded).
    static double ExpectedRecordCount(double startJulDay, double endJulDay, int interval, SwissEphemeris::TimeUnit unit);

protected:
    virtual void ConfigureGenerationThread();
    virtual void OnGenerationStarting() {}
    virtual void ProcessStep(const SwissEphemeris::DateTimeUTC& instant, std::vector<Records::Record>& records) = 0;
    // How many cells each record holds, for the size check.
    virtual size_t CellsPerRecord() const { return 1; }

private:
    void GenerateRecords(int interval, SwissEphemeris::TimeUnit unit, const ProgressSink& progress,
                         const CancellationToken& token, std::vector<Records::Record>& records);
};

class EphemerisRecordGeneratorBase : public SteppingRecordGeneratorBase {
public:
    using SteppingRecordGeneratorBase::SteppingRecordGeneratorBase;

    std::vector<SwissEphemeris::Body> Bodies;
    std::shared_ptr<Factories::EphemerisRecordFactory> RecordFactory;

protected:
    virtual Records::RecordType RecordTypeOfRun() const = 0;
    void OnGenerationStarting() override;
    void ProcessStep(const SwissEphemeris::DateTimeUTC& instant, std::vector<Records::Record>& records) override;
    size_t CellsPerRecord() const override;

private:
    std::vector<SwissEphemeris::BodyPosition> positions_;
};

class GeocentricEphemerisRecordGenerator final : public EphemerisRecordGeneratorBase {
public:
    using EphemerisRecordGeneratorBase::EphemerisRecordGeneratorBase;

protected:
    Records::RecordType RecordTypeOfRun() const override { return Records::RecordType::GeocentricEphemeris; }
};

class TopocentricEphemerisRecordGenerator final : public EphemerisRecordGeneratorBase {
public:
    using EphemerisRecordGeneratorBase::EphemerisRecordGeneratorBase;

protected:
    Records::RecordType RecordTypeOfRun() const override { return Records::RecordType::TopocentricEphemeris; }
};

class HeliocentricEphemerisRecordGenerator final : public EphemerisRecordGeneratorBase {
public:
    using EphemerisRecordGeneratorBase::EphemerisRecordGeneratorBase;

protected:
    Records::RecordType RecordTypeOfRun() const override { return Records::RecordType::HeliocentricEphemeris; }
    void ConfigureGenerationThread() override;
};

}  // namespace Vantel::RecordGenerators::Base
