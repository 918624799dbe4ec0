#pragma once

#include "events/EventQuery.h"

namespace Ulzo::EventLists {

// Which events a study looks for; the frame (bodies, observer, zodiac, plane,
// dates) is the study's own.
using EventChoices = Events::EventKinds;

// The choices a query was searched with.
EventChoices ChoicesOf(const Events::EventQuery& query);
// `query` with these choices; lunar phases stay off where the query's frame
// cannot see the Sun (heliocentric).
Events::EventQuery WithChoices(Events::EventQuery query, const EventChoices& choices);
// Whether two queries look at the same bodies, frame and dates, whatever events they pick.
bool SameFrame(const Events::EventQuery& a, const Events::EventQuery& b);

}  // namespace Ulzo::EventLists
