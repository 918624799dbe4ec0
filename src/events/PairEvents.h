#pragma once

#include <cstdint>
#include <vector>

#include "events/ChannelScan.h"
#include "events/Event.h"
#include "events/EventFrames.h"
#include "events/EventQuery.h"

namespace Ulzo::Events {

// The aspects of `body` to `other` at the query's angles, exact and, with an
// orb, entered and left, within the query's dates. `separation` is the
// first's longitude less the second's in the study's frame.
std::vector<Event> FindAspects(const EventQuery& query, int32_t body, int32_t other, EventFrames& frames,
                               const Channel& separation, const ScanGrid& grid, const ChannelScan::Tick& tick);

// New moons, first quarters, full moons and last quarters: `separation`, the
// Moon's ecliptic longitude less the Sun's, crossing 0, 90, 180 and 270 degrees.
std::vector<Event> FindLunarPhases(const EventQuery& query, EventFrames& frames, const Channel& separation,
                                   const ScanGrid& grid, const ChannelScan::Tick& tick);

inline constexpr int32_t SunBody = 0;
inline constexpr int32_t MoonBody = 1;

}  // namespace Ulzo::Events
