#pragma once

#include <QObject>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app_viewmodels/IShellWindowService.h"
#include "app_viewmodels/ProductIdentity.h"
#include "app_viewmodels/ShellPlatform.h"
#include "core/Logging.h"
#include "failure_reporting/IOperationFailureReporter.h"
#include "failure_reporting/IShowMessageDialogService.h"
#include "objectmodel/AsyncRelayCommand.h"
#include "objectmodel/RelayCommand.h"
#include "services/ActivityReportingService.h"
#include "services/BackgroundExecutor.h"
#include "services/IDocumentHandlerService.h"
#include "services/RecentFilesManager.h"
#include "services/StartupDataGate.h"
#include "services/ThemeSettingsService.h"
#include "services/UpdateCheckService.h"
#include "services/WhenReady.h"
#include "workspace_models/IWorkspaceRepository.h"
#include "workspace_viewmodels/WorkspaceViewModel.h"

namespace Ulzo::AppViewModels {

// The main window's view model: the current workspace, the application's
// commands with their enabling rules, the theme and the update notice. All
// members are used on the UI thread. Opening and saving a workspace run on a
// worker of the background executor, so the window stays responsive; while
// they run the workspace is locked (the commands that would conflict are
// disabled) and IsBusy is set. Their outcome comes back as a continuation
// on the UI thread; the workspace commands count as running until then.
class MainViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool IsDarkTheme READ IsDarkTheme WRITE SetIsDarkTheme NOTIFY IsDarkThemeChanged)
    Q_PROPERTY(std::string CurrentTheme READ CurrentTheme NOTIFY CurrentThemeChanged)
    Q_PROPERTY(bool IsUpdateAvailable READ IsUpdateAvailable NOTIFY IsUpdateAvailableChanged)
    Q_PROPERTY(std::string UpdateMessage READ UpdateMessage NOTIFY UpdateMessageChanged)
    Q_PROPERTY(bool IsBusy READ IsBusy NOTIFY IsBusyChanged)
    Q_PROPERTY(std::shared_ptr<Ulzo::WorkspaceViewModels::WorkspaceViewModel> WorkspaceViewModel READ WorkspaceViewModel
                   NOTIFY WorkspaceViewModelChanged)

public:
    using IShowMessageDialogService = Ulzo::FailureReporting::IShowMessageDialogService;
    using IOperationFailureReporter = Ulzo::FailureReporting::IOperationFailureReporter;
    using IShellWindowService = AppViewModels::IShellWindowService;
    using IWorkspaceRepository = Ulzo::WorkspaceModels::IWorkspaceRepository<WorkspaceViewModels::WorkspaceViewModel>;
    using IRecentFilesManager = Ulzo::Services::IRecentFilesManager;
    using IDocumentHandlerService = Ulzo::Services::IDocumentHandlerService;
    using IActivityReportingService = Ulzo::Services::IActivityReportingService;
    using IThemeSettingsService = Ulzo::Services::IThemeSettingsService;
    using IStartupDataGate = Ulzo::Services::IStartupDataGate;
    using AsyncCommand = Ulzo::ObjectModel::AsyncRelayCommand;
    using ImmediateCommand = Ulzo::ObjectModel::RelayCommand;
    using PathCommand = Ulzo::ObjectModel::AsyncRelayCommandOf<std::string>;
    using BackgroundExecutor = Ulzo::Services::BackgroundExecutor;
    // Told on the UI thread whether the operation that asked may go on.
    using Proceed = std::function<void(bool proceed)>;
    using Done = std::function<void()>;

    static constexpr const char* LoggerCategory = "Ulzo.ViewModels.MainViewModel";
    static constexpr bool ShowWindowMenu = true;
    static constexpr std::string_view DarkTheme = "Dark";
    static constexpr std::string_view LightTheme = "Light";
    static constexpr const char* NewQuestion = "Do you want to save your changes before creating a new workspace?";
    static constexpr const char* OpenQuestion = "Do you want to save your changes before opening another workspace?";
    static constexpr const char* ExitQuestion = "Would you like to save your changes before exiting?";

    MainViewModel(std::shared_ptr<IShowMessageDialogService> showMessageDialogService,
                  std::shared_ptr<IShellWindowService> showWindowService,
                  std::shared_ptr<IWorkspaceRepository> workspaceRepository,
                  std::shared_ptr<IRecentFilesManager> recentFilesManager,
                  std::shared_ptr<IDocumentHandlerService> documentHandlerService,
                  std::shared_ptr<IActivityReportingService> activityReportingServices,
                  std::shared_ptr<IThemeSettingsService> themeSettingsService, Ulzo::Core::Logger logger,
                  std::shared_ptr<IOperationFailureReporter> failureReporter,
                  std::shared_ptr<IStartupDataGate> startupDataGate, std::shared_ptr<BackgroundExecutor> executor,
                  ShellPlatform platform = {});
    ~MainViewModel() override;

    const ProductIdentity& Identity() const { return productIdentity_; }
    const std::shared_ptr<WorkspaceViewModels::WorkspaceViewModel>& WorkspaceViewModel() const { return workspace_; }
    void SetWorkspaceViewModel(std::shared_ptr<WorkspaceViewModels::WorkspaceViewModel> value);

    IRecentFilesManager& RecentFilesManager() const { return *recentFilesManager_; }
    IActivityReportingService& ActivityReportingService() const { return *activityReportingService_; }

    const std::string& CurrentTheme() const { return currentTheme_; }
    bool IsDarkTheme() const { return currentTheme_ == DarkTheme; }
    void SetIsDarkTheme(bool dark);
    // The stored theme, already applied by start-up: only the flag follows.
    // Any name but "Dark" (also none, the empty text) means Light.
    void SetInitialTheme(const std::string& themeName);

    bool IsUpdateAvailable() const { return isUpdateAvailable_; }
    std::string UpdateMessage() const;
    void SetUpdateStatus(const Ulzo::Services::IUpdateCheckService& update);

    bool IsWorkspaceBoundToFile() const { return !workspaceRepository_->ActiveFilePath().empty(); }
    // Unsaved studies are never dropped without asking, whether or not the
    // workspace was ever saved to a file.
    bool ShouldPromptToSaveChanges() const { return workspace_->IsDirty(); }
    // True while a workspace is opened or saved on a worker.
    bool IsBusy() const { return isBusy_; }

    AsyncCommand& NewWorkspaceCmd() const { return *newWorkspaceCmd_; }
    AsyncCommand& OpenWorkspaceCmd() const { return *openWorkspaceCmd_; }
    // Parameter: the path of the file to open.
    PathCommand& OpenRecentFileCmd() const { return *openRecentFileCmd_; }
    AsyncCommand& SaveWorkspaceCmd() const { return *saveWorkspaceCmd_; }
    AsyncCommand& SaveWorkspaceAsCmd() const { return *saveWorkspaceAsCmd_; }
    ImmediateCommand& OpenDefaultSettingsEditorCmd() const { return *openDefaultSettingsEditorCmd_; }
    ImmediateCommand& OpenLocationsEditorCmd() const { return *openLocationsEditorCmd_; }
    ImmediateCommand& OpenAboutDialogCmd() const { return *openAboutDialogCmd_; }
    AsyncCommand& ExitApplicationCmd() const { return *exitApplicationCmd_; }
    AsyncCommand& OpenDocumentationCmd() const { return *openDocumentationCmd_; }
    ImmediateCommand& ToggleThemeCmd() const { return *toggleThemeCmd_; }
    ImmediateCommand& OpenUpdatePageCmd() const { return *openUpdatePageCmd_; }

    bool CanExecuteExitApplicationCmd() const { return IsIdleWorkspace(); }
    // Also run by the main window's closing handler once the rule allowed it.
    // closeRequested follows, once any save the user asked for has succeeded.
    void ExecuteExitApplicationCmd();
    // The window's close button. An idle workspace exits as the exit command
    // does; with a study running the user is asked whether to cancel the
    // runs and exit, and on Yes the exit follows once the last run has
    // stopped. An open or save under way keeps the window.
    void RequestWindowClose();

    static constexpr const char* CloseWhileRunningTitle = "Confirmation Required";
    static constexpr const char* CloseWhileRunningQuestion = "A study is still running. Cancel it and exit?";

    // A workspace file that arrived from outside the menus. Refused, not
    // queued, while the application is busy.
    void OpenWorkspaceFile(const std::string& filePath);

    bool IsAnyDialogOpen() const { return platform_.IsAnyModalDialogOpen && platform_.IsAnyModalDialogOpen(); }

    void RefreshWorkspaceSensitiveCommands();

    // An open or save still underway then ends without touching this object.
    void Dispose();

signals:
    // The window may close now; it closes for good.
    void closeRequested();
    void WorkspaceViewModelChanged();
    void IsDarkThemeChanged();
    void CurrentThemeChanged();
    void IsUpdateAvailableChanged();
    void UpdateMessageChanged();
    void IsBusyChanged();

private:
    bool CanExecuteSaveWorkspaceCmd() const { return workspace_->IsDirty() && IsIdleWorkspace(); }
    // The default-settings editor shows the shared locations, which start-up
    // loads on a worker; like the locations editor it waits for that load.
    bool CanExecuteOpenDefaultSettingsEditorCmd() const { return !workspace_->IsLocked() && IsStartupDataSettled(); }
    bool CanExecuteOpenLocationsEditorCmd() const { return IsStartupDataSettled(); }
    bool IsIdleWorkspace() const { return !workspace_->IsLocked() && !workspace_->IsAnyStudyRunning(); }
    bool IsStartupDataSettled() const;

    // Each command body is told `done` once its work, wherever it ran, is over.
    void ExecuteNewWorkspaceCmd(Done done);
    void ExecuteOpenWorkspaceCmd(Done done);
    void ExecuteOpenRecentFileCmd(const std::string& filePath, Done done);
    void ExecuteSaveWorkspaceCmd(Done done);
    void ExecuteSaveWorkspaceAsCmd(Done done);
    void ExecuteExitApplicationCmd(Done done);
    void CancelRunsThenExit();
    void ExecuteOpenDocumentationCmd();
    void ExecuteOpenUpdatePageCmd();

    // Asks only when there are unsaved changes.
    void PromptStep(const char* question, Proceed next);
    // Yes saves (to the workspace's file, or through the save picker for a
    // workspace never saved) and goes on only once the save succeeded; No
    // goes on without saving; Cancel stops.
    void PromptToSaveChanges(const std::string& question, Proceed next);
    QFuture<std::optional<std::string>> ResolveSaveFilePathAsync();
    QFuture<std::optional<std::string>> ShowSaveWorkspaceDialogAsync();
    // Saves to the path the future names; no path (a cancelled picker) saves nothing.
    void SaveToPathWhenKnown(QFuture<std::optional<std::string>> path, Done done);
    // Reads the file into plain data on a worker; back on the UI thread its
    // view models are built and it becomes the current workspace. The current
    // workspace stays locked meanwhile.
    void OpenWorkspaceCore(const std::string& filePath, bool fromRecentFiles, Done done);
    // Writes on a worker; the workspace stays locked, so its studies do not
    // change under the writer. `then` learns whether the file was saved.
    void SaveWorkspaceCore(const std::string& filePath, Proceed then);
    // The list's file is written on a worker; a failure is reported when it
    // comes back, and the open or save it follows stays done.
    void TryUpdateRecentFiles(const std::function<void(IRecentFilesManager::Completion)>& update);
    void FinishFailedOpen(std::exception_ptr error, const std::string& filePath, bool fromRecentFiles);
    void FinishOpen(const Ulzo::WorkspaceModels::OpenedWorkspace<WorkspaceViewModels::WorkspaceViewModel>& opened,
                    const std::string& filePath);
    void Report(std::exception_ptr error, const char* operation);
    // Reports what goes wrong in a continuation of an open or save.
    Ulzo::Services::FailureHandler Reporting(const char* operation);

    void SetIsBusy(bool value);
    void ConnectToWorkspace();
    void BuildCommands();

    ProductIdentity productIdentity_;
    std::shared_ptr<IShowMessageDialogService> messageDialogService_;
    std::shared_ptr<IShellWindowService> windowService_;
    std::shared_ptr<IWorkspaceRepository> workspaceRepository_;
    std::shared_ptr<IRecentFilesManager> recentFilesManager_;
    std::shared_ptr<IDocumentHandlerService> documentHandlerService_;
    std::shared_ptr<IActivityReportingService> activityReportingService_;
    std::shared_ptr<IThemeSettingsService> themeSettingsService_;
    Ulzo::Core::Logger logger_;
    std::shared_ptr<IOperationFailureReporter> failureReporter_;
    std::shared_ptr<IStartupDataGate> startupDataGate_;
    std::shared_ptr<BackgroundExecutor> executor_;
    ShellPlatform platform_;
    // Awaits the opens and saves on the executor; gone with the view model or
    // at Dispose, it drops what ends after that.
    std::unique_ptr<QObject> awaiting_ = std::make_unique<QObject>();
    // The close-while-running question is open.
    bool closeQuestionOpen_ = false;

    std::shared_ptr<WorkspaceViewModels::WorkspaceViewModel> workspace_;
    std::string currentTheme_{LightTheme};
    std::string latestVersion_;
    std::string updatePageUrl_;
    bool isUpdateAvailable_ = false;
    bool isBusy_ = false;
    bool disposed_ = false;

    std::unique_ptr<AsyncCommand> newWorkspaceCmd_;
    std::unique_ptr<AsyncCommand> openWorkspaceCmd_;
    std::unique_ptr<PathCommand> openRecentFileCmd_;
    std::unique_ptr<AsyncCommand> saveWorkspaceCmd_;
    std::unique_ptr<AsyncCommand> saveWorkspaceAsCmd_;
    std::unique_ptr<ImmediateCommand> openDefaultSettingsEditorCmd_;
    std::unique_ptr<ImmediateCommand> openLocationsEditorCmd_;
    std::unique_ptr<ImmediateCommand> openAboutDialogCmd_;
    std::unique_ptr<AsyncCommand> exitApplicationCmd_;
    std::unique_ptr<AsyncCommand> openDocumentationCmd_;
    std::unique_ptr<ImmediateCommand> toggleThemeCmd_;
    std::unique_ptr<ImmediateCommand> openUpdatePageCmd_;
};

}  // namespace Ulzo::AppViewModels
