/*
 * Builds one side of the default-settings editor on a working and a backup copy of the given
 * model, and limits its time units to those the capabilities allow. The setters change only the
 * working copy and mark the side dirty.
 */
#include "shell/app/DefaultSettingsViewModel.h"

#include <algorithm>

#include "library/EnumItems.h"

namespace Ulzo::ViewModels {

using Vantel::SwissEphemeris::TimeUnit;

namespace {

// Refuses null before dereferencing, so a missing model ends in an ArgumentException.
std::shared_ptr<DefaultSettingsViewModel::Model> CopyOf(const std::shared_ptr<DefaultSettingsViewModel::Model>& settings) {
    if (!settings) throw Vantel::ArgumentException("settings");
    return std::make_shared<DefaultSettingsViewModel::Model>(*settings);
}

}  // namespace

DefaultSettingsViewModel::DefaultSettingsViewModel(
    std::shared_ptr<Model> settings, std::shared_ptr<LocationsDataService> locations,
    const Vantel::AppServices::SwissEph::RecordStudyCapabilities& capabilities)
    : DefaultSettingsViewModelBase(settings, CopyOf(settings), CopyOf(settings), std::move(locations)) {
    // Built before the fallback and the choice, which both use this list.
    const auto allowed = AllowedTimeUnits(capabilities);
    // A stored unit this application no longer offers is shown as Days; it
    // reaches the file only when the side is saved for another edit.
    if (std::find(allowed.begin(), allowed.end(), Working().TimeUnit) == allowed.end())
        Working().TimeUnit = TimeUnit::Days;
    // Created after the fallback, so the choice does not start on the replaced unit.
    timeUnitChoice_ = std::make_unique<Choice<TimeUnit>>(
        [this] { return Working().TimeUnit; }, [this](TimeUnit v) { Working().TimeUnit = v; }, [this] { MarkDirty(); },
        allowed);
}

std::vector<TimeUnit> DefaultSettingsViewModel::AllowedTimeUnits(
    const Vantel::AppServices::SwissEph::RecordStudyCapabilities& capabilities) {
    std::vector<TimeUnit> allowed;
    // The list keeps the order in which GetItems gives the units.
    for (const auto& item : Vantel::Library::Enums::EnumItems::GetItems<TimeUnit>())
        if (capabilities.IsTimeUnitAllowed(item.Value())) allowed.push_back(item.Value());
    return allowed;
}

void DefaultSettingsViewModel::SetStartTime(Vantel::SwissEphemeris::Ticks value) {
    // Setting the value already held leaves the side clean.
    if (SetProperty(Working().StartTime, value, "StartTime")) MarkDirty();
}

void DefaultSettingsViewModel::SetInterval(int value) {
    if (SetProperty(Working().Interval, value, "Interval")) MarkDirty();
}

// A field added to the model has to be copied here, or the target keeps its old value.
void DefaultSettingsViewModel::CopySettings(const Model& source, Model& target) {
    target.StartTime = source.StartTime;
    target.Interval = source.Interval;
    target.TimeUnit = source.TimeUnit;
    DefaultSettingsViewModelBase::CopySettings(source, target);
}

}  // namespace Ulzo::ViewModels
