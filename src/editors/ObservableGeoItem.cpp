/*
 * Keeps a row's time zone in step with its coordinates. Latitude, longitude and height are
 * range-checked before they are stored; the name is taken as given. A coordinate that really
 * changed goes on to UpdateTimeZoneId, which announces the zone through its own signal.
 */
#include "editors/ObservableGeoItem.h"

#include "objectmodel/PropertyChange.h"
#include "timezone/TimeZoneLookup.h"

namespace Ulzo::Editors {

ObservableGeoItem::ObservableGeoItem(std::string name, std::string timeZoneId, double latitude, double longitude,
                                     double height)
    : name_(std::move(name)),
      timeZoneId_(std::move(timeZoneId)),
      latitude_(latitude),
      longitude_(longitude),
      height_(height) {}

void ObservableGeoItem::SetName(std::string value) {
    ObjectModel::AssignProperty(this, name_, std::move(value), &ObservableGeoItem::NameChanged);
}

void ObservableGeoItem::SetLatitude(double value) {
    if (!IsValidLatitude(value)) return;
    // Each coordinate triggers its own lookup, so moving a row from 10, 20 to 30, 40 by latitude
    // first looks up 30, 20 and then 30, 40.
    if (ObjectModel::AssignProperty(this, latitude_, value, &ObservableGeoItem::LatitudeChanged)) UpdateTimeZoneId();
}

void ObservableGeoItem::SetLongitude(double value) {
    if (!IsValidLongitude(value)) return;
    if (ObjectModel::AssignProperty(this, longitude_, value, &ObservableGeoItem::LongitudeChanged)) UpdateTimeZoneId();
}

void ObservableGeoItem::SetHeight(double value) {
    if (!IsValidHeight(value)) return;
    ObjectModel::AssignProperty(this, height_, value, &ObservableGeoItem::HeightChanged);
}

void ObservableGeoItem::UpdateTimeZoneId() {
    ObjectModel::AssignProperty(this, timeZoneId_, Ulzo::TimeZone::TimeZoneLookup::GetTimeZoneId(latitude_, longitude_),
                                &ObservableGeoItem::TimeZoneIdChanged);
}

}  // namespace Ulzo::Editors
