#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>

#include "RatioReporter.h"

// Runs the benchmarks offscreen inside a QApplication, their repetitions
// interleaved, then `report` with their medians while the application still
// runs (so what the benchmarks left open can close first).
inline int RunOffscreenBenchmarks(int argc, char** argv, const std::function<void(const RatioReporter&)>& report) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitializeInterleaved(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    report(reporter);
    return 0;
}
