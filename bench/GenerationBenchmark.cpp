// How much a generation run costs beyond the library's own calculations: a
// realistic study (ten bodies, daily steps over a century, geocentric) through
// the real generator, next to a bare loop of swe_calc_ut over the same bodies
// and instants. The ratio of the two is printed at the end, for the default
// cell format and for longitudes and latitudes in degrees, minutes and
// seconds (with and without the sign).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include "DailyCentury.h"
#include "EphemerisBenchmarks.h"
#include "ProcessFigures.h"
#include "ephemeris/SwissEphemerisThreadPool.h"

using namespace Ulzo::EphemerisEngine;
using namespace Ulzo::Records;

namespace {

namespace Flags = Ulzo::EphemerisEngine::Flags;

using DailyCentury::kYears;

// Topocentric runs cost more per record; a decade keeps the benchmark short.
constexpr int kTopocentricYears = 10;

// One generation; letting go of the records afterwards is not part of it.
// Timed in process CPU time: both sides run on the one worker while the main
// thread waits, so this is their own time; on a machine shared with other
// work, time spent waiting for a core would otherwise count against whichever
// side it fell on. Page faults and the like still count, as the process's
// kernel time.
double TimeOneGeneration(std::size_t& records, CoordinateOrigin origin = CoordinateOrigin::Geocentric,
                         int years = kYears, TimeScale scale = TimeScale::Local,
                         AngleForm angles = AngleForm::DecimalDegrees) {
    std::optional<Ulzo::Records::EphemeridesStudy> study(DailyCentury::Study(origin, years, scale, angles));
    const double start = ProcessSeconds();
    study->GenerateRecords(nullptr, {});
    const double seconds = ProcessSeconds() - start;
    records = study->Records.size();
    benchmark::DoNotOptimize(study->Records.data());
    return seconds;
}

// The library alone, with its own speeds: for a topocentric study that is
// what a record cost before the speeds were taken from the positions.
double TimeOneBareLoop(int32_t flags = Flags::SwissEphemeris | Flags::Speed, int years = kYears) {
    const double start = ProcessSeconds();
    SwissEphemerisThreadPool::Run([&] {
        DailyCentury::BareLoop(flags, years, [](const double* values) { benchmark::DoNotOptimize(values); });
    }).get();
    return ProcessSeconds() - start;
}

void GenerateCentury(benchmark::State& state) {
    std::size_t records = 0;
    for (auto _ : state) state.SetIterationTime(TimeOneGeneration(records));
    state.counters["records"] = static_cast<double>(records);
}

// The same century stepped in terrestrial time through the library's
// ephemeris-time calls; each step also finds its UTC instant through ΔT.
void GenerateCenturyInTT(benchmark::State& state) {
    std::size_t records = 0;
    for (auto _ : state)
        state.SetIterationTime(TimeOneGeneration(records, CoordinateOrigin::Geocentric, kYears, TimeScale::Tt));
    state.counters["records"] = static_cast<double>(records);
}

void BareLibraryLoop(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(TimeOneBareLoop());
}

// The two back to back in each iteration, so each pair meets the same load;
// the median of the pairs' ratios is the figure, one per angle form (the
// benchmark's argument).
std::map<AngleForm, double> pairedRatios;

void GenerationOverBareLoop(benchmark::State& state) {
    const auto angles = static_cast<AngleForm>(state.range(0));
    std::vector<double> ratios;
    std::size_t records = 0;
    for (auto _ : state) {
        const double generation = TimeOneGeneration(records, CoordinateOrigin::Geocentric, kYears, TimeScale::Local, angles);
        const double bare = TimeOneBareLoop();
        ratios.push_back(generation / bare);
        state.SetIterationTime(generation + bare);
    }
    std::sort(ratios.begin(), ratios.end());
    pairedRatios[angles] = ratios[ratios.size() / 2];
    state.counters["median ratio"] = pairedRatios[angles];
}

constexpr int32_t kTopocentricFlags = Flags::SwissEphemeris | Flags::Speed | Flags::Topocentric;

void GenerateTopocentricDecade(benchmark::State& state) {
    std::size_t records = 0;
    for (auto _ : state) {
        state.SetIterationTime(TimeOneGeneration(records, CoordinateOrigin::Topocentric, kTopocentricYears));
    }
    state.counters["records"] = static_cast<double>(records);
}

void BareTopocentricLoop(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(TimeOneBareLoop(kTopocentricFlags, kTopocentricYears));
}

BENCHMARK(GenerateCentury)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2)->Repetitions(5);
BENCHMARK(GenerateCenturyInTT)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2)->Repetitions(5);
BENCHMARK(BareLibraryLoop)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2)->Repetitions(5);
BENCHMARK(GenerationOverBareLoop)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(9)
    ->Arg(static_cast<int>(AngleForm::DecimalDegrees))
    ->Arg(static_cast<int>(AngleForm::DegreesMinutesSeconds))
    ->Arg(static_cast<int>(AngleForm::SignDegreesMinutesSeconds));
BENCHMARK(GenerateTopocentricDecade)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2)->Repetitions(5);
BENCHMARK(BareTopocentricLoop)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    return RunEphemerisBenchmarks(argc, argv, 1, [](const RatioReporter& reporter) {
        if (const auto ratio = reporter.Ratio("GenerateCentury", "BareLibraryLoop"))
            std::printf("\nGeneration / bare library loop: %.2f of the medians, %.2f the median of paired runs\n",
                        *ratio, pairedRatios[AngleForm::DecimalDegrees]);
        for (const auto& [form, name] : {std::pair{AngleForm::DegreesMinutesSeconds, "d°m′s″"},
                                         std::pair{AngleForm::SignDegreesMinutesSeconds, "sign and d°m′s″"}}) {
            if (pairedRatios.contains(form))
                std::printf("Generation in %s / bare library loop: %.2f the median of paired runs\n", name,
                            pairedRatios[form]);
        }
        if (const auto ratio = reporter.Ratio("GenerateTopocentricDecade", "BareTopocentricLoop"))
            std::printf("Topocentric generation / bare library loop with the library's speeds: %.2f of the medians\n",
                        *ratio);
    });
}
