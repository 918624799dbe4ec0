#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Culture.h"
#include "ephemeris/CellFormat.h"
#include "ephemeris/EphemerisBodies.h"
#include "ephemeris/IanaTimeZone.h"
#include "ephemeris/LocalDateTime.h"
#include "ephemeris/StudyEnums.h"
#include "events/Event.h"

namespace Ulzo::EventLists {

// The first five columns every list shows; Ends (a retrograde span's direct
// station) and the shadow dates only a list that holds spans.
enum class EventColumn : int { DateTime, Body, Event, Position, Speed, Ends, PreShadow, PostShadow };
inline constexpr int EventColumnCount = 5;

// "Date Time", "Body", "Event", "Position", "Speed", "Ends", "Pre-shadow", "Post-shadow".
std::string_view ColumnTitle(EventColumn column);

// The columns every list shows.
std::vector<EventColumn> FixedColumns();

// The instant a date column shows of an event; none where the event has no
// such date (a shadow not asked for, the end of anything but a span).
std::optional<double> DateOf(const Events::Event& event, EventColumn column);
bool IsDateColumn(EventColumn column);

// What the list needs of the study its events came from to show them as its
// records grid shows values.
struct EventListSettings {
    // The clock the study's dates are read on: the zone (universal time when
    // none) for Local, civil UTC, or the calendar of UT1 or TT.
    Ulzo::EphemerisEngine::TimeScale Scale = Ulzo::EphemerisEngine::TimeScale::Local;
    std::optional<std::string> TimeZoneId;
    Ulzo::EphemerisEngine::CoordinateOrigin Origin = Ulzo::EphemerisEngine::CoordinateOrigin::Geocentric;
    Ulzo::EphemerisEngine::ReferencePlane Plane = Ulzo::EphemerisEngine::ReferencePlane::Ecliptic;
    Ulzo::EphemerisEngine::CellFormat CellFormat;
};

// The texts of an event's cells. Made once per list: the zone and the body
// catalogue are looked up here, not per cell. A copy is cheap and reads the
// same on another thread, so a list's text can be written on a worker.
class EventCells {
public:
    // Decimal numbers take `decimalSeparator`. Throws
    // TimeZoneNotFoundException for an unknown zone.
    EventCells(const EventListSettings& settings, char decimalSeparator);

    // An instant (universal time) as the study's clock reads it.
    Ulzo::EphemerisEngine::LocalDateTime LocalTime(double julianDayUt) const;
    Ulzo::EphemerisEngine::LocalDateTime LocalTime(const Events::Event& event) const {
        return LocalTime(event.JulianDayUt);
    }
    std::string DateTimeText(const Events::Event& event, std::string_view pattern,
                             const Ulzo::Core::Culture& culture) const {
        return DateTimeText(event, EventColumn::DateTime, pattern, culture);
    }
    // A date column's text; empty where the event has no such date.
    std::string DateTimeText(const Events::Event& event, EventColumn column, std::string_view pattern,
                             const Ulzo::Core::Culture& culture) const;
    // "Mars", or "Mars - Saturn" for a pair.
    std::string BodyText(const Events::Event& event) const;
    std::string BodyName(int32_t body) const;
    // Longitude, or right ascension where the event was found on the equator.
    std::string PositionText(const Events::Event& event) const;
    std::string SpeedText(const Events::Event& event) const;
    // Every column but the dates, which each use writes in its own pattern.
    std::string Text(const Events::Event& event, EventColumn column) const;
    const EventListSettings& Settings() const { return settings_; }

private:
    EventListSettings settings_;
    Ulzo::EphemerisEngine::IanaTimeZone zone_;
    std::shared_ptr<const Ulzo::EphemerisEngine::EphemerisBodies> bodies_;
    Ulzo::EphemerisEngine::CellText cellText_;
};

}  // namespace Ulzo::EventLists
