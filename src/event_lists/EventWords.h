#pragma once

#include <string>
#include <string_view>

#include "events/Event.h"

namespace Ulzo::EventLists {

// The words the list uses for what happened: "Stationary retrograde",
// "Enters Aries", "Square enters orb", "Full Moon", "Retrograde", ...
std::string EventWords(const Events::Event& event);

// A kind as a filter offers it: "Stations", "Ingresses", ...
std::string_view KindName(Events::EventKind kind);

// "Aries" to "Pisces"; empty outside 0 to 11.
std::string_view SignName(int sign);

// "Conjunction", "Square", ...; the angle in degrees for one without a name.
std::string AspectName(double angle);

}  // namespace Ulzo::EventLists
