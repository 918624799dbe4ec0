#pragma once

#include <vector>

#include "events/ChannelScan.h"
#include "events/Event.h"

namespace Ulzo::Events {

// The spans between each retrograde station of `stations` (one body's, in
// time order) and the direct station after it. With `shadows`, each span's
// shadow dates are found on `longitude` (the frame the stations were found
// in), walking out from the stations at `step` days.
std::vector<RetrogradeSpan> RetrogradeSpansOf(const std::vector<Event>& stations, bool shadows,
                                              const Channel& longitude, double step);

}  // namespace Ulzo::Events
