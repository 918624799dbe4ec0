#pragma once

#include <memory>
#include <string>

#include "presets/PresetCommandManagerBase.h"
#include "presets/EphemerisPreset.h"

namespace Ulzo::StudyViewModels {
class EphemeridesStudyViewModel;
}

namespace Ulzo::StudyViewModels {

// The ephemeris presets menu of one study: captures the study's location,
// zodiac system, origin and plane, applies a preset to the study, and is
// unavailable while the study is locked. Ephemeris presets have no category,
// so there is one default among them.
class EphemerisPresetCommandManager final
    : public Ulzo::Presets::PresetCommandManagerBase<Ulzo::Presets::EphemerisPreset> {
public:
    // The study must outlive the manager (it owns it).
    EphemerisPresetCommandManager(
        std::shared_ptr<Ulzo::Presets::IPresetManager<Ulzo::Presets::EphemerisPreset>> presetManager,
        std::shared_ptr<Ulzo::Presets::IStudyDialogService> dialogService, EphemeridesStudyViewModel& study);

    bool IsLocked() const override;
    PresetPtr CapturePreset(const std::string& name) override;
    void ApplyPreset(const PresetPtr& preset) override;

private:
    EphemeridesStudyViewModel& study_;
};

}  // namespace Ulzo::StudyViewModels
