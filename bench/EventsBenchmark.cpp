// What finding a century's events costs: ten bodies (Sun to Pluto), all their
// stations and ingresses and the major aspects (0, 60, 90, 120, 180 degrees)
// between every pair, 1950 to 2050, geocentric, on eight workers; next to the
// same number of bare swe_calc_ut calls as the search asked positions for,
// spread over the same eight workers and the same century. Wall-clock time,
// since the point is the cores working side by side. Prints the events found,
// the positions per event and the ratio at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <vector>

#include "EphemerisBenchmarks.h"
#include "TenBodies.h"
#include "ephemeris/Compute.h"
#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "events/EventSearch.h"

using namespace Ulzo::EphemerisEngine;
using Ulzo::Events::EventQuery;
using Ulzo::Events::EventResult;

namespace {

constexpr int kWorkers = 8;

EventQuery CenturyQuery() {
    EventQuery query;
    for (const Body& body : TenBodies()) query.Bodies.push_back(body.Nbr());
    query.StartJulianDayUt = DateTimeUTC(1950, 1, 1, 0, 0, 0).JulianDayNbr();
    query.EndJulianDayUt = DateTimeUTC(2050, 1, 1, 0, 0, 0).JulianDayNbr();
    query.Stations = true;
    query.Ingresses = true;
    query.Aspects = true;
    query.LunarPhases = false;
    query.AspectAngles = {0, 60, 90, 120, 180};
    return query;
}

EventResult lastResult;

void FindCenturyOfEvents(benchmark::State& state) {
    const EventQuery query = CenturyQuery();
    for (auto _ : state) lastResult = Ulzo::Events::FindEvents(query);
    state.counters["events"] = static_cast<double>(lastResult.Events.size());
    state.counters["positions"] = static_cast<double>(lastResult.PositionsComputed);
}

// As many bare calls as the search asked positions for, each worker taking
// an eighth of the century instant by instant, the ten bodies at each.
void BareLibraryCalls(benchmark::State& state) {
    using Ulzo::EphemerisEngine::Compute;
    namespace Flags = Ulzo::EphemerisEngine::Flags;
    const EventQuery query = CenturyQuery();
    const int64_t calls = lastResult.PositionsComputed;
    const int64_t instants = calls / 10;
    const double step = (query.EndJulianDayUt - query.StartJulianDayUt) / static_cast<double>(instants);
    for (auto _ : state) {
        std::vector<std::future<void>> parts;
        for (int w = 0; w < kWorkers; ++w) {
            parts.push_back(SwissEphemerisThreadPool::Run([&, w] {
                double values[6];
                char error[256];
                for (int64_t i = w * instants / kWorkers; i < (w + 1) * instants / kWorkers; ++i) {
                    const double jd = query.StartJulianDayUt + static_cast<double>(i) * step;
                    for (int body = 0; body < 10; ++body) {
                        Compute::swe_calc_ut_ptr(jd, body, Flags::SwissEphemeris | Flags::Speed, values, error);
                        benchmark::DoNotOptimize(values);
                    }
                }
            }));
        }
        for (auto& part : parts) part.get();
    }
    state.counters["calls"] = static_cast<double>(instants * 10);
}

BENCHMARK(FindCenturyOfEvents)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
BENCHMARK(BareLibraryCalls)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    return RunEphemerisBenchmarks(
        argc, argv, kWorkers,
        [](const RatioReporter& reporter) {
            const double events = static_cast<double>(lastResult.Events.size());
            std::printf("\nEvents found: %.0f (%zu retrograde spans); positions computed: %lld, %.1f per event\n",
                        events, lastResult.RetrogradeSpans.size(), static_cast<long long>(lastResult.PositionsComputed),
                        static_cast<double>(lastResult.PositionsComputed) / events);
            if (const auto ratio = reporter.Ratio("FindCenturyOfEvents", "BareLibraryCalls"))
                std::printf("Search / as many bare library calls: %.2f of the medians\n", *ratio);
            double load[1];
            if (::getloadavg(load, 1) == 1) std::printf("Load average at the end: %.1f\n", load[0]);
        },
        // One search first, so the anchor knows how many calls to make.
        [] { lastResult = Ulzo::Events::FindEvents(CenturyQuery()); });
}
