/*
 * Extends the study harness for tests of workspaces and their studies. ShellHarness rebuilds the
 * services bundle around two preset managers that it keeps as members, so a test can set a default
 * preset, or make the lookup fail, before or after it makes a workspace. EventfulStudyViewModel
 * lets a test announce the start and stop of a run without generating anything.
 */
#pragma once

#include <memory>

#include "StudyViewModelTestSupport.h"
#include "shell/models/DefaultSettingsModel.h"
#include "shell/viewmodels/EphemeridesStudyViewModels.h"
#include "shell/viewmodels/WorkspaceViewModel.h"

namespace ShellTest {

namespace SE = Vantel::SwissEphemeris;
using namespace StudyTest;

// A preset manager whose defaults the test chooses, per category.
template <class T>
class DefaultPresets final : public Vantel::Controls::Contracts::Interfaces::IPresetManager<T> {
public:
    using PresetPtr = std::shared_ptr<T>;
    PresetPtr Default;
    // The one category for which the lookup by category returns Default. Set to 2, a lookup for 2
    // gives Default and one for 0 gives null; the lookup without a category ignores it.
    std::int32_t DefaultCategory = 0;
    // Makes both lookups of the default throw, and affects nothing else.
    bool Fail = false;
    Vantel::AppServices::Core::PresetListModel<T> List;

    Vantel::AppServices::Core::PresetListModel<T>& Presets() override { return List; }
    // Does nothing, like the other editing calls here, so List holds only what the test puts in
    // it.
    void AddPresetAsync(PresetPtr) override {}
    void SetDefaultPreset(const PresetPtr&) override {}
    void ClearDefaultPreset() override {}
    void ClearDefaultPreset(std::int32_t) override {}
    PresetPtr GetDefaultPreset() override { return Fail ? throw std::runtime_error("presets unreadable") : Default; }
    PresetPtr GetDefaultPreset(std::int32_t category) override {
        if (Fail) throw std::runtime_error("presets unreadable");
        return category == DefaultCategory ? Default : nullptr;
    }
    void DeletePresetAsync(const PresetPtr&) override {}
    void RenamePreset(const std::string&, const PresetPtr&) override {}
    void ReplacePreset(PresetPtr) override {}
    void LoadAsync() override {}
};

// A study whose run events the test raises itself.
class EventfulStudyViewModel final : public VM::EphemeridesStudyViewModelBase {
public:
    // The origin is geocentric whatever the study says. The using-declarations that follow make
    // the base's two notifications public, which is how a test raises them.
    EventfulStudyViewModel(std::shared_ptr<ScriptedStudy> study, const std::shared_ptr<VM::ViewModelServices>& services)
        : EphemeridesStudyViewModelBase(std::move(study), services, SE::CoordinateOrigin::Geocentric) {}
    using EphemeridesStudyViewModelBase::NotifyGenerationStarted;
    using EphemeridesStudyViewModelBase::NotifyGenerationStopped;
};

// The study harness with preset managers whose defaults a test sets, in the
// services bundle that every workspace and study of the test is built with.
struct ShellHarness : Harness {
    std::shared_ptr<DefaultPresets<Vantel::AppServices::SwissEph::EphemerisPreset>> ephemerisDefaults =
        std::make_shared<DefaultPresets<Vantel::AppServices::SwissEph::EphemerisPreset>>();
    std::shared_ptr<DefaultPresets<Vantel::AppServices::SwissEph::SelectableBodiesPreset>> bodyDefaults =
        std::make_shared<DefaultPresets<Vantel::AppServices::SwissEph::SelectableBodiesPreset>>();

    ShellHarness() {
        // Runs after the base harness and both managers are constructed, and replaces the bundle
        // the base left in `services`. Build workspaces and studies only after this, or they would
        // hold the earlier bundle without these managers.
        services = std::make_shared<VM::ViewModelServices>(
            dialogs, studyDialogs, activity, exporter, clipboard, locations, ephemerisDefaults, bodyDefaults,
            Vantel::AppServices::SwissEph::RecordStudyCapabilities{}, nullptr, reporter, dispatcher, executor);
    }

    // Each call makes new objects, so a test can change its copy freely. The period runs from 1
    // May to 1 June 2021 in steps of 3 hours.
    static std::shared_ptr<Ulzo::Models::DefaultSettingsModel> Defaults() {
        auto defaults = std::make_shared<Ulzo::Models::DefaultSettingsModel>(
            std::make_shared<SE::Location>("Oslo", "Europe/Oslo", 59.91, 10.75, 23), SE::ZodiacSystem::Sidereal,
            SE::CoordinateOrigin::Heliocentric, SE::ReferencePlane::Equatorial, SE::MakeLocalDateTime(2021, 5, 1),
            SE::MakeLocalDateTime(2021, 6, 1));
        defaults->Interval = 3;
        defaults->TimeUnit = SE::TimeUnit::Hours;
        return defaults;
    }

    // Workspaces of one harness share its services bundle but each gets its own settings from
    // Defaults().
    std::shared_ptr<Ulzo::ViewModels::WorkspaceViewModel> MakeWorkspace() {
        return std::make_shared<Ulzo::ViewModels::WorkspaceViewModel>("Work", Defaults(), services);
    }
};

}  // namespace ShellTest
