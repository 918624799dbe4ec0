/*
 * Turns one found event into the strings of a list row. The constructor resolves the zone, body
 * catalogue and number format once from the settings, and the const methods only read them. Dates
 * take one path, from DateOf to LocalTime to DateTimeText, because each needs a pattern and a
 * culture; the other columns go through Text. A caller therefore splits columns with IsDateColumn
 * first, and a column sent down the wrong path gives an empty string, not an error.
 */
#include "event_lists/EventCells.h"

#include "ephemeris/DateTimeUTC.h"
#include "event_lists/EventWords.h"
#include "records/RecordRowFormatter.h"
#include "records/ScaleSteps.h"

namespace Ulzo::EventLists {

using Events::Event;
using Events::EventKind;
using Ulzo::EphemerisEngine::DateTimeUTC;
using Ulzo::EphemerisEngine::EphemerisBodiesFactory;
using Ulzo::EphemerisEngine::IanaTimeZone;
using Ulzo::EphemerisEngine::ReferencePlane;
using Ulzo::EphemerisEngine::TimeScale;
using Ulzo::Records::ScaleSteps;

// The views point at string literals, so they stay valid for the whole run. A value outside the
// enum gives an empty title.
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
        case EventColumn::Ends:
            return "Ends";
        case EventColumn::PreShadow:
            return "Pre-shadow";
        case EventColumn::PostShadow:
            return "Post-shadow";
    }
    return {};
}

// The order here is the order of the returned columns, and the number of entries has to stay equal
// to EventColumnCount.
std::vector<EventColumn> FixedColumns() {
    return {EventColumn::DateTime, EventColumn::Body, EventColumn::Event, EventColumn::Position, EventColumn::Speed};
}

// Has to name the same columns that DateOf can answer and Text leaves empty; a new date column
// must be added in all three places.
bool IsDateColumn(EventColumn column) {
    return column == EventColumn::DateTime || column == EventColumn::Ends || column == EventColumn::PreShadow ||
           column == EventColumn::PostShadow;
}

// The kind is checked before the span fields are read, so a station asked for Ends gives nullopt
// whatever its EndJulianDayUt holds. Columns that are not dates give nullopt too.
std::optional<double> DateOf(const Event& event, EventColumn column) {
    const bool span = event.Kind == EventKind::RetrogradeSpan;
    switch (column) {
        case EventColumn::DateTime:
            return event.JulianDayUt;
        case EventColumn::Ends:
            // Wrapped in an optional because a bare number and nullopt have no common type for the
            // conditional.
            return span ? std::optional(event.EndJulianDayUt) : std::nullopt;
        case EventColumn::PreShadow:
            return span ? event.PreShadowJulianDayUt : std::nullopt;
        case EventColumn::PostShadow:
            return span ? event.PostShadowJulianDayUt : std::nullopt;
        default:
            return std::nullopt;
    }
}

namespace {

// Only a study on its location's clock reads its dates in a zone.
std::string ZoneOf(const EventListSettings& settings) {
    // A TimeZoneId left in the settings under another scale is ignored, so an unknown name there
    // cannot make the constructor throw.
    if (settings.Scale != TimeScale::Local) return "Etc/UTC";
    return settings.TimeZoneId.value_or("Etc/UTC");
}

}  // namespace

// The settings are copied, so the caller's object may go away afterwards. The zone is looked up
// before the catalogue is built, so an unknown zone throws before that work is done.
EventCells::EventCells(const EventListSettings& settings, char decimalSeparator)
    : settings_(settings),
      zone_(IanaTimeZone::Find(ZoneOf(settings))),
      bodies_(EphemerisBodiesFactory::Build(settings.Origin)),
      cellText_(settings.CellFormat, decimalSeparator) {}

// As the records grid's Date Time reads a step: the uniform scales on their
// own calendar, with no leap second and no zone.
Ulzo::EphemerisEngine::LocalDateTime EventCells::LocalTime(double julianDayUt) const {
    // Tested first because these scales must not reach the zone conversion below; the remaining
    // ones share it, with zone_ being Etc/UTC unless the scale is Local.
    if (ScaleSteps::Applies(settings_.Scale))
        return ScaleSteps::ClockOf(ScaleSteps::ScaleDayOf(julianDayUt, settings_.Scale));
    return DateTimeUTC(julianDayUt).ToDateTime(zone_);
}

std::string EventCells::DateTimeText(const Event& event, EventColumn column, std::string_view pattern,
                                     const Ulzo::Core::Culture& culture) const {
    // An absent date has to be caught before the conversion, which needs a real instant.
    const std::optional<double> instant = DateOf(event, column);
    if (!instant) return {};
    return Ulzo::Records::RecordRowFormatter::FormatDateTime(LocalTime(*instant), pattern, culture);
}

std::string EventCells::BodyName(int32_t body) const {
    const std::string& name = bodies_->GetBody(body).Name();
    // A body without a name still gets a readable cell: number 17 becomes "Body 17".
    return name.empty() ? "Body " + std::to_string(body) : name;
}

std::string EventCells::BodyText(const Event& event) const {
    if (event.OtherBody == Events::NoBody) return BodyName(event.Body);
    return BodyName(event.Body) + " - " + BodyName(event.OtherBody);
}

// In an equatorial study a station is thus written as right ascension, while an ingress in the
// same list is written as ecliptic longitude.
std::string EventCells::PositionText(const Event& event) const {
    // Stations (and so spans) and aspects are found in the study's own frame;
    // ingresses, phases and declination events on the ecliptic whatever the plane.
    const bool foundOnEquator = settings_.Plane == ReferencePlane::Equatorial &&
                                (event.Kind == EventKind::Station || event.Kind == EventKind::Aspect ||
                                 event.Kind == EventKind::RetrogradeSpan);
    std::string text;
    cellText_.AppendLongitude(text, event.Position, foundOnEquator);
    return text;
}

std::string EventCells::SpeedText(const Event& event) const {
    // A span's motion is told by its dates.
    if (event.Kind == EventKind::RetrogradeSpan) return {};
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
        // Date columns are listed instead of caught by a default, so a compiler that checks
        // switches can point out a column added later.
        case EventColumn::DateTime:
        case EventColumn::Ends:
        case EventColumn::PreShadow:
        case EventColumn::PostShadow:
            break;
    }
    return {};
}

}  // namespace Ulzo::EventLists
