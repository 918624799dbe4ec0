#pragma once

#include <memory>

#include "core/Logging.h"
#include "failure_reporting/IOperationFailureReporter.h"
#include "failure_reporting/IShowMessageDialogService.h"
#include "presets/EphemerisPreset.h"
#include "presets/IPresetManager.h"
#include "presets/SelectableBodiesPreset.h"
#include "services/ActivityReportingService.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"
#include "study_viewmodels/ViewModelServices.h"
#include "workspace_models/StudyTypeDescriptor.h"

namespace Ulzo::WorkspaceViewModels {
class WorkspaceViewModel;
}

namespace Ulzo::WorkspaceViewModels {

// Creates a study of a chosen kind from the workspace's default settings,
// names it after its kind, gives it the default presets and adds it to the
// workspace. A preset that fails to apply is reported and the study is still
// added with whatever the preset left applied.
class NewStudyCommandManager {
public:
    using StudyViewModel = Ulzo::StudyViewModels::EphemeridesStudyViewModel;
    using ViewModelServices = Ulzo::StudyViewModels::ViewModelServices;
    using EphemerisPresetManagerPtr = std::shared_ptr<Ulzo::Presets::IPresetManager<Ulzo::Presets::EphemerisPreset>>;
    using SelectableBodiesPresetManagerPtr = ViewModelServices::SelectableBodiesPresetManagerPtr;

    static constexpr const char* LoggerCategory = "Ulzo.ViewModels.CommandManagers.NewStudyCommandManager";

    // Failures are reported through the services' reporter.
    NewStudyCommandManager(WorkspaceViewModel& workspace,
                           std::shared_ptr<Ulzo::Services::IActivityReportingService> activityReportingService,
                           EphemerisPresetManagerPtr ephemerisPresetManager,
                           SelectableBodiesPresetManagerPtr selectableBodiesPresetManager,
                           std::shared_ptr<ViewModelServices> services, Ulzo::Core::Logger logger = {});

    void ExecuteNewStudyCmd(const WorkspaceModels::StudyTypeDescriptor& studyType);

    void AssignDefaultEphemerisPreset(StudyViewModel& study);
    void AssignDefaultSelectableBodiesPreset(StudyViewModel& study);
    void AddStudyToWorkspace(const std::shared_ptr<StudyViewModel>& study);

private:
    WorkspaceViewModel& workspace_;
    std::shared_ptr<Ulzo::FailureReporting::IOperationFailureReporter> failureReporter_;
    std::shared_ptr<Ulzo::Services::IActivityReportingService> activityReportingService_;
    EphemerisPresetManagerPtr ephemerisPresetManager_;
    SelectableBodiesPresetManagerPtr selectableBodiesPresetManager_;
    std::shared_ptr<ViewModelServices> services_;
    Ulzo::Core::Logger logger_;
};

}  // namespace Ulzo::WorkspaceViewModels
