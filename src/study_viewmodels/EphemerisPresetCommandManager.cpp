#include "study_viewmodels/EphemerisPresetCommandManager.h"

#include "study_viewmodels/EphemeridesStudyViewModel.h"

namespace Ulzo::StudyViewModels {

EphemerisPresetCommandManager::EphemerisPresetCommandManager(
    std::shared_ptr<Ulzo::Presets::IPresetManager<Ulzo::Presets::EphemerisPreset>> presetManager,
    std::shared_ptr<Ulzo::Presets::IStudyDialogService> dialogService,
    Ulzo::StudyViewModels::EphemeridesStudyViewModel& study)
    : PresetCommandManagerBase(std::move(presetManager), std::move(dialogService)), study_(study) {}

bool EphemerisPresetCommandManager::IsLocked() const { return study_.IsLocked(); }

EphemerisPresetCommandManager::PresetPtr EphemerisPresetCommandManager::CapturePreset(const std::string& name) {
    // The origin is the study kind's own, which is what a preset of this
    // study should carry even if the model held another.
    return std::make_shared<Ulzo::Presets::EphemerisPreset>(name, study_.CurrentLocationObject(), study_.ZodiacSystem(),
                                                            study_.CoordinateOrigin(), study_.ReferencePlane());
}

void EphemerisPresetCommandManager::ApplyPreset(const PresetPtr& preset) { study_.ApplyEphemerisPreset(preset); }

}  // namespace Ulzo::StudyViewModels
