#pragma once

#include "presets/SharedCollectionDataService.h"
#include "ephemeris/Location.h"

namespace Ulzo::Presets {

using ILocationsDataService = ICollectionDataService<EphemerisEngine::Location>;

// The named locations in "Locations.json" of the shared folder. A location
// whose time zone is missing, blank or not a zone of the time-zone database
// (written by hand or by an older program) gets the zone its coordinates lie
// in, so every study made from it can convert its local times.
class LocationsDataService final : public SharedCollectionDataService<EphemerisEngine::Location> {
public:
    static constexpr const char* FileName = "Locations.json";
    static constexpr const char* LoggerCategory = "Vantel.AppServices.SwissEph.ReferenceData.LocationsDataService";

    explicit LocationsDataService(Ulzo::Services::IAppDataService& appDataService, Core::Logger logger = {});

protected:
    void UpgradeItem(EphemerisEngine::Location& location) override;
};

}  // namespace Ulzo::Presets
