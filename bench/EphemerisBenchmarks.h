#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "RatioReporter.h"
#include "ephemeris/EphemerisLifetime.h"
#include "ephemeris/SwissEphemerisThreadPool.h"

// Runs the benchmarks over the Swiss Ephemeris with a pool of `workers`, their
// repetitions interleaved, then `report` with their medians while the pool
// still runs. `beforeTheRuns` has the pool too, for a measurement the
// benchmarks size themselves by.
inline int RunEphemerisBenchmarks(int argc, char** argv, int workers,
                                  const std::function<void(const RatioReporter&)>& report,
                                  const std::function<void()>& beforeTheRuns = {}) {
    using Ulzo::EphemerisEngine::EphemerisLifetime;
    using Ulzo::EphemerisEngine::SwissEphemerisThreadPool;
    EphemerisLifetime::Initialize();
    SwissEphemerisThreadPool::Initialize(workers).get();
    if (beforeTheRuns) beforeTheRuns();
    InitializeInterleaved(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    report(reporter);
    SwissEphemerisThreadPool::Shutdown();
    return 0;
}
