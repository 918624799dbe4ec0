/*
 * Separates what a metric row shows from what the user chose. While a row is held, isSelected_ is
 * the shown state and overriddenSelection_ keeps the choice; Hold starts this and Release puts the
 * choice back.
 */
#include "studies/selection/SelectableEphemerisMetric.h"

namespace Vantel::Controls::SwissEph::ViewModels {

using SwissEphemeris::EphemerisMetric;
using SwissEphemeris::ReferencePlane;

void SelectableEphemerisMetric::SetIsSelected(bool value) {
    // An unavailable row records the request but stays unchecked; an available held row records it
    // and shows it too.
    if (!isAvailable_) RequestUnderHold(value, false);
    else if (IsHeld()) RequestUnderHold(value, value);
    else SetProperty(isSelected_, value, "IsSelected");
}

void SelectableEphemerisMetric::RequestUnderHold(bool requested, bool shown) {
    // Both old values must be read before the next SetProperty overwrites the choice. Example: a
    // blocked row with choice false is asked for true; it still shows false, yet IsSelected is
    // raised once, and a repeated request for true raises nothing.
    const bool wasHeld = IsHeld();
    const std::optional<bool> oldChoice = overriddenSelection_;
    SetProperty(overriddenSelection_, std::optional<bool>(requested), "OverriddenSelection");
    const bool changed = SetProperty(isSelected_, shown, "IsSelected");
    // The shown state may not move, but the choice did: the write-back and the
    // check box must still hear of it.
    if (!(wasHeld && oldChoice == requested) && !changed) OnPropertyChanged("IsSelected");
}

void SelectableEphemerisMetric::Hold(bool forced) {
    // A second Hold must not run, or it would save the forced state as the user's choice.
    if (IsHeld()) return;
    SetProperty(overriddenSelection_, std::optional<bool>(isSelected_), "OverriddenSelection");
    SetProperty(isSelected_, forced, "IsSelected");
}

void SelectableEphemerisMetric::Release() {
    if (!IsHeld()) return;
    // Copied first, because the next line empties the optional.
    const bool choice = *overriddenSelection_;
    SetProperty(overriddenSelection_, std::optional<bool>(), "OverriddenSelection");
    SetProperty(isSelected_, choice, "IsSelected");
}

std::string SelectableEphemerisMetric::GetDisplayName(EphemerisMetric metric, ReferencePlane plane) {
    const bool ecliptic = plane == ReferencePlane::Ecliptic;
    switch (metric) {
    case EphemerisMetric::Longitude: return ecliptic ? "Longitude" : "Right Asc";
    case EphemerisMetric::SignPosition: return "Sign Position";
    case EphemerisMetric::Latitude: return ecliptic ? "Latitude" : "Declination";
    case EphemerisMetric::Distance: return "Distance";
    case EphemerisMetric::Speed: return "Speed";
    }
    // Reached only by a value outside the cases above, which is shown as its number.
    return std::to_string(static_cast<int>(metric));
}

}  // namespace Vantel::Controls::SwissEph::ViewModels
