#include "editors/ObservableLocation.h"

namespace Vantel::Dialogs::SwissEph::ViewModels {

ObservableLocation::ObservableLocation() { UpdateTimeZoneId(); }

ObservableLocation::ObservableLocation(const SwissEphemeris::Location& location)
    : ObservableGeoItem(location.Name, location.TimeZoneId, location.Latitude, location.Longitude, location.Height) {}

}  // namespace Vantel::Dialogs::SwissEph::ViewModels
