#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "events/Event.h"
#include "records/Record.h"

namespace Ulzo::ChartSeries {

// An event where a chart marks it: on the time axis in the study's clock,
// on the line of the body it belongs to.
struct PlacedEvent {
    double Seconds = 0;
    std::size_t BodyIndex = 0;
    Events::EventKind Kind = Events::EventKind::Station;
    // The record nearest to it, whose value the marker sits on.
    std::size_t Record = 0;
};

// Places the events that fall within the records' dates and belong to one of
// `bodyNumbers` (the study's bodies, in their order): each takes the clock
// of the record before it plus the time since, so a zone's offset or a time
// scale reads as in the grid. Work for a background thread.
std::vector<PlacedEvent> PlaceEvents(std::span<const Records::Record> records, std::span<const Events::Event> events,
                                     std::span<const std::int32_t> bodyNumbers);

}  // namespace Ulzo::ChartSeries
