/*
 * Repairs the time zone of a location in the shared collection: an id the time-zone database finds
 * is kept, any other gives way to the zone looked up from latitude and longitude.
 */
#include "presets/LocationsDataService.h"

#include "presets/LocationsSerializationContext.h"
#include "timezone/TimeZoneLookup.h"
#include "ephemeris/DateTimeExceptions.h"
#include "ephemeris/IanaTimeZone.h"

namespace Ulzo::Presets {

using EphemerisEngine::Location;

namespace {

bool NamesKnownZone(const std::string& timeZoneId) {
    // The search gives npos for empty text too, so empty and blank ids both count as unknown.
    if (timeZoneId.find_first_not_of(" \t\r\n\f\v") == std::string::npos) return false;
    try {
        EphemerisEngine::IanaTimeZone::Find(timeZoneId);
        return true;
    } catch (const EphemerisEngine::TimeZoneNotFoundException&) {
        // Only this exception means an unknown zone; any other passes out through UpgradeItem.
        return false;
    }
}

}  // namespace

LocationsDataService::LocationsDataService(Ulzo::Services::IAppDataService& appDataService, Core::Logger logger)
    : SharedCollectionDataService<Location>(appDataService, FileName, LocationsSerializationContext::ListLocation(),
                                            std::move(logger)) {}

void LocationsDataService::UpgradeItem(Location& location) {
    if (NamesKnownZone(location.TimeZoneId)) return;
    // Coordinates that name no place (not-a-number) give no zone; the id stays.
    std::string found = Ulzo::TimeZone::TimeZoneLookup::GetTimeZoneId(location.Latitude, location.Longitude);
    if (!found.empty()) location.TimeZoneId = std::move(found);
}

}  // namespace Ulzo::Presets
