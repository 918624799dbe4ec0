#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace Ulzo::Records::Detail {

// Steps k in [First, End) of a run. The last range of a run is open: it ends
// where the run's own end check stops it, so a step count that is off by one
// (the instants' Julian days are computed on another thread) cannot lose or
// add a record.
struct StepRange {
    static constexpr int64_t Open = std::numeric_limits<int64_t>::max();
    int64_t First = 0;
    int64_t End = Open;
};

// Contiguous ranges covering `steps` steps, in order: one range when the run
// is too small to gain from more, else about `rangesPerWorker` for each of
// `workers`, none shorter than `minStepsPerRange`. `exactStepsPerRange`
// above 0 overrides the policy.
std::vector<StepRange> PlanStepRanges(int64_t steps, int workers, int64_t minStepsPerRange, int rangesPerWorker,
                                      int64_t exactStepsPerRange = 0);

}  // namespace Ulzo::Records::Detail
