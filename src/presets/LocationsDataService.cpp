#include "presets/LocationsDataService.h"

#include "presets/LocationsSerializationContext.h"
#include "timezone/TimeZoneLookup.h"
#include "ephemeris/DateTimeExceptions.h"
#include "ephemeris/IanaTimeZone.h"

namespace Vantel::AppServices::SwissEph::ReferenceData {

using SwissEphemeris::Location;

namespace {

bool NamesKnownZone(const std::string& timeZoneId) {
    if (timeZoneId.find_first_not_of(" \t\r\n\f\v") == std::string::npos) return false;
    try {
        SwissEphemeris::IanaTimeZone::Find(timeZoneId);
        return true;
    } catch (const SwissEphemeris::TimeZoneNotFoundException&) {
        return false;
    }
}

}  // namespace

LocationsDataService::LocationsDataService(Infrastructure::IAppDataService& appDataService, Logging::Logger logger)
    : SharedCollectionDataService<Location>(appDataService, FileName,
                                            Serialization::LocationsSerializationContext::ListLocation(),
                                            std::move(logger)) {}

void LocationsDataService::UpgradeItem(Location& location) {
    if (NamesKnownZone(location.TimeZoneId)) return;
    // Coordinates that name no place (not-a-number) give no zone; the id stays.
    std::string found = Infrastructure::TimeZoneLookup::GetTimeZoneId(location.Latitude, location.Longitude);
    if (!found.empty()) location.TimeZoneId = std::move(found);
}

}  // namespace Vantel::AppServices::SwissEph::ReferenceData
