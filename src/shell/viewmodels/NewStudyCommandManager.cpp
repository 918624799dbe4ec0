#include "shell/viewmodels/NewStudyCommandManager.h"

#include "presets/PresetCategories.h"
#include "studies/viewmodels/EphemeridesStudyViewModelBase.h"
#include "failure_reporting/OperationFailureReporter.h"
#include "shell/viewmodels/WorkspaceViewModel.h"

namespace Ulzo::ViewModels::CommandManagers {

namespace {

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
    WorkspaceViewModel& workspace, std::shared_ptr<Vantel::AppServices::Core::IActivityReportingService> activityReportingService,
    EphemerisPresetManagerPtr ephemerisPresetManager, SelectableBodiesPresetManagerPtr selectableBodiesPresetManager,
    std::shared_ptr<ViewModelServices> services, Vantel::Logging::Logger logger)
    : workspace_(workspace), activityReportingService_(std::move(activityReportingService)),
      ephemerisPresetManager_(std::move(ephemerisPresetManager)),
      selectableBodiesPresetManager_(std::move(selectableBodiesPresetManager)), services_(std::move(services)),
      logger_(std::move(logger)) {
    if (!services_) throw Vantel::ArgumentException("services");
    failureReporter_ = services_->FailureReporter();
}

void NewStudyCommandManager::ExecuteNewStudyCmd(const Models::StudyTypeDescriptor& studyType) {
    const auto defaults = workspace_.DefaultSettingsModel();
    if (!defaults) throw Vantel::InvalidOperationException("The workspace has no default settings.");
    auto model = studyType.CreateModel(*defaults);
    auto study = studyType.CreateViewModel(model, services_);
    study->SetName(model->DefaultName());
    AssignDefaultEphemerisPreset(*study);
    AssignDefaultSelectableBodiesPreset(*study);
    AddStudyToWorkspace(study);
}

void NewStudyCommandManager::AssignDefaultEphemerisPreset(StudyViewModel& study) {
    try {
        if (!ephemerisPresetManager_) return;
        if (auto preset = ephemerisPresetManager_->GetDefaultPreset()) study.ApplyEphemerisPreset(preset);
    } catch (...) {
        const auto error = std::current_exception();
        failureReporter_->ReportMessageAsync(
            "An error occurred while assigning the ephemeris from the default preset:\n" + MessageOf(error),
            "assigning the ephemeris from the default preset", services_->DialogOwner().MainWindow(), error);
    }
}

void NewStudyCommandManager::AssignDefaultSelectableBodiesPreset(StudyViewModel& study) {
    auto* ephemerides = dynamic_cast<Vantel::Controls::SwissEph::ViewModels::EphemeridesStudyViewModelBase*>(&study);
    if (!ephemerides || !selectableBodiesPresetManager_) return;
    try {
        const auto category = static_cast<std::int32_t>(Vantel::AppServices::SwissEph::BodyListCategory::Single);
        if (auto preset = selectableBodiesPresetManager_->GetDefaultPreset(category)) ephemerides->Bodies().ApplyPreset(preset);
    } catch (...) {
        const auto error = std::current_exception();
        failureReporter_->ReportMessageAsync(
            "An error occurred while assigning the bodies from the default preset:\n" + MessageOf(error),
            "assigning the bodies from the default preset", services_->DialogOwner().MainWindow(), error);
    }
}

void NewStudyCommandManager::AddStudyToWorkspace(const std::shared_ptr<StudyViewModel>& study) {
    workspace_.StudyViewModels().Add(study);
    workspace_.SetSelectedStudyViewModel(study);
    workspace_.SetIsDirty(true);
    activityReportingService_->TransientMessage("Study Created");
}

}  // namespace Ulzo::ViewModels::CommandManagers
