#include "dialogs/Dialogs/SwissEph/ObservableGeoItem.h"

#include <cmath>

#include "timezone/TimeZoneLookup.h"

namespace Vantel::Dialogs::SwissEph::ViewModels {

ObservableGeoItem::ObservableGeoItem(std::string name, std::string timeZoneId, double latitude, double longitude,
                                     double height)
    : name_(std::move(name)),
      timeZoneId_(std::move(timeZoneId)),
      latitude_(latitude),
      longitude_(longitude),
      height_(height) {}

void ObservableGeoItem::SetName(std::string value) { SetProperty(name_, std::move(value), "Name"); }

void ObservableGeoItem::SetLatitude(double value) {
    if (!IsValidLatitude(value)) return;
    if (SetProperty(latitude_, value, "Latitude")) UpdateTimeZoneId();
}

void ObservableGeoItem::SetLongitude(double value) {
    if (!IsValidLongitude(value)) return;
    if (SetProperty(longitude_, value, "Longitude")) UpdateTimeZoneId();
}

void ObservableGeoItem::SetHeight(double value) {
    if (!std::isfinite(value)) return;
    SetProperty(height_, value, "Height");
}

void ObservableGeoItem::UpdateTimeZoneId() {
    SetProperty(timeZoneId_, Infrastructure::TimeZoneLookup::GetTimeZoneId(latitude_, longitude_), "TimeZoneId");
}

}  // namespace Vantel::Dialogs::SwissEph::ViewModels
