#pragma once

#include <vector>

#include "event_lists/EventCells.h"
#include "events/Event.h"
#include "events/EventQuery.h"

namespace Ulzo::Records {
class EphemeridesStudy;
}

namespace Ulzo::EventLists {

// A search's rows as its list shows them: the events and a RetrogradeSpan
// row per span, at its retrograde station (after the station itself), all in
// the events' order.
std::vector<Events::Event> ListedEvents(const Events::EventResult& result);

// The columns of that list: the fixed ones, the span's end where it holds
// spans, and their shadow dates where they were searched for.
std::vector<EventColumn> ListedColumns(const Events::EventResult& result, const Events::EventKinds& searched);

// How a study shows dates and values, as its records grid does: on its own
// time scale, in its frame and cell format.
EventListSettings ListSettingsOf(const Ulzo::Records::EphemeridesStudy& study);

}  // namespace Ulzo::EventLists
