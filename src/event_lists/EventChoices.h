#pragma once

#include <vector>

#include "events/EventQuery.h"

namespace Ulzo::EventLists {

// Which events a study looks for: what the user picks on its Events tab. The
// frame (bodies, observer, zodiac, plane, dates) is the study's own.
struct EventChoices {
    bool Stations = true;
    bool Shadows = false;
    bool Ingresses = true;
    bool Aspects = true;
    bool LunarPhases = true;
    bool DeclinationZero = false;
    bool OutOfBounds = false;
    // A subset of Events::AvailableAspectAngles, ascending.
    std::vector<double> AspectAngles = {0, 60, 90, 120, 180};
    double Orb = 0;

    bool operator==(const EventChoices&) const = default;
    bool IsDefault() const { return *this == EventChoices{}; }
};

// The choices a query was searched with.
EventChoices ChoicesOf(const Events::EventQuery& query);
// `query` with these choices; lunar phases stay off where the query's frame
// cannot see the Sun (heliocentric).
Events::EventQuery WithChoices(Events::EventQuery query, const EventChoices& choices);
// Whether two queries look at the same bodies, frame and dates, whatever events they pick.
bool SameFrame(const Events::EventQuery& a, const Events::EventQuery& b);

}  // namespace Ulzo::EventLists
