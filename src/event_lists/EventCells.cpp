#include "event_lists/EventCells.h"

#include "ephemeris/DateTimeUTC.h"
#include "event_lists/EventWords.h"
#include "records/RecordRowFormatter.h"

namespace Ulzo::EventLists {

using Events::Event;
using Events::EventKind;
using Ulzo::EphemerisEngine::DateTimeUTC;
using Ulzo::EphemerisEngine::EphemerisBodiesFactory;
using Ulzo::EphemerisEngine::IanaTimeZone;
using Ulzo::EphemerisEngine::ReferencePlane;

std::string_view ColumnTitle(EventColumn column) {
    switch (column) {
        case EventColumn::DateTime:
            return "Date Time";
        case EventColumn::Body:
            return "Body";
        case EventColumn::Event:
            return "Event";
        case EventColumn::Position:
            return "Position";
        case EventColumn::Speed:
            return "Speed";
    }
    return {};
}

EventCells::EventCells(const EventListSettings& settings, char decimalSeparator)
    : settings_(settings),
      zone_(IanaTimeZone::Find(settings.TimeZoneId.value_or("Etc/UTC"))),
      bodies_(EphemerisBodiesFactory::Build(settings.Origin)),
      cellText_(settings.CellFormat, decimalSeparator) {}

Ulzo::EphemerisEngine::LocalDateTime EventCells::LocalTime(const Event& event) const {
    return DateTimeUTC(event.JulianDayUt).ToDateTime(zone_);
}

std::string EventCells::DateTimeText(const Event& event, std::string_view pattern,
                                     const Ulzo::Core::Culture& culture) const {
    return Ulzo::Records::RecordRowFormatter::FormatDateTime(LocalTime(event), pattern, culture);
}

std::string EventCells::BodyName(int32_t body) const {
    const std::string& name = bodies_->GetBody(body).Name();
    return name.empty() ? "Body " + std::to_string(body) : name;
}

std::string EventCells::BodyText(const Event& event) const {
    if (event.OtherBody == Events::NoBody) return BodyName(event.Body);
    return BodyName(event.Body) + " - " + BodyName(event.OtherBody);
}

std::string EventCells::PositionText(const Event& event) const {
    // Stations and aspects are found in the study's own frame; ingresses,
    // phases and declination events on the ecliptic whatever the plane.
    const bool foundOnEquator = settings_.Plane == ReferencePlane::Equatorial &&
                                (event.Kind == EventKind::Station || event.Kind == EventKind::Aspect);
    std::string text;
    cellText_.AppendLongitude(text, event.Position, foundOnEquator);
    return text;
}

std::string EventCells::SpeedText(const Event& event) const {
    std::string text;
    cellText_.AppendSpeed(text, event.Speed);
    return text;
}

std::string EventCells::Text(const Event& event, EventColumn column) const {
    switch (column) {
        case EventColumn::Body:
            return BodyText(event);
        case EventColumn::Event:
            return EventWords(event);
        case EventColumn::Position:
            return PositionText(event);
        case EventColumn::Speed:
            return SpeedText(event);
        case EventColumn::DateTime:
            break;
    }
    return {};
}

}  // namespace Ulzo::EventLists
