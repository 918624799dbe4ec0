#pragma once

#include <memory>
#include <string>

#include "presets/PresetCommandManagerBase.h"
#include "presets/EphemerisPreset.h"

namespace Vantel::Controls::SwissEph::ViewModels {
class EphemeridesStudyViewModelBase;
}

namespace Vantel::Controls::SwissEph::CommandManagers {

// The ephemeris presets menu of one study: captures the study's location,
// zodiac system, origin and plane, applies a preset to the study, and is
// unavailable while the study is locked. Ephemeris presets have no category,
// so there is one default among them.
class EphemerisPresetCommandManager final
    : public AppServices::Core::PresetCommandManagerBase<AppServices::SwissEph::EphemerisPreset> {
public:
    // The study must outlive the manager (it owns it).
    EphemerisPresetCommandManager(
        std::shared_ptr<Contracts::Interfaces::IPresetManager<AppServices::SwissEph::EphemerisPreset>> presetManager,
        std::shared_ptr<AppServices::Core::Interfaces::IStudyDialogService> dialogService,
        ViewModels::EphemeridesStudyViewModelBase& study);

    bool IsLocked() const override;
    PresetPtr CapturePreset(const std::string& name) override;
    void ApplyPreset(const PresetPtr& preset) override;

private:
    ViewModels::EphemeridesStudyViewModelBase& study_;
};

}  // namespace Vantel::Controls::SwissEph::CommandManagers
