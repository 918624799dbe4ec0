#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Culture.h"
#include "ephemeris/CellFormat.h"
#include "ephemeris/EphemerisBodies.h"
#include "ephemeris/IanaTimeZone.h"
#include "ephemeris/LocalDateTime.h"
#include "ephemeris/StudyEnums.h"
#include "events/Event.h"

namespace Ulzo::EventLists {

enum class EventColumn : int { DateTime, Body, Event, Position, Speed };
inline constexpr int EventColumnCount = 5;

// "Date Time", "Body", "Event", "Position", "Speed".
std::string_view ColumnTitle(EventColumn column);

// What the list needs of the study its events came from to show them as its
// records grid shows values.
struct EventListSettings {
    // The zone the study's dates are read in; universal time when none.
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

    // The instant's wall-clock time in the study's zone.
    Ulzo::EphemerisEngine::LocalDateTime LocalTime(const Events::Event& event) const;
    std::string DateTimeText(const Events::Event& event, std::string_view pattern,
                             const Ulzo::Core::Culture& culture) const;
    // "Mars", or "Mars - Saturn" for a pair.
    std::string BodyText(const Events::Event& event) const;
    std::string BodyName(int32_t body) const;
    // Longitude, or right ascension where the event was found on the equator.
    std::string PositionText(const Events::Event& event) const;
    std::string SpeedText(const Events::Event& event) const;
    // Every column but the date, which each use writes in its own pattern.
    std::string Text(const Events::Event& event, EventColumn column) const;
    const EventListSettings& Settings() const { return settings_; }

private:
    EventListSettings settings_;
    Ulzo::EphemerisEngine::IanaTimeZone zone_;
    std::shared_ptr<const Ulzo::EphemerisEngine::EphemerisBodies> bodies_;
    Ulzo::EphemerisEngine::CellText cellText_;
};

}  // namespace Ulzo::EventLists
