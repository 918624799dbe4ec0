#pragma once

#include <memory>

#include "services/AppServices/ActivityReportingService.h"
#include "presets/EphemerisPreset.h"
#include "presets/SelectableBodiesPreset.h"
#include "presets/IPresetManager.h"
#include "studies/viewmodels/RecordGeneratorStudyViewModel.h"
#include "studies/viewmodels/ViewModelServices.h"
#include "core/Logging.h"
#include "failure_reporting/IOperationFailureReporter.h"
#include "failure_reporting/IShowMessageDialogService.h"
#include "shell/models/StudyTypeDescriptor.h"

namespace Ulzo::ViewModels {
class WorkspaceViewModel;
}

namespace Ulzo::ViewModels::CommandManagers {

// Creates a study of a chosen kind from the workspace's default settings,
// names it after its kind, gives it the default presets and adds it to the
// workspace. A preset that fails to apply is reported and the study is still
// added with whatever the preset left applied.
class NewStudyCommandManager {
public:
    using StudyViewModel = Vantel::Controls::SwissEph::ViewModels::RecordGeneratorStudyViewModel;
    using ViewModelServices = Vantel::Controls::SwissEph::ViewModels::ViewModelServices;
    using EphemerisPresetManagerPtr =
        std::shared_ptr<Vantel::Controls::Contracts::Interfaces::IPresetManager<Vantel::AppServices::SwissEph::EphemerisPreset>>;
    using SelectableBodiesPresetManagerPtr = ViewModelServices::SelectableBodiesPresetManagerPtr;

    static constexpr const char* LoggerCategory = "Ulzo.ViewModels.CommandManagers.NewStudyCommandManager";

    // Failures are reported through the services' reporter.
    NewStudyCommandManager(WorkspaceViewModel& workspace,
                           std::shared_ptr<Vantel::AppServices::Core::IActivityReportingService> activityReportingService,
                           EphemerisPresetManagerPtr ephemerisPresetManager,
                           SelectableBodiesPresetManagerPtr selectableBodiesPresetManager,
                           std::shared_ptr<ViewModelServices> services, Vantel::Logging::Logger logger = {});

    void ExecuteNewStudyCmd(const Models::StudyTypeDescriptor& studyType);

    void AssignDefaultEphemerisPreset(StudyViewModel& study);
    void AssignDefaultSelectableBodiesPreset(StudyViewModel& study);
    void AddStudyToWorkspace(const std::shared_ptr<StudyViewModel>& study);

private:
    WorkspaceViewModel& workspace_;
    std::shared_ptr<Vantel::MessageDialogs::Services::Interfaces::IOperationFailureReporter> failureReporter_;
    std::shared_ptr<Vantel::AppServices::Core::IActivityReportingService> activityReportingService_;
    EphemerisPresetManagerPtr ephemerisPresetManager_;
    SelectableBodiesPresetManagerPtr selectableBodiesPresetManager_;
    std::shared_ptr<ViewModelServices> services_;
    Vantel::Logging::Logger logger_;
};

}  // namespace Ulzo::ViewModels::CommandManagers
