/*
 * Channels are read over their grids in one pass along the finest grid, and each cache then
 * answers from its stored readings when asked for exactly one of its instants. A reading's
 * position in the vector is its grid index, which both the sampling order and the lookup depend
 * on.
 */
#include "events/SampleCache.h"

#include <algorithm>
#include <cmath>

namespace Ulzo::Events {

SampleCache::SampleCache(Channel channel, ScanGrid grid, std::vector<Reading> readings)
    : channel_(std::move(channel)), grid_(grid), readings_(std::move(readings)) {}

Reading SampleCache::At(double julianDayUt) const {
    // Grids of nested steps share their instants, computed alike from the
    // same start; a scan's refinement asks for instants in between.
    const double index = std::round((julianDayUt - grid_.Start) / grid_.Step);
    if (index >= 0 && index < static_cast<double>(readings_.size())) {
        const auto i = static_cast<int64_t>(index);
        // Rounding only proposes the nearest index. With start 100 and step 0.25, 100.6 proposes
        // index 2, but exact equality rejects it, so a neighbour's reading is never passed off as
        // the one asked for.
        if (grid_.At(i) == julianDayUt) return readings_[static_cast<size_t>(i)];
    }
    return channel_(julianDayUt);
}

Channel SampleCache::AsChannel() const {
    return [this](double julianDayUt) { return At(julianDayUt); };
}

std::vector<std::unique_ptr<SampleCache>> SampleTogether(const std::vector<Channel>& channels,
                                                         const std::vector<ScanGrid>& grids,
                                                         const ChannelScan::Tick& tick) {
    // Held by pointer, the caches keep their addresses when the vector moves, which matters
    // because AsChannel captures `this`.
    std::vector<std::unique_ptr<SampleCache>> caches;
    if (grids.empty()) return caches;
    const auto finest = std::min_element(grids.begin(), grids.end(), [](auto& a, auto& b) { return a.Step < b.Step; });
    const ScanGrid fine = *finest;
    const int64_t fineLast = fine.Intervals();
    std::vector<int64_t> ratios;
    std::vector<std::vector<Reading>> readings(grids.size());
    for (size_t c = 0; c < grids.size(); ++c) {
        // Steps of 1 and 0.25 give 4; rounding absorbs floating-point error, and the floor of 1
        // keeps the modulo below valid.
        ratios.push_back(std::max<int64_t>(1, std::llround(grids[c].Step / fine.Step)));
        readings[c].reserve(static_cast<size_t>(grids[c].Intervals() + 1));
    }
    for (int64_t j = 0; j <= fineLast; ++j) {
        for (size_t c = 0; c < grids.size(); ++c) {
            // Each grid's last instant is the end itself, which the finest
            // grid reaches last whatever the ratio.
            const int64_t last = grids[c].Intervals();
            int64_t k;
            // With last 10, ratio 4 and fineLast 40, j = 36 reads k = 9 and j = 40 reads k = 10.
            // The `< last` test leaves the final reading to the final pass, so it is stored once.
            if (j == fineLast)
                k = last;
            else if (j % ratios[c] == 0 && j / ratios[c] < last)
                k = j / ratios[c];
            else
                continue;
            readings[c].push_back(channels[c](grids[c].At(k)));
            if (tick) tick();
        }
    }
    for (size_t c = 0; c < grids.size(); ++c)
        caches.push_back(std::make_unique<SampleCache>(channels[c], grids[c], std::move(readings[c])));
    return caches;
}

}  // namespace Ulzo::Events
