#pragma once

#include <memory>
#include <vector>

#include "events/ChannelScan.h"

namespace Ulzo::Events {

// A channel's readings at every instant of a grid, taken once and read by
// every scan that passes those instants (a body's longitude serves its own
// stations and ingresses and its aspects to every other body). Elsewhere the
// channel itself answers.
class SampleCache {
public:
    SampleCache(Channel channel, ScanGrid grid, std::vector<Reading> readings);

    const ScanGrid& Grid() const { return grid_; }
    Reading At(double julianDayUt) const;
    // A channel reading through the cache; the cache must outlive it.
    Channel AsChannel() const;

private:
    Channel channel_;
    ScanGrid grid_;
    std::vector<Reading> readings_;
};

// Caches of several channels over grids of one span whose steps divide one
// another, sampled instant by instant: the library keeps what it computed for
// an instant (the Earth, the nutation) for the next body asked at the same
// one, which makes a body's position there less than half as dear as alone.
// Calls `tick` after each reading.
std::vector<std::unique_ptr<SampleCache>> SampleTogether(const std::vector<Channel>& channels,
                                                         const std::vector<ScanGrid>& grids,
                                                         const ChannelScan::Tick& tick);

}  // namespace Ulzo::Events
