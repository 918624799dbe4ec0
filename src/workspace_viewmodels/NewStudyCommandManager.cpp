/*
 * Builds a study from the workspace's default settings with the factories of the given kind, then
 * puts it in the list, selects it and marks the workspace dirty. Name and default presets are set
 * before the adding, so whatever watches the list first meets a study that already has them.
 * Exceptions thrown while a preset is fetched or applied end at the failure reporter, while those
 * from creating or adding the study reach the caller.
 */
#include "workspace_viewmodels/NewStudyCommandManager.h"

#include "failure_reporting/OperationFailureReporter.h"
#include "presets/PresetCategories.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"
#include "workspace_viewmodels/WorkspaceViewModel.h"

namespace Ulzo::WorkspaceViewModels {

namespace {

// An exception_ptr can't be read directly, so it is rethrown here to reach its text; anything not
// derived from std::exception gets the fixed wording.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown error.";
    }
}

}  // namespace

NewStudyCommandManager::NewStudyCommandManager(
    WorkspaceViewModel& workspace, std::shared_ptr<Ulzo::Services::IActivityReportingService> activityReportingService,
    EphemerisPresetManagerPtr ephemerisPresetManager, SelectableBodiesPresetManagerPtr selectableBodiesPresetManager,
    std::shared_ptr<ViewModelServices> services, Ulzo::Core::Logger logger)
    : workspace_(workspace),
      activityReportingService_(std::move(activityReportingService)),
      ephemerisPresetManager_(std::move(ephemerisPresetManager)),
      selectableBodiesPresetManager_(std::move(selectableBodiesPresetManager)),
      services_(std::move(services)),
      logger_(std::move(logger)) {
    // Tests the member, since the parameter has been moved from, and does so before the next line
    // dereferences it.
    if (!services_) throw Ulzo::Core::ArgumentException("services");
    failureReporter_ = services_->FailureReporter();
}

void NewStudyCommandManager::ExecuteNewStudyCmd(const WorkspaceModels::StudyTypeDescriptor& studyType) {
    const auto defaults = workspace_.DefaultSettingsModel();
    // Thrown before anything is created, so the workspace stays as it was.
    if (!defaults) throw Ulzo::Core::InvalidOperationException("The workspace has no default settings.");
    auto model = studyType.CreateModel(*defaults);
    auto study = studyType.CreateViewModel(model, services_);
    study->SetName(model->DefaultName());
    AssignDefaultEphemerisPreset(*study);
    AssignDefaultSelectableBodiesPreset(*study);
    AddStudyToWorkspace(study);
}

void NewStudyCommandManager::AssignDefaultEphemerisPreset(StudyViewModel& study) {
    try {
        // With no manager, or no default preset, the study keeps what the default settings gave
        // it.
        if (!ephemerisPresetManager_) return;
        if (auto preset = ephemerisPresetManager_->GetDefaultPreset()) study.ApplyEphemerisPreset(preset);
    } catch (...) {
        // Taken inside the handler, where the exception is still current; the reporter gets both
        // its text and the pointer.
        const auto error = std::current_exception();
        failureReporter_->ReportMessageAsync(
            "An error occurred while assigning the ephemeris from the default preset:\n" + MessageOf(error),
            "assigning the ephemeris from the default preset", services_->DialogOwner().MainWindow(), error);
    }
}

void NewStudyCommandManager::AssignDefaultSelectableBodiesPreset(StudyViewModel& study) {
    auto* ephemerides = dynamic_cast<Ulzo::StudyViewModels::EphemeridesStudyViewModel*>(&study);
    if (!ephemerides || !selectableBodiesPresetManager_) return;
    try {
        // The manager takes the category as a plain integer, so the enum value is converted by
        // hand.
        const auto category = static_cast<std::int32_t>(Ulzo::Presets::BodyListCategory::Single);
        if (auto preset = selectableBodiesPresetManager_->GetDefaultPreset(category)) ephemerides->Bodies().ApplyPreset(preset);
    } catch (...) {
        const auto error = std::current_exception();
        failureReporter_->ReportMessageAsync(
            "An error occurred while assigning the bodies from the default preset:\n" + MessageOf(error),
            "assigning the bodies from the default preset", services_->DialogOwner().MainWindow(), error);
    }
}

void NewStudyCommandManager::AddStudyToWorkspace(const std::shared_ptr<StudyViewModel>& study) {
    // Added before it is selected, so the selection names a study the list already holds.
    workspace_.StudyViewModels().Add(study);
    workspace_.SetSelectedStudyViewModel(study);
    workspace_.SetIsDirty(true);
    activityReportingService_->TransientMessage("Study Created");
}

}  // namespace Ulzo::WorkspaceViewModels
