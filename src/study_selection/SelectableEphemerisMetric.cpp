/*
 * Keeps two states for a metric row: the one shown and, under a hold, the one the user chose. A
 * hold exists exactly while overriddenSelection_ has a value, and releasing it moves that value
 * back into the shown state.
 */
#include "study_selection/SelectableEphemerisMetric.h"

namespace Ulzo::StudySelection {

using EphemerisEngine::EphemerisMetric;
using EphemerisEngine::ReferencePlane;

// An unavailable row is shown unchecked whatever is asked, and the request itself puts it under a
// hold. An available held row shows the request at once.
void SelectableEphemerisMetric::SetIsSelected(bool value) {
    if (!isAvailable_) RequestUnderHold(value, false);
    else if (IsHeld()) RequestUnderHold(value, value);
    else
        AssignIsSelected(value);
}

// Say the row is held, shown unchecked with choice false, and unavailable. Requesting true changes
// only the choice, so the signal is raised by hand; requesting true again raises nothing.
void SelectableEphemerisMetric::RequestUnderHold(bool requested, bool shown) {
    const bool wasHeld = IsHeld();
    const std::optional<bool> oldChoice = overriddenSelection_;
    AssignOverriddenSelection(requested);
    const bool changed = AssignIsSelected(shown);
    // The shown state may not move, but the choice did: the write-back and the
    // check box must still hear of it.
    if (!(wasHeld && oldChoice == requested) && !changed) emit IsSelectedChanged();
}

void SelectableEphemerisMetric::Hold(bool forced) {
    // A second hold would store the forced state as the user's choice and lose the real one.
    if (IsHeld()) return;
    AssignOverriddenSelection(isSelected_);
    AssignIsSelected(forced);
}

void SelectableEphemerisMetric::Release() {
    if (!IsHeld()) return;
    // Read before the reset below empties the optional. The hold ends first, so listeners to the
    // selection change already see a released row.
    const bool choice = *overriddenSelection_;
    AssignOverriddenSelection(std::nullopt);
    AssignIsSelected(choice);
}

bool SelectableEphemerisMetric::AssignOverriddenSelection(std::optional<bool> value) {
    return ObjectModel::AssignProperty(this, overriddenSelection_, value,
                                       &SelectableEphemerisMetric::OverriddenSelectionChanged);
}

bool SelectableEphemerisMetric::AssignIsSelected(bool value) {
    return ObjectModel::AssignProperty(this, isSelected_, value, &SelectableEphemerisMetric::IsSelectedChanged);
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
    // Reached only by a value outside the listed members, which is shown as its number.
    return std::to_string(static_cast<int>(metric));
}

}  // namespace Ulzo::StudySelection
