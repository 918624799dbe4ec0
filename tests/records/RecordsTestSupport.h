#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "records/RecordGenerators.h"
#include "ephemeris/Body.h"
#include "ephemeris/LocalDateTime.h"
#include "ephemeris/Location.h"
#include "ephemeris/SwissEphemerisThreadPool.h"

namespace RecordsTestSupport {

using namespace Ulzo::EphemerisEngine;

// Generation runs on the worker pool, as in the application.
class WithWorkerPool : public ::testing::Test {
protected:
    void SetUp() override { SwissEphemerisThreadPool::Initialize(2).get(); }
    void TearDown() override { SwissEphemerisThreadPool::Shutdown(); }
};

// Runs made while it lives are split into ranges of exactly `steps` steps;
// a very large figure keeps every run one item.
class StepsPerRange {
public:
    static constexpr int64_t OneItem = int64_t{1} << 40;
    explicit StepsPerRange(int64_t steps) { Set(steps); }
    ~StepsPerRange() { Set(0); }
    StepsPerRange(const StepsPerRange&) = delete;
    StepsPerRange& operator=(const StepsPerRange&) = delete;

private:
    static void Set(int64_t steps) { Ulzo::Records::SteppingRecordGeneratorBase::SetStepsPerRangeForTesting(steps); }
};

inline Location Utc() { return Location("Greenwich", "Etc/UTC", 51.4769, 0.0, 150); }
inline Location NewYork() { return Location("New York, NY", "America/New_York", 40.71278, -74.00597, 33); }

inline Body Sun() { return Body(0, "Sun", "Sun", BodyType::Planet, false); }
inline Body Moon() { return Body(1, "Moon", "Moo", BodyType::Planet, false); }
inline Body Mercury() { return Body(2, "Mercury", "Mer", BodyType::Planet, true); }

}  // namespace RecordsTestSupport
