#include "records/StepRangePlan.h"

#include <algorithm>

namespace Ulzo::Records::Detail {

std::vector<StepRange> PlanStepRanges(int64_t steps, int workers, int64_t minStepsPerRange, int rangesPerWorker,
                                      int64_t exactStepsPerRange) {
    int64_t count = 1;
    if (exactStepsPerRange > 0) {
        count = std::max<int64_t>(1, (steps + exactStepsPerRange - 1) / exactStepsPerRange);
    } else {
        // Even with one worker a large run is split: then another study
        // started meanwhile takes its turn between the ranges.
        const int64_t most = static_cast<int64_t>(std::max(1, workers)) * std::max(1, rangesPerWorker);
        count = std::clamp<int64_t>(steps / std::max<int64_t>(1, minStepsPerRange), 1, most);
    }
    std::vector<StepRange> ranges;
    ranges.reserve(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        const int64_t first = exactStepsPerRange > 0 ? i * exactStepsPerRange : i * steps / count;
        const int64_t end = exactStepsPerRange > 0 ? first + exactStepsPerRange : (i + 1) * steps / count;
        ranges.push_back({first, i + 1 == count ? StepRange::Open : end});
    }
    return ranges;
}

}  // namespace Ulzo::Records::Detail
