#pragma once

#include <cstdint>
#include <vector>

#include "events/ChannelScan.h"
#include "events/Event.h"
#include "events/EventFrames.h"
#include "events/EventQuery.h"

namespace Ulzo::Events {

// One body's stations, ingresses and declination events within the query's
// dates and the grid's span. `longitude` is the body's longitude (or right
// ascension) in the study's frame, read along `grid`; the scans of other
// frames sample at the grid's instants themselves, ticking each interval.
std::vector<Event> FindBodyEvents(const EventQuery& query, int32_t body, EventFrames& frames, const Channel& longitude,
                                  const ScanGrid& grid, const ChannelScan::Tick& tick);

// How many grid intervals FindBodyEvents ticks.
int64_t BodyEventTicks(const EventQuery& query, int32_t body, const ScanGrid& grid);

}  // namespace Ulzo::Events
