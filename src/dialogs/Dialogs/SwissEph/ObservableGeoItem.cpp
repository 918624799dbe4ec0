/*
 * Observable name, position, height and time zone of a place. The setters ignore unusable numbers
 * and pass the rest to Assign, which stores and announces real changes. A changed coordinate also
 * looks up the time zone again, while the constructor keeps the zone it is given and checks
 * nothing.
 */
#include "dialogs/Dialogs/SwissEph/ObservableGeoItem.h"

#include <cmath>

#include "objectmodel/PropertyChange.h"
#include "timezone/TimeZoneLookup.h"

namespace Vantel::Dialogs::SwissEph::ViewModels {

ObservableGeoItem::ObservableGeoItem(std::string name, std::string timeZoneId, double latitude, double longitude,
                                     double height)
    : name_(std::move(name)),
      timeZoneId_(std::move(timeZoneId)),
      latitude_(latitude),
      longitude_(longitude),
      height_(height) {}

// Returns false without the named announcement when AssignProperty reports no change. The
// coordinate setters rely on this result to skip needless time zone lookups.
template <class Field, class Value>
bool ObservableGeoItem::Assign(Field& field, Value&& value, void (ObservableGeoItem::*changed)(),
                               std::string_view legacyName) {
    if (!ObjectModel::AssignProperty(this, field, std::forward<Value>(value), changed)) return false;
    // legacy announcement until the reference data editor connects to the signal
    OnPropertyChanged(legacyName);
    return true;
}

void ObservableGeoItem::SetName(std::string value) { Assign(name_, std::move(value), &ObservableGeoItem::NameChanged, "Name"); }

void ObservableGeoItem::SetLatitude(double value) {
    if (!IsValidLatitude(value)) return;
    if (Assign(latitude_, value, &ObservableGeoItem::LatitudeChanged, "Latitude")) UpdateTimeZoneId();
}

void ObservableGeoItem::SetLongitude(double value) {
    if (!IsValidLongitude(value)) return;
    if (Assign(longitude_, value, &ObservableGeoItem::LongitudeChanged, "Longitude")) UpdateTimeZoneId();
}

void ObservableGeoItem::SetHeight(double value) {
    // NaN and the infinities are dropped silently and the old height stays.
    if (!std::isfinite(value)) return;
    Assign(height_, value, &ObservableGeoItem::HeightChanged, "Height");
}

// Uses both stored coordinates. Moving from 0, 0 to 48, 11 by latitude and then longitude looks up
// 48, 0 first and 48, 11 second.
void ObservableGeoItem::UpdateTimeZoneId() {
    Assign(timeZoneId_, Infrastructure::TimeZoneLookup::GetTimeZoneId(latitude_, longitude_),
           &ObservableGeoItem::TimeZoneIdChanged, "TimeZoneId");
}

}  // namespace Vantel::Dialogs::SwissEph::ViewModels
