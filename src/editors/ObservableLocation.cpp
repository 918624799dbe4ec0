/*
 * Fills a row either blank, looking its zone up, or from a location, keeping the zone that came
 * with it.
 */
#include "editors/ObservableLocation.h"

namespace Ulzo::Editors {

ObservableLocation::ObservableLocation() { UpdateTimeZoneId(); }

ObservableLocation::ObservableLocation(const EphemerisEngine::Location& location)
    : ObservableGeoItem(location.Name, location.TimeZoneId, location.Latitude, location.Longitude, location.Height) {}

}  // namespace Ulzo::Editors
