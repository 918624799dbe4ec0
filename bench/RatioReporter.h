#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// Initializes the library with the repetitions of all benchmarks run in a
// random interleaved order, unless the command line says otherwise: a ratio
// then compares runs spread over the same stretch of time, not a measurement
// taken while the machine was busy with one taken after it calmed down.
inline void InitializeInterleaved(int* argc, char** argv) {
    static std::vector<char*> arguments;
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.assign(argv, argv + *argc);
    arguments.insert(arguments.begin() + 1, interleave);
    arguments.push_back(nullptr);
    int count = *argc + 1;
    benchmark::Initialize(&count, arguments.data());
}

// Prints as the console reporter does and keeps one time per benchmark, so a
// program can print its ratio against the anchor measured in the same run.
// With repetitions the median stands for the benchmark.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            seconds_[run.run_name.function_name] =
                MeasuredByTheClock(run) ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The time of one benchmark over the other's, when both ran.
    std::optional<double> Ratio(const std::string& measured, const std::string& anchor) const {
        const auto top = seconds_.find(measured);
        const auto bottom = seconds_.find(anchor);
        if (top == seconds_.end() || bottom == seconds_.end() || bottom->second <= 0) return std::nullopt;
        return top->second / bottom->second;
    }

private:
    // The time a benchmark is measured by: its wall-clock time when it asks
    // for it (UseRealTime, UseManualTime), its CPU time otherwise.
    static bool MeasuredByTheClock(const Run& run) {
        const std::string name = run.run_name.str();
        return name.find("/real_time") != std::string::npos || name.find("/manual_time") != std::string::npos;
    }

    std::map<std::string, double> seconds_;
};
