/*
 * Finds each event's place among the records by Julian day in UTC, then expresses it in the
 * study's clock through the record before it. The records must be in rising order of UTC: the
 * range test uses the first and last of them, and the search is binary.
 */
#include "chart_series/EventPlacement.h"

#include <algorithm>

#include "chart_series/ChartData.h"

namespace Ulzo::ChartSeries {

namespace {
constexpr double SecondsPerDay = 86400;

double JulianDay(const Records::Record& record) { return record.DateTimeUtc().JulianDayNbr(); }
}  // namespace

std::vector<PlacedEvent> PlaceEvents(std::span<const Records::Record> records, std::span<const Events::Event> events,
                                     std::span<const std::int32_t> bodyNumbers) {
    std::vector<PlacedEvent> placed;
    if (records.empty()) return placed;
    const double first = JulianDay(records.front());
    const double last = JulianDay(records.back());
    for (const Events::Event& event : events) {
        const auto body = std::ranges::find(bodyNumbers, event.Body);
        if (body == bodyNumbers.end() || event.JulianDayUt < first || event.JulianDayUt > last) continue;
        const auto after = std::ranges::lower_bound(records, event.JulianDayUt, {}, JulianDay);
        // The guard keeps prev from stepping before the first record. An event exactly on a record
        // then takes that record, with no time added.
        auto before = after == records.begin() ? after : std::prev(after);
        if (after != records.end() && JulianDay(*after) == event.JulianDayUt) before = after;
        // A tie goes to the earlier record. With daily records, an event 0.75 day after one is
        // placed 64800 s past its clock, yet its nearest record is the next one.
        const auto nearest =
            after != records.end() && JulianDay(*after) - event.JulianDayUt < event.JulianDayUt - JulianDay(*before)
                ? after
                : before;
        placed.push_back({ClockSeconds(*before) + (event.JulianDayUt - JulianDay(*before)) * SecondsPerDay,
                          static_cast<std::size_t>(body - bodyNumbers.begin()), event.Kind,
                          static_cast<std::size_t>(nearest - records.begin())});
    }
    return placed;
}

}  // namespace Ulzo::ChartSeries
