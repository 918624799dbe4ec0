#pragma once

#include <memory>
#include <string>

#include "shell/viewmodels/WorkspaceViewModelBase.h"
#include "studies/viewmodels/ViewModelServices.h"
#include "objectmodel/RelayCommand.h"
#include "shell/models/DefaultSettingsModel.h"
#include "shell/models/StudyTypeDescriptor.h"

namespace Ulzo::ViewModels {

namespace CommandManagers {
class NewStudyCommandManager;
}

// The application's workspace: the base bound to its study kinds, plus the
// command that creates a study of a chosen kind.
class WorkspaceViewModel final : public Vantel::AppShell::ViewModels::WorkspaceViewModelBase<Models::DefaultSettingsModel> {
public:
    using ViewModelServices = Vantel::Controls::SwissEph::ViewModels::ViewModelServices;
    using StudyViewModelCollection = Vantel::AppShell::ViewModels::StudyViewModelCollection;

    // The form a workspace file is read into: the workspace and the studies
    // are required (JsonException naming the missing one, the workspace
    // first), the settings may be missing until RepairDefaultSettings.
    WorkspaceViewModel(std::shared_ptr<Vantel::AppShell::Models::Workspace> workspace,
                       std::shared_ptr<Models::DefaultSettingsModel> defaultSettingsModel,
                       std::shared_ptr<StudyViewModelCollection> studyViewModels,
                       std::shared_ptr<ViewModelServices> services);
    // A new workspace of that name with no studies.
    WorkspaceViewModel(const std::string& name, std::shared_ptr<Models::DefaultSettingsModel> defaultSettingsModel,
                       std::shared_ptr<ViewModelServices> services);
    ~WorkspaceViewModel() override;

    // Parameter: the kind of study to create.
    using NewStudyCommand = Vantel::ObjectModel::RelayCommandOf<const Models::StudyTypeDescriptor*>;
    NewStudyCommand& NewStudyCmd() { return *newStudyCmd_; }

    // A workspace without settings gets a copy of the application's; settings
    // without a location get a copy of its location, unannounced.
    void RepairDefaultSettings(const Models::DefaultSettingsModel& applicationDefaults);

    const std::shared_ptr<ViewModelServices>& Services() const { return services_; }

    static constexpr const char* NotAWorkspace = "The file is not an Ulzo workspace: it holds no ";

protected:
    std::shared_ptr<StudyViewModel> CopyWithoutRecords(const StudyViewModel& source) override;
    void ClearStudyResults(StudyViewModel& study) override;
    void RefreshStudyCommands() override;
    void AssignNewId(StudyViewModel& copy) override;

private:
    WorkspaceViewModel(std::shared_ptr<Vantel::AppShell::Models::Workspace> workspace,
                       std::shared_ptr<Models::DefaultSettingsModel> defaultSettingsModel,
                       std::shared_ptr<StudyViewModelCollection> studyViewModels,
                       std::shared_ptr<ViewModelServices> services, bool);
    void CreateNewStudyCommand();

    std::shared_ptr<ViewModelServices> services_;
    std::unique_ptr<CommandManagers::NewStudyCommandManager> newStudyCommandManager_;
    std::unique_ptr<NewStudyCommand> newStudyCmd_;
};

}  // namespace Ulzo::ViewModels
