#pragma once

#include <cstdint>
#include <vector>

#include "events/ChannelScan.h"
#include "events/Event.h"
#include "events/EventFrames.h"
#include "events/EventQuery.h"

namespace Ulzo::Events {

// The search over one stretch of the dates: every body's longitude is
// sampled once on its grid, and its own events and its aspects to every other
// body are read from those samples, so a body costs the same whatever the
// number of its pairs. Stretches run side by side on the workers; an event
// belongs to the stretch whose grid interval holds it, so none is found twice.
class ChunkSearch {
public:
    ChunkSearch(const EventQuery& query, double start, double end);

    // Grid intervals and samples the search ticks, for the progress.
    int64_t Ticks() const;
    std::vector<Event> Run(EventFrames& frames, const ChannelScan::Tick& tick) const;

    // A body's scan step for the query, in days.
    static double BodyStep(const EventQuery& query, int32_t body);

private:
    struct Pair {
        size_t Body;
        size_t Other;
        ScanGrid Grid;
    };
    bool SamplesLongitude(size_t body) const;
    bool FindsPhases() const;
    bool PhasesFromSamples() const;

    const EventQuery& query_;
    std::vector<ScanGrid> bodyGrids_;  // one per body of the query, in its order
    std::vector<Pair> pairs_;
    ScanGrid phaseGrid_;
};

// Stretches of about equal length covering the query's dates, each a whole
// number of the longest scan step long, enough of them to keep `workers` busy.
std::vector<ChunkSearch> PlanChunks(const EventQuery& query, int workers);

}  // namespace Ulzo::Events
