/*
 * Splits a query into what is searched for and where it is searched, using the fact that
 * EventQuery derives from EventKinds: the base part is the choices, the rest the frame.
 */
#include "event_lists/EventChoices.h"

namespace Ulzo::EventLists {

using Events::EventQuery;
using Ulzo::EphemerisEngine::CoordinateOrigin;

EventChoices ChoicesOf(const EventQuery& query) { return static_cast<const EventChoices&>(query); }

EventQuery WithChoices(EventQuery query, const EventChoices& choices) {
    // Assigns the base part only, leaving the frame untouched.
    static_cast<EventChoices&>(query) = choices;
    // Must follow the assignment, which would otherwise restore LunarPhases for a heliocentric
    // query.
    query.LunarPhases = choices.LunarPhases && query.Origin != CoordinateOrigin::Heliocentric;
    return query;
}

bool SameFrame(const EventQuery& a, const EventQuery& b) {
    const auto sameObserver = [](const auto& x, const auto& y) {
        if (x.has_value() != y.has_value()) return false;
        return !x || (x->Latitude == y->Latitude && x->Longitude == y->Longitude && x->Height == y->Height &&
                      x->TimeZoneId == y->TimeZoneId);
    };
    // Dates are compared exactly, so the smallest shift makes another frame.
    return a.Bodies == b.Bodies && a.Origin == b.Origin && sameObserver(a.Observer, b.Observer) &&
           a.Zodiac == b.Zodiac && a.Ayanamsa == b.Ayanamsa && a.Plane == b.Plane &&
           a.StartJulianDayUt == b.StartJulianDayUt && a.EndJulianDayUt == b.EndJulianDayUt;
}

}  // namespace Ulzo::EventLists
