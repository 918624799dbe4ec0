// How much a generation run costs beyond the library's own calculations: a
// realistic study (ten bodies, daily steps over a century, geocentric) through
// the real generator, next to a bare loop of swe_calc_ut over the same bodies
// and instants. The ratio of the two is printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>

#include "RatioReporter.h"
#include "Vantel/RecordGenerators/Studies/Studies.h"
#include "Vantel/SwissEphemeris/EphemerisLifetime.h"
#include "Vantel/SwissEphemeris/SwissEphemerisThreadPool.h"
#include "Vantel/SwissEphemerisLibrary/Compute.h"

using namespace Vantel::SwissEphemeris;
using namespace Vantel::RecordGenerators;

namespace {

constexpr int kFirstYear = 1950;
constexpr int kYears = 100;

std::vector<Body> TenBodies() {
    const char* names[] = {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};
    std::vector<Body> bodies;
    for (int nbr = 0; nbr < 10; ++nbr) bodies.emplace_back(nbr, names[nbr], names[nbr], BodyType::Planet, nbr > 1);
    return bodies;
}

Studies::EphemeridesStudy CenturyStudy() {
    Studies::EphemeridesStudy study("Century", Location("Greenwich", "Europe/London", 51.4769, 0, 150),
                                    ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic,
                                    MakeLocalDateTime(kFirstYear, 1, 1), MakeLocalDateTime(kFirstYear + kYears, 1, 1));
    study.Bodies = TenBodies();
    return study;
}

void GenerateCentury(benchmark::State& state) {
    size_t records = 0;
    std::optional<Studies::EphemeridesStudy> study;
    for (auto _ : state) {
        study.emplace(CenturyStudy());
        study->GenerateRecords(nullptr, {});
        records = study->Records.size();
        benchmark::DoNotOptimize(study->Records.data());
        // Letting go of the records is not part of generating them.
        state.PauseTiming();
        study.reset();
        state.ResumeTiming();
    }
    state.counters["records"] = static_cast<double>(records);
}

void BareLibraryLoop(benchmark::State& state) {
    const auto study = CenturyStudy();
    const double first = DateTimeUTC(MakeLocalDateTime(kFirstYear, 1, 1), "Europe/London").JulianDayNbr();
    const double last = DateTimeUTC(MakeLocalDateTime(kFirstYear + kYears, 1, 1), "Europe/London").JulianDayNbr();
    for (auto _ : state) {
        SwissEphemerisThreadPool::RunAsync([&] {
            double values[6];
            char error[256];
            for (double jd = first; jd < last; jd += 1) {
                for (int body = 0; body < 10; ++body) {
                    Vantel::SwissEphemerisLibrary::Compute::swe_calc_ut_ptr(jd, body, 2 | 256, values, error);
                    benchmark::DoNotOptimize(values);
                }
            }
        }).get();
    }
}

BENCHMARK(GenerateCentury)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2)->Repetitions(9);
BENCHMARK(BareLibraryLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2)->Repetitions(9);

}  // namespace

int main(int argc, char** argv) {
    EphemerisLifetime::Initialize();
    SwissEphemerisThreadPool::InitializeAsync(1).get();
    InitializeInterleaved(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto ratio = reporter.Ratio("GenerateCentury", "BareLibraryLoop"))
        std::printf("\nGeneration / bare library loop: %.2f\n", *ratio);
    SwissEphemerisThreadPool::Shutdown();
    return 0;
}
