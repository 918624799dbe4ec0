#pragma once

#include <nlohmann/json.hpp>

#include "event_lists/EventChoices.h"
#include "events/Event.h"
#include "events/EventQuery.h"

namespace Ulzo::EventLists {

// A search's result with the query that produced it, as a study keeps them.
// The cost of the search (PositionsComputed) is not kept.
struct StoredEvents {
    Events::EventQuery Query;
    Events::EventResult Result;
};

nlohmann::ordered_json EventsToJson(const Events::EventQuery& query, const Events::EventResult& result);

// Reads strictly: a missing member, a value of the wrong type, a name no
// enumeration holds or a query the search would refuse throws
// JsonReadException with a plain message naming the member.
StoredEvents EventsFromJson(const nlohmann::ordered_json& value);

// The choices of a study's Events tab, members named as in a query.
nlohmann::ordered_json ChoicesToJson(const EventChoices& choices);
// Reads as strictly, and refuses angles and orbs the search does not offer.
EventChoices ChoicesFromJson(const nlohmann::ordered_json& value);

}  // namespace Ulzo::EventLists
