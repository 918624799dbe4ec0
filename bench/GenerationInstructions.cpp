// One side of the generation's instruction count, for bench/generation-instructions
// to run under callgrind: `generator` makes the daily study's records through
// the real generator, `bare` runs the bare swe_calc_ut loop over the same
// bodies and days. Only that work is counted: a dump before it (a dump starts
// the next count from nothing) and one after it, so start-up and the first
// reads of the ephemeris files count in neither side's figure.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "DailyCentury.h"
#include "ephemeris/EphemerisLifetime.h"
#include "ephemeris/SwissEphemerisThreadPool.h"

using namespace Ulzo::EphemerisEngine;

int main(int argc, char** argv) {
    if (argc < 2 || (std::strcmp(argv[1], "generator") != 0 && std::strcmp(argv[1], "bare") != 0)) {
        std::fprintf(stderr, "usage: %s generator|bare [years]\n", argv[0]);
        return 2;
    }
    const bool generator = std::strcmp(argv[1], "generator") == 0;
    const int years = argc > 2 ? std::atoi(argv[2]) : DailyCentury::kYears;
    EphemerisLifetime::Initialize();
    SwissEphemerisThreadPool::Initialize(1).get();
    // A first year warms the library's file buffers and the generator's
    // tables on both sides alike.
    std::size_t records = 0;
    for (const bool counted : {false, true}) {
        const int span = counted ? years : 1;
        if (counted) CALLGRIND_DUMP_STATS_AT("warm-up");
        if (generator) {
            std::optional<Ulzo::Records::EphemeridesStudy> study(
                DailyCentury::Study(CoordinateOrigin::Geocentric, span));
            study->GenerateRecords(nullptr, {});
            records = study->Records.size();
            if (counted) CALLGRIND_DUMP_STATS_AT("counted");
        } else {
            double sum = 0;
            std::size_t positions = 0;
            SwissEphemerisThreadPool::Run([&] {
                DailyCentury::BareLoop(Flags::SwissEphemeris | Flags::Speed, span, [&](const double* values) {
                    sum += values[0];
                    ++positions;
                });
            }).get();
            if (counted) CALLGRIND_DUMP_STATS_AT("counted");
            records = positions / 10;
            if (sum == 0.125) std::puts("");  // keeps the positions live
        }
    }
    std::printf("records %zu\n", records);
    SwissEphemerisThreadPool::Shutdown();
    return 0;
}
