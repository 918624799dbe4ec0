#pragma once

#include <QObject>
#include <atomic>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "objectmodel/AsyncRelayCommand.h"
#include "objectmodel/RelayCommand.h"
#include "services/ActivityReportingService.h"
#include "study_viewmodels/DialogOwner.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"
#include "study_viewmodels/StudyViewModel.h"
#include "study_viewmodels/ViewModelServices.h"
#include "workspace_models/DefaultSettingsModel.h"
#include "workspace_models/StudyTypeDescriptor.h"
#include "workspace_models/Workspace.h"
#include "workspace_viewmodels/StudiesListModel.h"

namespace Ulzo::WorkspaceViewModels {

using StudyViewModelPtr = std::shared_ptr<Ulzo::StudyViewModels::StudyViewModel>;

}  // namespace Ulzo::WorkspaceViewModels

namespace Ulzo::WorkspaceViewModels {

class NewStudyCommandManager;

// One open workspace: its name, default settings and studies in list order,
// the selection, and the flags the main window shows. Tracks unsaved changes
// and running studies from the studies' own notifications, copies and
// deletes the selected study, and creates a study of a chosen kind. Lives on
// the UI thread.
class WorkspaceViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::string Name READ Name WRITE SetName NOTIFY NameChanged)
    Q_PROPERTY(bool IsDirty READ IsDirty WRITE SetIsDirty NOTIFY IsDirtyChanged)
    Q_PROPERTY(bool IsLocked READ IsLocked WRITE SetIsLocked NOTIFY IsLockedChanged)
    Q_PROPERTY(bool IsAnyStudyRunning READ IsAnyStudyRunning NOTIFY IsAnyStudyRunningChanged)
    Q_PROPERTY(bool IsSelectedStudyParametersDefined READ IsSelectedStudyParametersDefined NOTIFY
                   IsSelectedStudyParametersDefinedChanged)
    Q_PROPERTY(std::shared_ptr<Ulzo::StudyViewModels::StudyViewModel> SelectedStudyViewModel READ SelectedStudyViewModel
                   WRITE SetSelectedStudyViewModel NOTIFY SelectedStudyViewModelChanged)
    Q_PROPERTY(std::shared_ptr<Ulzo::WorkspaceModels::DefaultSettingsModel> DefaultSettingsModel READ
                   DefaultSettingsModel NOTIFY DefaultSettingsModelChanged)

public:
    using StudyViewModel = Ulzo::StudyViewModels::StudyViewModel;
    using StudyViewModelPtr = WorkspaceViewModels::StudyViewModelPtr;
    using StudyViewModelList = std::vector<StudyViewModelPtr>;
    using ViewModelServices = Ulzo::StudyViewModels::ViewModelServices;

    // The form a workspace file is read into: the workspace and the studies
    // are required (JsonException naming the missing one, the workspace
    // first), the settings may be missing until RepairDefaultSettings.
    WorkspaceViewModel(std::shared_ptr<Ulzo::WorkspaceModels::Workspace> workspace,
                       std::shared_ptr<WorkspaceModels::DefaultSettingsModel> defaultSettingsModel,
                       std::optional<StudyViewModelList> studyViewModels, std::shared_ptr<ViewModelServices> services);
    // A new workspace of that name with no studies.
    WorkspaceViewModel(const std::string& name,
                       std::shared_ptr<WorkspaceModels::DefaultSettingsModel> defaultSettingsModel,
                       std::shared_ptr<ViewModelServices> services);
    ~WorkspaceViewModel() override;

    const std::shared_ptr<Ulzo::WorkspaceModels::Workspace>& Workspace() const { return workspace_; }
    // The same list model for the workspace's whole life.
    StudiesListModel& StudyViewModels() const { return *studyViewModels_; }
    const std::shared_ptr<WorkspaceModels::DefaultSettingsModel>& DefaultSettingsModel() const {
        return defaultSettings_;
    }

    const std::string& Name() const { return workspace_->Name; }
    // Renaming is no unsaved change: saving renames the workspace after its file.
    void SetName(const std::string& value);

    const StudyViewModelPtr& SelectedStudyViewModel() const { return selected_; }
    void SetSelectedStudyViewModel(StudyViewModelPtr value);

    bool IsDirty() const { return isDirty_; }
    void SetIsDirty(bool value);
    // True while the workspace is opened or saved.
    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool value);

    bool IsAnyStudyRunning() const { return runningCount_.load() > 0; }
    bool IsSelectedStudyParametersDefined() const { return selected_ && selected_->IsParametersDefined(); }

    Ulzo::ObjectModel::AsyncRelayCommand& CopyStudyCmd() { return *copyStudyCmd_; }
    Ulzo::ObjectModel::AsyncRelayCommand& DeleteStudyCmd() { return *deleteStudyCmd_; }
    // Parameter: the kind of study to create.
    using NewStudyCommand = Ulzo::ObjectModel::RelayCommandOf<const WorkspaceModels::StudyTypeDescriptor*>;
    NewStudyCommand& NewStudyCmd() { return *newStudyCmd_; }

    // Does not count as an unsaved change; the default-settings editor marks
    // the workspace itself when it saves.
    void ReplaceDefaultSettings(std::shared_ptr<WorkspaceModels::DefaultSettingsModel> defaultSettingsModel);
    // A workspace without settings gets a copy of the application's; settings
    // without a location get a copy of its location, unannounced.
    void RepairDefaultSettings(const WorkspaceModels::DefaultSettingsModel& applicationDefaults);

    // After a successful save: every study and the workspace are clean.
    void ResetIsDirty();

    // Asks every running study to stop; each run ends on a later turn.
    void CancelRuns();

    // Drops the selection and every study, disposing each; a second call does nothing.
    void Dispose();

    const std::shared_ptr<ViewModelServices>& Services() const { return services_; }

    static constexpr const char* NotAWorkspace = "The file is not an Ulzo workspace: it holds no ";
    static constexpr const char* StudyRunningTitle = "Study Running";

signals:
    void NameChanged();
    void SelectedStudyViewModelChanged();
    void IsDirtyChanged();
    void IsLockedChanged();
    void IsAnyStudyRunningChanged();
    void IsSelectedStudyParametersDefinedChanged();
    void DefaultSettingsModelChanged();

private:
    WorkspaceViewModel(std::shared_ptr<Ulzo::WorkspaceModels::Workspace> workspace,
                       std::shared_ptr<WorkspaceModels::DefaultSettingsModel> defaultSettingsModel,
                       StudyViewModelList studyViewModels, std::shared_ptr<ViewModelServices> services, bool);
    void CreateStudyCommands();

    bool CanExecuteStudyCommand() const;
    void RefreshStudyCommands();
    void ExecuteCopyStudyCmd();
    void ExecuteDeleteStudyCmd(const std::function<void()>& done);
    void DeleteSelectedStudy();
    // A new study of the source's kind with its settings, grid layout and
    // name but none of its records, whose number must not matter: a copy
    // never stalls the window, whatever the source holds.
    std::shared_ptr<StudyViewModel> CopyWithoutRecords(const StudyViewModel& source);
    // Removes the generated records of one study.
    void ClearStudyResults(StudyViewModel& study);
    // The copy must not share its source's identity.
    void AssignNewId(StudyViewModel& copy);
    // A running study's records are being written on a worker: copying,
    // clearing or deleting them would pull them from under it. Says so and
    // returns true when the study runs.
    bool RefuseWhileRunning(const StudyViewModel& study, const std::string& action);
    void ReportFailure(std::exception_ptr error, const char* operation);

    // Each study's connections live on a scope of its own, dropped when the
    // study leaves the list.
    void Listen(const StudyViewModelPtr& study);
    void StopListening();
    void OnStudiesChanged();
    void OnRunningCountChanged(int delta);

    std::shared_ptr<Ulzo::WorkspaceModels::Workspace> workspace_;
    std::shared_ptr<WorkspaceModels::DefaultSettingsModel> defaultSettings_;
    std::unique_ptr<StudiesListModel> studyViewModels_;
    std::shared_ptr<ViewModelServices> services_;
    StudyViewModelPtr selected_;
    std::unique_ptr<QObject> selectedScope_;
    std::map<const StudyViewModel*, std::unique_ptr<QObject>> studyScopes_;
    bool isDirty_ = false;
    bool isLocked_ = false;
    std::atomic<int> runningCount_{0};
    bool disposed_ = false;
    std::unique_ptr<Ulzo::ObjectModel::AsyncRelayCommand> copyStudyCmd_;
    std::unique_ptr<Ulzo::ObjectModel::AsyncRelayCommand> deleteStudyCmd_;
    std::unique_ptr<NewStudyCommandManager> newStudyCommandManager_;
    std::unique_ptr<NewStudyCommand> newStudyCmd_;
};

}  // namespace Ulzo::WorkspaceViewModels
