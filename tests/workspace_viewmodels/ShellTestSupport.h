/*
 * Supplies the fakes and the harness with which the shell tests build workspaces and studies
 * without real presets. A test changes the public fields of the preset managers, and code under
 * test sees the change because the services bundle holds the same shared objects. The harness also
 * makes workspaces from fixed default settings that tests can compare results against.
 */
#pragma once

#include <memory>

#include "StudyViewModelTestSupport.h"
#include "workspace_models/DefaultSettingsModel.h"
#include "workspace_viewmodels/EphemeridesStudyViewModels.h"
#include "workspace_viewmodels/WorkspaceViewModel.h"

namespace ShellTest {

namespace SE = Ulzo::EphemerisEngine;
using namespace StudyTest;

// A preset manager whose defaults the test chooses, per category.
template <class T>
class DefaultPresets final : public Ulzo::Presets::IPresetManager<T> {
public:
    using PresetPtr = std::shared_ptr<T>;
    // Null until a test sets it, which stands for having no default preset.
    PresetPtr Default;
    std::int32_t DefaultCategory = 0;
    bool Fail = false;
    // Independent of Default: a preset set there does not appear in this list.
    Ulzo::Presets::PresetListModel<T> List;

    Ulzo::Presets::PresetListModel<T>& Presets() override { return List; }
    void AddPreset(PresetPtr) override {}
    void SetDefaultPreset(const PresetPtr&) override {}
    void ClearDefaultPreset() override {}
    void ClearDefaultPreset(std::int32_t) override {}
    // Ignores the category, unlike the overload below, which answers null for a category other
    // than DefaultCategory.
    PresetPtr GetDefaultPreset() override { return Fail ? throw std::runtime_error("presets unreadable") : Default; }
    PresetPtr GetDefaultPreset(std::int32_t category) override {
        if (Fail) throw std::runtime_error("presets unreadable");
        return category == DefaultCategory ? Default : nullptr;
    }
    void DeletePreset(const PresetPtr&) override {}
    void RenamePreset(const std::string&, const PresetPtr&) override {}
    void ReplacePreset(PresetPtr) override {}
    void Load() override {}
};

// A study whose run events the test raises itself.
class EventfulStudyViewModel final : public VM::EphemeridesStudyViewModel {
public:
    EventfulStudyViewModel(std::shared_ptr<ScriptedStudy> study, const std::shared_ptr<VM::ViewModelServices>& services)
        : EphemeridesStudyViewModel(std::move(study), services, SE::CoordinateOrigin::Geocentric) {}
    using EphemeridesStudyViewModel::NotifyGenerationStarted;
    using EphemeridesStudyViewModel::NotifyGenerationStopped;
};

// The study harness with preset managers whose defaults a test sets, in the
// services bundle that every workspace and study of the test is built with.
struct ShellHarness : Harness {
    std::shared_ptr<DefaultPresets<Ulzo::Presets::EphemerisPreset>> ephemerisDefaults =
        std::make_shared<DefaultPresets<Ulzo::Presets::EphemerisPreset>>();
    std::shared_ptr<DefaultPresets<Ulzo::Presets::SelectableBodiesPreset>> bodyDefaults =
        std::make_shared<DefaultPresets<Ulzo::Presets::SelectableBodiesPreset>>();

    // The base harness and the two managers are already constructed when this body runs, so the
    // bundle can take them. Swapping a manager pointer afterwards would not reach the bundle;
    // change the fields of the existing manager instead.
    ShellHarness() {
        services = std::make_shared<VM::ViewModelServices>(
            dialogs, studyDialogs, activity, exporter, clipboard, locations, ephemerisDefaults, bodyDefaults,
            Ulzo::Presets::RecordStudyCapabilities{}, nullptr, reporter, dispatcher, executor);
    }

    // Builds a new object on each call, so a test that alters its defaults does not affect
    // another. Being static, it also serves tests that need settings but no workspace.
    static std::shared_ptr<Ulzo::WorkspaceModels::DefaultSettingsModel> Defaults() {
        auto defaults = std::make_shared<Ulzo::WorkspaceModels::DefaultSettingsModel>(
            std::make_shared<SE::Location>("Oslo", "Europe/Oslo", 59.91, 10.75, 23), SE::ZodiacSystem::Sidereal,
            SE::CoordinateOrigin::Heliocentric, SE::ReferencePlane::Equatorial, SE::MakeLocalDateTime(2021, 5, 1),
            SE::MakeLocalDateTime(2021, 6, 1));
        defaults->Interval = 3;
        defaults->TimeUnit = SE::TimeUnit::Hours;
        return defaults;
    }

    // Workspaces made by one harness have separate defaults but share its services, and with them
    // the presets, reporter and activity log.
    std::shared_ptr<Ulzo::WorkspaceViewModels::WorkspaceViewModel> MakeWorkspace() {
        return std::make_shared<Ulzo::WorkspaceViewModels::WorkspaceViewModel>("Work", Defaults(), services);
    }
};

}  // namespace ShellTest
