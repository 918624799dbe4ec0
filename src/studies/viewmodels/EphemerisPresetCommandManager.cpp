#include "studies/viewmodels/EphemerisPresetCommandManager.h"

#include "studies/viewmodels/EphemeridesStudyViewModelBase.h"

namespace Vantel::Controls::SwissEph::CommandManagers {

EphemerisPresetCommandManager::EphemerisPresetCommandManager(
    std::shared_ptr<Contracts::Interfaces::IPresetManager<AppServices::SwissEph::EphemerisPreset>> presetManager,
    std::shared_ptr<AppServices::Core::Interfaces::IStudyDialogService> dialogService,
    ViewModels::EphemeridesStudyViewModelBase& study)
    : PresetCommandManagerBase(std::move(presetManager), std::move(dialogService)), study_(study) {}

bool EphemerisPresetCommandManager::IsLocked() const { return study_.IsLocked(); }

EphemerisPresetCommandManager::PresetPtr EphemerisPresetCommandManager::CapturePreset(const std::string& name) {
    // The origin is the study kind's own, which is what a preset of this
    // study should carry even if the model held another.
    return std::make_shared<AppServices::SwissEph::EphemerisPreset>(
        name, study_.CurrentLocationObject(), study_.ZodiacSystem(), study_.CoordinateOrigin(),
        study_.ReferencePlane());
}

void EphemerisPresetCommandManager::ApplyPreset(const PresetPtr& preset) { study_.ApplyEphemerisPreset(preset); }

}  // namespace Vantel::Controls::SwissEph::CommandManagers
