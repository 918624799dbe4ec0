#pragma once

#include <cstdint>
#include <vector>

#include "events/ChannelScan.h"
#include "events/Event.h"
#include "events/EventFrames.h"
#include "events/EventQuery.h"

namespace Ulzo::Events {

struct BodyEventsPart {
    std::vector<Event> Events;
    std::vector<RetrogradeSpan> Spans;
};

// How many passes over its grid one body's search makes, for the progress.
int BodyScanCount(const EventQuery& query);

// One body's stations (with its retrograde spans), ingresses and
// declination events within the query's dates.
BodyEventsPart FindBodyEvents(const EventQuery& query, int32_t body, EventFrames& frames, const ScanGrid& grid,
                              const ChannelScan::Tick& tick);

}  // namespace Ulzo::Events
