/*
 * Drives the main window: it holds the current workspace and the commands that replace, open, save
 * or leave it. A step that would drop the workspace first passes PromptStep, which answers through
 * a callback because a question or a save may come in between. Opens and saves lock the workspace,
 * do their file work on the executor and finish on the UI thread, where they unlock, set the
 * status and call the continuation. Changes of the workspace arrive through one subscription and
 * make the commands read their rules again, so the lock itself disables the conflicting ones. A
 * command body has to call its done on whichever path it ends, since the command counts as running
 * until then.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <concepts>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "services/AppServices/ActivityReportingService.h"
#include "services/AppServices/BackgroundExecutor.h"
#include "services/AppServices/IDocumentHandlerService.h"
#include "services/AppServices/RecentFilesManager.h"
#include "services/AppServices/WhenReady.h"
#include "shell/app/ProductIdentity.h"
#include "shell/models/IWorkspaceRepository.h"
#include "shell/app/IShellWindowService.h"
#include "shell/app/ShellPlatform.h"
#include "dialogs/DialogServices/ICloseRequester.h"
#include "core/Exceptions.h"
#include "services/Infrastructure/IOException.h"
#include "services/Infrastructure/StartupDataGate.h"
#include "services/Infrastructure/ThemeSettingsService.h"
#include "services/Infrastructure/UpdateCheckService.h"
#include "objectmodel/AsyncRelayCommand.h"
#include "objectmodel/RelayCommand.h"
#include "library/EventSource.h"
#include "library/ObservableObject.h"
#include "core/Logging.h"
#include "failure_reporting/IOperationFailureReporter.h"
#include "failure_reporting/IShowMessageDialogService.h"
#include "failure_reporting/OperationFailureReporter.h"

namespace Vantel::AppShell::ViewModels {

// What the main view model uses of a workspace view model.
template <class W>
concept ShellWorkspace = requires(W& w, const W& cw, bool flag) {
    { cw.IsLocked() } -> std::convertible_to<bool>;
    // Lines without a result type only have to compile; what they return is not checked.
    w.SetIsLocked(flag);
    { cw.IsDirty() } -> std::convertible_to<bool>;
    { cw.IsAnyStudyRunning() } -> std::convertible_to<bool>;
    w.ResetIsDirty();
    w.Dispose();
    { cw.Workspace()->Name } -> std::convertible_to<std::string>;
    { cw.StudyViewModels().Empty() } -> std::convertible_to<bool>;
    // Nothing in a requires expression is run, so the index 0 asks only for matching types and
    // says nothing about the list having an entry.
    w.SetSelectedStudyViewModel(cw.StudyViewModels()[0]);
    w.SubscribePropertyChanged([](std::string_view) {});
};

// The main window's data context: the current workspace, the application's
// commands with their enabling rules, the theme and the update notice. All
// members are used on the UI thread. Opening and saving a workspace run on a
// worker of the background executor, so the window stays responsive; while
// they run the workspace is locked (the commands that would conflict are
// disabled) and IsBusy is set. Their outcome comes back as a continuation
// on the UI thread; the workspace commands count as running until then.
template <ShellWorkspace TWorkspace, class TSettings>
class MainViewModelBase : public Library::ObservableObject, public DialogServices::ICloseRequester {
public:
    using IShowMessageDialogService = MessageDialogs::Services::Interfaces::IShowMessageDialogService;
    using IOperationFailureReporter = MessageDialogs::Services::Interfaces::IOperationFailureReporter;
    using IShellWindowService = Services::Interfaces::IShellWindowService;
    using IWorkspaceRepository = Services::Interfaces::IWorkspaceRepository<TWorkspace>;
    using IRecentFilesManager = AppServices::Core::IRecentFilesManager;
    using IDocumentHandlerService = AppServices::Core::IDocumentHandlerService;
    using IActivityReportingService = AppServices::Core::IActivityReportingService;
    using IThemeSettingsService = Infrastructure::IThemeSettingsService;
    using IStartupDataGate = Infrastructure::IStartupDataGate;
    using AsyncCommand = ObjectModel::AsyncRelayCommand;
    using ImmediateCommand = ObjectModel::RelayCommand;
    using PathCommand = ObjectModel::AsyncRelayCommandOf<std::string>;
    using BackgroundExecutor = AppServices::Core::BackgroundExecutor;
    // Told on the UI thread whether the operation that asked may go on.
    using Proceed = std::function<void(bool proceed)>;
    using Done = std::function<void()>;

    static constexpr bool ShowWindowMenu = true;
    // These names are also the text that is saved and later compared by SetInitialTheme. With
    // another spelling here, a theme stored as "Dark" would be read back as Light.
    static constexpr std::string_view DarkTheme = "Dark";
    static constexpr std::string_view LightTheme = "Light";

    // The workspace is shared and can outlive this object, while its handler captures this object;
    // the subscription must therefore end here. The workspace itself is disposed in Dispose, not
    // here.
    ~MainViewModelBase() override {
        if (workspace_) workspace_->UnsubscribePropertyChanged(workspaceSubscription_);
    }

    const ProductIdentity& Identity() const { return productIdentity_; }
    const std::shared_ptr<TWorkspace>& WorkspaceViewModel() const { return workspace_; }
    // Replaces the current workspace and disposes the old one. The subscription id is overwritten
    // by the new subscription, so the old workspace has to be unsubscribed first, while the id
    // still belongs to it.
    void SetWorkspaceViewModel(std::shared_ptr<TWorkspace> value) {
        // Passing the current workspace again must not dispose it, as it stays in use.
        if (workspace_ && workspace_ != value) {
            workspace_->UnsubscribePropertyChanged(workspaceSubscription_);
            workspace_->Dispose();
        }
        // When the workspace is unchanged its subscription still stands, and a second one would
        // handle each change twice.
        if (!SetProperty(workspace_, std::move(value), "WorkspaceViewModel") || !workspace_) return;
        SubscribeToWorkspace();
        // The new workspace may differ from the old one in its lock or running studies without
        // raising a change of its own, so the commands are told here.
        RefreshWorkspaceSensitiveCommands();
    }

    IRecentFilesManager& RecentFilesManager() const { return *recentFilesManager_; }
    IActivityReportingService& ActivityReportingService() const { return *activityReportingService_; }

    const std::string& CurrentTheme() const { return currentTheme_; }
    bool IsDarkTheme() const { return currentTheme_ == DarkTheme; }
    // Acts only on a real change. With "Light" current, true makes the name "Dark", which is
    // stored, announced, applied through the platform if it has a hook for that, and then saved; a
    // second call with true does none of this.
    void SetIsDarkTheme(bool dark) {
        const std::string name(dark ? DarkTheme : LightTheme);
        if (!SetProperty(currentTheme_, name, "IsDarkTheme")) return;
        if (platform_.ApplyThemeVariant) platform_.ApplyThemeVariant(dark);
        // The theme service logs its own failures; nothing waits for the write.
        themeSettingsService_->SaveThemeAsync(name);
    }
    // The stored theme, already applied by start-up: only the flag follows.
    // Any name but "Dark" (also none, the empty text) means Light.
    void SetInitialTheme(const std::string& themeName) {
        // The comparison is exact, so "dark" in lower case also gives Light.
        const std::string name(themeName == DarkTheme ? DarkTheme : LightTheme);
        // The field starts as Light, so a stored Light theme announces nothing.
        if (name == currentTheme_) return;
        currentTheme_ = name;
        OnPropertyChanged("CurrentTheme");
        OnPropertyChanged("IsDarkTheme");
    }

    bool IsUpdateAvailable() const { return isUpdateAvailable_; }
    std::string UpdateMessage() const {
        return isUpdateAvailable_ ? "Version " + latestVersion_ + " is available" : std::string();
    }
    // A notice once shown stays: a later status that is current returns early and does not clear
    // it. The three fields are set before the notifications, so a listener that reads
    // UpdateMessage at once gets the whole text, such as "Version 2.1 is available" for the latest
    // version "2.1".
    void SetUpdateStatus(const Infrastructure::IUpdateCheckService& update) {
        if (update.IsCurrent()) return;
        isUpdateAvailable_ = true;
        latestVersion_ = update.LatestVersion();
        updatePageUrl_ = update.UpdatePageUrl();
        OnPropertyChanged("IsUpdateAvailable");
        OnPropertyChanged("UpdateMessage");
        // This command's rule depends on the update flag and not on the workspace, so
        // RefreshWorkspaceSensitiveCommands does not cover it.
        openUpdatePageCmd_->NotifyCanExecuteChanged();
    }

    // The repository keeps the file path, not the workspace. An empty path means there is no file
    // yet, and a save then has to ask for one.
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

    // Leaving is refused while a file is being opened or saved, through the lock, and while a
    // study runs.
    bool CanExecuteExitApplicationCmd() const { return IsIdleWorkspace(); }
    // Also run by the main window's closing handler once the rule allowed it.
    // CloseRequested follows, once any save the user asked for has succeeded.
    void ExecuteExitApplicationCmd() {
        // No command waits for this call, so there is nobody to tell when it ends.
        ExecuteExitApplicationCmd([] {});
    }

    // A workspace file that arrived from outside the menus. Refused, not
    // queued, while the application is busy.
    void OpenWorkspaceFileAsync(const std::string& filePath) {
        // Such a request can arrive while a modal dialog keeps the user from the menus, so the
        // command's rule alone is not enough and open dialogs are checked as well.
        if (CanExecuteOpenWorkspaceCmd() && !IsAnyDialogOpen()) {
            PromptStep(OpenQuestion, [this, filePath](bool proceed) {
                // The path did not come from the recent list, so a missing file is reported as an
                // error and no list entry is removed.
                if (proceed) OpenWorkspaceCoreAsync(filePath, false, [] {});
            });
            return;
        }
        // Only the last part of the path is shown: "/home/work/a.ulzo" appears as "a.ulzo".
        messageDialogService_->ShowInfoDialogAsync(
            "Workspace Not Opened",
            productIdentity_.Name() + " is busy, so " + std::filesystem::path(filePath).filename().string() +
                " was not opened. Finish what is in progress, then open the file again.",
            platform_.DialogOwner.MainWindow());
    }

    // A platform that supplies no check counts as having no dialog open.
    bool IsAnyDialogOpen() const { return platform_.IsAnyModalDialogOpen && platform_.IsAnyModalDialogOpen(); }

    // Covers the commands whose rules read the workspace's lock or its running studies. A new
    // command with such a rule has to be added here, or its button keeps an outdated state.
    void RefreshWorkspaceSensitiveCommands() {
        newWorkspaceCmd_->NotifyCanExecuteChanged();
        openWorkspaceCmd_->NotifyCanExecuteChanged();
        openRecentFileCmd_->NotifyCanExecuteChanged();
        saveWorkspaceCmd_->NotifyCanExecuteChanged();
        saveWorkspaceAsCmd_->NotifyCanExecuteChanged();
        openDefaultSettingsEditorCmd_->NotifyCanExecuteChanged();
        exitApplicationCmd_->NotifyCanExecuteChanged();
    }

    Library::SubscriptionId SubscribeCloseRequested(CloseRequestedHandler handler) override {
        return closeRequested_.Subscribe(std::move(handler));
    }
    void UnsubscribeCloseRequested(Library::SubscriptionId id) override { closeRequested_.Unsubscribe(id); }

    // An open or save still underway then ends without touching this object.
    void Dispose() {
        // Makes a second call harmless, so the workspace is not disposed twice from here.
        if (disposed_) return;
        // Destroying the context object drops the waiting continuations. This comes before the
        // workspace is disposed, because those continuations would use it.
        awaiting_.reset();
        if (workspace_) workspace_->Dispose();
        disposed_ = true;
    }

    static constexpr const char* NewQuestion = "Do you want to save your changes before creating a new workspace?";
    static constexpr const char* OpenQuestion = "Do you want to save your changes before opening another workspace?";
    static constexpr const char* ExitQuestion = "Would you like to save your changes before exiting?";

protected:
    // A missing required service throws an ArgumentException with the service's name before a
    // workspace is asked for. The failure reporter may be null and is then built from the dialog
    // service and the logger; the start-up gate may be null too.
    MainViewModelBase(ProductIdentity productIdentity, std::shared_ptr<IShowMessageDialogService> messageDialogService,
                      std::shared_ptr<IShellWindowService> windowService,
                      std::shared_ptr<IWorkspaceRepository> workspaceRepository,
                      std::shared_ptr<IRecentFilesManager> recentFilesManager,
                      std::shared_ptr<IDocumentHandlerService> documentHandlerService,
                      std::shared_ptr<IActivityReportingService> activityReportingService,
                      std::shared_ptr<IThemeSettingsService> themeSettingsService, Logging::Logger logger,
                      std::shared_ptr<IOperationFailureReporter> failureReporter,
                      std::shared_ptr<IStartupDataGate> startupDataGate, std::shared_ptr<BackgroundExecutor> executor,
                      ShellPlatform platform)
        : productIdentity_(std::move(productIdentity)),
          messageDialogService_(Require(std::move(messageDialogService), "showMessageDialogService")),
          windowService_(Require(std::move(windowService), "showWindowService")),
          workspaceRepository_(Require(std::move(workspaceRepository), "workspaceRepository")),
          recentFilesManager_(Require(std::move(recentFilesManager), "recentFilesManager")),
          documentHandlerService_(Require(std::move(documentHandlerService), "documentHandlerService")),
          activityReportingService_(Require(std::move(activityReportingService), "activityReportingServices")),
          themeSettingsService_(Require(std::move(themeSettingsService), "themeSettingsService")),
          logger_(std::move(logger)),
          failureReporter_(failureReporter
                               ? std::move(failureReporter)
                               : MessageDialogs::Services::OperationFailureReporter::CreateFrom(messageDialogService_, logger_)),
          startupDataGate_(std::move(startupDataGate)),
          executor_(Require(std::move(executor), "backgroundExecutor")),
          platform_(std::move(platform)) {
        workspace_ = workspaceRepository_->NewWorkspace();
        // The commands and their rules use workspace_ without checking it, so construction stops
        // here rather than at the first rule.
        if (!workspace_) throw InvalidOperationException("The workspace repository returned no new workspace.");
        // The handler uses the command objects, which BuildCommands creates next. The workspace
        // must not raise a change between these two calls.
        SubscribeToWorkspace();
        BuildCommands();
    }

    // Maps a changed property to the commands that depend on it. The dirty flag matters to Save
    // alone, whereas the lock and running studies affect the whole group. An override has to call
    // this one, or the commands no longer follow the workspace.
    virtual void OnWorkspacePropertyChanged(std::string_view name) {
        if (name == "IsDirty")
            saveWorkspaceCmd_->NotifyCanExecuteChanged();
        else if (name == "IsLocked" || name == "SelectedStudyViewModel" || name == "IsAnyStudyRunning")
            RefreshWorkspaceSensitiveCommands();
    }

    bool CanExecuteNewWorkspaceCmd() const { return IsIdleWorkspace(); }
    bool CanExecuteOpenWorkspaceCmd() const { return IsIdleWorkspace(); }
    // Save needs unsaved changes as well as an idle workspace. Save As asks only for the idle
    // workspace, so an unchanged one can still be written under another path.
    bool CanExecuteSaveWorkspaceCmd() const { return workspace_->IsDirty() && IsIdleWorkspace(); }
    // The default-settings editor shows the shared locations, which start-up
    // loads on a worker; like the locations editor it waits for that load.
    bool CanExecuteOpenDefaultSettingsEditorCmd() const { return !workspace_->IsLocked() && IsStartupDataSettled(); }
    // Does not read the workspace, so the locations can be edited while it is locked or a study
    // runs.
    bool CanExecuteOpenLocationsEditorCmd() const { return IsStartupDataSettled(); }

    // Each command body is told `done` once its work, wherever it ran, is over.
    void ExecuteNewWorkspaceCmd(Done done) {
        // For a workspace without changes the callback runs inside this call, otherwise after the
        // answer and any save. The failure is caught in the callback, so done is reached either
        // way.
        PromptStep(NewQuestion, [this, done](bool proceed) {
            if (proceed) {
                try {
                    // The new workspace is requested only now, because a save chosen in the
                    // question still works on the old one. If NewWorkspace throws,
                    // SetWorkspaceViewModel is not entered and the old workspace stays current.
                    SetWorkspaceViewModel(workspaceRepository_->NewWorkspace());
                    activityReportingService_->TransientMessage("Workspace Created");
                } catch (...) {
                    Report(std::current_exception(), "creating a new workspace");
                }
            }
            done();
        });
    }

    void ExecuteOpenWorkspaceCmd(Done done) {
        // The question comes before the file picker, so a user who cancels is not asked for a
        // file, and a wanted save is finished before another one is chosen.
        PromptStep(OpenQuestion, [this, done](bool proceed) {
            if (!proceed) return done();
            AppServices::Core::WhenReady(
                windowService_->ShowOpenFileDialogAsync("Open Workspace", productIdentity_.WorkspaceFileTypeName(),
                                                        {productIdentity_.WorkspaceFilePattern()}, {"public.json"},
                                                        {"application/json"}),
                awaiting_.get(), [this, done](const std::optional<std::string>& path) {
                    // No value and an empty text both mean that no file was chosen; the command
                    // still has to end.
                    if (!path || path->empty()) return done();
                    OpenWorkspaceCoreAsync(*path, false, done);
                });
        });
    }

    void ExecuteOpenRecentFileCmd(const std::string& filePath, Done done) {
        // With nothing to open, the user is not asked about unsaved changes either.
        if (filePath.empty()) return done();
        PromptStep(OpenQuestion, [this, filePath, done](bool proceed) {
            if (!proceed) return done();
            // The flag true lets a missing file be taken off the recent list instead of being
            // reported as an error.
            OpenWorkspaceCoreAsync(filePath, true, done);
        });
    }

    // A workspace with a file is written there without a dialog. The known path arrives as a
    // finished future, so both cases share this continuation.
    void ExecuteSaveWorkspaceCmd(Done done) {
        AppServices::Core::WhenReady(ResolveSaveFilePathAsync(), awaiting_.get(),
                                     [this, done](const std::optional<std::string>& path) {
                                         if (!path || path->empty()) return done();
                                         // The command ends the same way after success and
                                         // failure, because the save has already reported its own
                                         // error.
                                         SaveWorkspaceCoreAsync(*path, [done](bool) { done(); });
                                     });
    }

    void ExecuteSaveWorkspaceAsCmd(Done done) {
        // Goes to the picker directly, so the user chooses a path even when the workspace already
        // has a file.
        AppServices::Core::WhenReady(ShowSaveWorkspaceDialogAsync(), awaiting_.get(),
                                     [this, done](const std::optional<std::string>& path) {
                                         if (!path || path->empty()) return done();
                                         SaveWorkspaceCoreAsync(*path, [done](bool) { done(); });
                                     });
    }

    void ExecuteExitApplicationCmd(Done done) {
        PromptStep(ExitQuestion, [this, done](bool proceed) {
            // Raised only after the question allowed it: a cancelled question, a picker closed
            // without a path or a failed save arrives as false and the window stays open.
            if (proceed) closeRequested_.Raise();
            done();
        });
    }

    void ExecuteOpenDocumentationCmd() {
        try {
            // A failure to open the documentation is shown to the user here and does not leave the
            // command.
            documentHandlerService_->OpenDocumentation();
        } catch (...) {
            Report(std::current_exception(), "opening the documentation");
        }
    }

    void ExecuteOpenUpdatePageCmd() {
        if (updatePageUrl_.empty()) return;
        // The hook is optional; on a platform without one the command does nothing.
        if (platform_.OpenUrl) platform_.OpenUrl(updatePageUrl_);
    }

    // Yes saves (to the workspace's file, or through the save picker for a
    // workspace never saved) and goes on only once the save succeeded; No
    // goes on without saving; Cancel stops.
    void PromptToSaveChanges(const std::string& question, Proceed next) {
        using MessageDialogs::Services::MessageDialogResponse;
        AppServices::Core::WhenReady(messageDialogService_->ShowYesNoCancelDialogAsync(
                                         "Unsaved Changes", question, platform_.DialogOwner.MainWindow()),
                                     awaiting_.get(), [this, next](MessageDialogResponse answer) {
                                         if (answer == MessageDialogResponse::Cancel) return next(false);
                                         if (answer != MessageDialogResponse::Yes) return next(true);
                                         AppServices::Core::WhenReady(
                                             ResolveSaveFilePathAsync(), awaiting_.get(),
                                             [this, next](const std::optional<std::string>& path) {
                                                 // Yes followed by no path stops the whole operation,
                                                 // since going on would drop the changes the user
                                                 // wanted to keep.
                                                 if (!path || path->empty()) return next(false);
                                                 // The outcome goes straight to the asking operation:
                                                 // true after the file is written and committed,
                                                 // false after a failed save.
                                                 SaveWorkspaceCoreAsync(*path, next);
                                             });
                                     });
    }

    QFuture<std::optional<std::string>> ResolveSaveFilePathAsync() {
        const std::string& active = workspaceRepository_->ActiveFilePath();
        // The path is copied into the future, so a later change of the repository's active path
        // does not affect a save already started.
        if (!active.empty()) return QtFuture::makeReadyFuture(std::optional<std::string>(active));
        return ShowSaveWorkspaceDialogAsync();
    }

    QFuture<std::optional<std::string>> ShowSaveWorkspaceDialogAsync() {
        return windowService_->ShowSaveFileDialogAsync(
            "Save Workspace", workspace_->Workspace()->Name, productIdentity_.WorkspaceFileExtension(),
            productIdentity_.WorkspaceFileTypeName(), {productIdentity_.WorkspaceFilePattern()}, {"public.json"},
            {"application/json"});
    }

    // Reads the file into plain data on a worker; back on the UI thread its
    // view models are built and it becomes the current workspace. The current
    // workspace stays locked meanwhile.
    void OpenWorkspaceCoreAsync(const std::string& filePath, bool fromRecentFiles, Done done) {
        activityReportingService_->ActivityUnderway("Loading Workspace");
        // Taken before the work starts. The change disables the commands that need an idle
        // workspace, so a second open or save cannot be started from them meanwhile.
        workspace_->SetIsLocked(true);
        SetIsBusy(true);
        // The worker fills this object and finish reads it afterwards, so they do not use it at
        // the same time. Shared ownership keeps it alive for the worker even when this view model
        // has gone.
        auto opened = std::make_shared<Services::Interfaces::OpenedWorkspace<TWorkspace>>();
        const auto finish = [this, filePath, fromRecentFiles, opened, done](std::exception_ptr error) {
            SetIsBusy(false);
            // The repository may return a finished workspace or only a function that builds one.
            // Build runs here because view models belong to the UI thread, and a throw from it is
            // treated like a failed read.
            if (!error && !opened->Workspace && opened->Build) {
                try {
                    opened->Workspace = opened->Build();
                } catch (...) {
                    error = std::current_exception();
                }
            }
            if (error)
                FinishFailedOpen(error, filePath, fromRecentFiles);
            else
                FinishOpen(*opened, filePath);
            // Comes last, so the command counts as running until the workspace is switched or
            // unlocked again.
            done();
        };
        try {
            // The worker captures the repository, the path and the result but not this object, so
            // the read may go on after the view model is gone.
            executor_->Run([repository = workspaceRepository_, filePath,
                            opened] { *opened = repository->ReadWorkspace(filePath); },
                           awaiting_.get(), finish);
        } catch (...) {
            // If the work could not be started, the same ending runs here; otherwise the workspace
            // would stay locked and the command would never end.
            finish(std::current_exception());
        }
    }

    // Writes on a worker; the workspace stays locked, so its studies do not
    // change under the writer. `then` learns whether the file was saved.
    void SaveWorkspaceCoreAsync(const std::string& filePath, Proceed then) {
        activityReportingService_->ActivityUnderway("Saving Workspace");
        // The workspace saved is the one current now, whatever a dialog's
        // event loop does to the current one meanwhile.
        const std::shared_ptr<TWorkspace> workspace = workspace_;
        if (!workspace->IsLocked()) workspace->SetIsLocked(true);
        SetIsBusy(true);
        // Undoes the lock and the busy state. The dirty flag is left as it was, so the unsaved
        // changes can be saved again and are still asked about.
        const auto fail = [this, workspace, then](std::exception_ptr error) {
            SetIsBusy(false);
            if (workspace->IsLocked()) workspace->SetIsLocked(false);
            activityReportingService_->SetIdleState("Save Failed");
            Report(error, "saving the workspace");
            then(false);
        };
        try {
            // Prepared on the UI thread and split in two: Write does the file work on the worker,
            // and Commit follows on the UI thread only if Write succeeded.
            auto save = workspaceRepository_->PrepareSave(filePath, *workspace);
            executor_->Run(std::move(save.Write), awaiting_.get(),
                           [this, workspace, filePath, commit = std::move(save.Commit), then,
                            fail](std::exception_ptr error) {
                               if (error) return fail(error);
                               // Commit and the reset of the dirty flag wait for the written file.
                               // Done earlier, a failed write would leave changes that no longer
                               // count as unsaved.
                               commit();
                               workspace->ResetIsDirty();
                               // The path is captured by reference, which holds because the update
                               // function is called before TryUpdateRecentFilesAsync returns.
                               TryUpdateRecentFilesAsync([&](auto then) {
                                   recentFilesManager_->AddOrUpdateAsync(filePath, std::move(then));
                               });
                               SetIsBusy(false);
                               workspace->SetIsLocked(false);
                               activityReportingService_->SetIdleState("Save Complete");
                               // Comes last because the waiting operation may replace this
                               // workspace or raise CloseRequested; the lock, the busy state and
                               // the status are settled by then.
                               then(true);
                           });
        } catch (...) {
            fail(std::current_exception());
        }
    }

    // The list's file is written on a worker; a failure is reported when it
    // comes back, and the open or save it follows stays done.
    void TryUpdateRecentFilesAsync(
        const std::function<void(IRecentFilesManager::Completion)>& update) {
        // The pointer becomes null when awaiting_ is destroyed. It is tested before Report, so an
        // error that comes back after Dispose or destruction does not touch this object.
        const IRecentFilesManager::Completion report = [this, awaiting = QPointer<QObject>(awaiting_.get())](std::exception_ptr error) {
            if (error && awaiting) Report(error, "updating the recent files list");
        };
        try {
            update(report);
        } catch (...) {
            // An update that throws at once takes the same way as one that fails later on the
            // worker.
            report(std::current_exception());
        }
    }

private:
    // Used in the initializer list, so a missing service stops construction before the body runs.
    template <class T>
    static std::shared_ptr<T> Require(std::shared_ptr<T> value, const char* name) {
        if (!value) throw ArgumentException(name);
        return value;
    }

    // The second code covers a path in which a parent is not a folder: for "/a/b/c.ulzo" with
    // "/a/b" being a file, the workspace is just as absent.
    static bool IsMissingCode(const std::error_code& code) {
        return code == std::errc::no_such_file_or_directory || code == std::errc::not_a_directory;
    }

    // An exception_ptr reveals its type only when rethrown, so it must not be null.
    // FileNotFoundException is enough by its type, while the other two have to carry a matching
    // code. A refused permission therefore gives false, and the recent entry is kept.
    static bool IsMissingFile(const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const Infrastructure::FileNotFoundException&) {
            return true;
        } catch (const Infrastructure::IOException& e) {
            return IsMissingCode(e.code());
        } catch (const std::system_error& e) {
            return IsMissingCode(e.code());
        } catch (...) {
            return false;
        }
    }

    // The common rule of the workspace commands. The lock covers opens and saves, and the second
    // test covers running studies, which need not lock the workspace.
    bool IsIdleWorkspace() const { return !workspace_->IsLocked() && !workspace_->IsAnyStudyRunning(); }

    bool IsStartupDataSettled() const {
        // Without a gate there is no load to wait for.
        if (!startupDataGate_) return true;
        const auto whenOpen = startupDataGate_->WhenOpen();
        // Waiting for zero seconds only asks for the state and does not block the UI thread: a
        // load still running gives timeout and so false. Validity is tested first, because waiting
        // on a future without a state is undefined.
        return whenOpen.valid() && whenOpen.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    void SetIsBusy(bool value) { SetProperty(isBusy_, value, "IsBusy"); }

    // Asks only when there are unsaved changes.
    void PromptStep(const char* question, Proceed next) {
        // Calls next before returning, so code after a PromptStep call must not expect to run
        // ahead of the callback.
        if (!ShouldPromptToSaveChanges()) return next(true);
        PromptToSaveChanges(question, std::move(next));
    }

    void FinishFailedOpen(std::exception_ptr error, const std::string& filePath, bool fromRecentFiles) {
        // The previous workspace was never replaced, so unlocking it gives the user back what was
        // there before.
        workspace_->SetIsLocked(false);
        activityReportingService_->SetIdleState("Load Failed");
        // Only an entry of the recent list whose file is really missing is removed. Other failures
        // keep the entry, since the file may be readable later.
        if (fromRecentFiles && IsMissingFile(error)) {
            logger_.LogInformation("Recent workspace file no longer exists: {FilePath}", filePath);
            TryUpdateRecentFilesAsync(
                [&](auto then) { recentFilesManager_->RemoveAsync(filePath, std::move(then)); });
            messageDialogService_->ShowInfoDialogAsync(
                "Operation Cancelled",
                "The selected workspace no longer exists at that location. The file path will be removed from "
                "the list of recently opened workspaces.",
                platform_.DialogOwner.MainWindow());
            // The message above already told the user, so the error is not reported a second time.
            return;
        }
        Report(error, "opening the workspace");
    }

    void FinishOpen(const Services::Interfaces::OpenedWorkspace<TWorkspace>& opened, const std::string& filePath) {
        // Reached without an error when the read gave neither a workspace nor a way to build one.
        // The current workspace stays and is unlocked.
        if (!opened.Workspace) {
            workspace_->SetIsLocked(false);
            activityReportingService_->SetIdleState("Load Failed");
            return;
        }
        // The repository takes over the opened workspace before the switch, so listeners told of
        // the new workspace find the repository already updated.
        workspaceRepository_->AdoptWorkspace(opened);
        // This also disposes the previous workspace, which is still locked at that point; from
        // here on workspace_ is the opened one.
        SetWorkspaceViewModel(opened.Workspace);
        if (!workspace_->StudyViewModels().Empty())
            workspace_->SetSelectedStudyViewModel(workspace_->StudyViewModels()[0]);
        TryUpdateRecentFilesAsync(
            [&](auto then) { recentFilesManager_->AddOrUpdateAsync(filePath, std::move(then)); });
        // Applies to the opened workspace and comes after the first study is selected, so the user
        // gets it with a selection.
        workspace_->SetIsLocked(false);
        activityReportingService_->SetIdleState("Load Complete");
    }

    // The operation is a phrase such as "saving the workspace", and the report is shown over the
    // main window.
    void Report(std::exception_ptr error, const char* operation) {
        failureReporter_->ReportAsync(error, operation, platform_.DialogOwner.MainWindow());
    }

    // Overwrites the stored id, so an earlier subscription must have been removed before.
    void SubscribeToWorkspace() {
        workspaceSubscription_ =
            workspace_->SubscribePropertyChanged([this](std::string_view name) { OnWorkspacePropertyChanged(name); });
    }

    // Commands made through WithCompletion stay running until their body calls done, which can be
    // long after the body returned. The plain ones have no such callback and suit work that is
    // over when the call returns.
    void BuildCommands() {
        auto idle = [this] { return IsIdleWorkspace(); };
        newWorkspaceCmd_ =
            AsyncCommand::WithCompletion([this](Done done) { ExecuteNewWorkspaceCmd(std::move(done)); }, idle);
        openWorkspaceCmd_ =
            AsyncCommand::WithCompletion([this](Done done) { ExecuteOpenWorkspaceCmd(std::move(done)); }, idle);
        // The rule ignores the path, so an empty one passes it and is turned away in the body.
        openRecentFileCmd_ = PathCommand::WithCompletion(
            [this](const std::string& path, Done done) { ExecuteOpenRecentFileCmd(path, std::move(done)); },
            [this](const std::string&) { return IsIdleWorkspace(); });
        saveWorkspaceCmd_ =
            AsyncCommand::WithCompletion([this](Done done) { ExecuteSaveWorkspaceCmd(std::move(done)); },
                                         [this] { return CanExecuteSaveWorkspaceCmd(); });
        saveWorkspaceAsCmd_ =
            AsyncCommand::WithCompletion([this](Done done) { ExecuteSaveWorkspaceAsCmd(std::move(done)); }, idle);
        openDefaultSettingsEditorCmd_ =
            std::make_unique<ImmediateCommand>([this] { windowService_->ShowDefaultSettingsEditor(); },
                                               [this] { return CanExecuteOpenDefaultSettingsEditorCmd(); });
        openLocationsEditorCmd_ = std::make_unique<ImmediateCommand>(
            [this] { windowService_->ShowLocationsEditor(); }, [this] { return CanExecuteOpenLocationsEditorCmd(); });
        // Has no rule and so does not depend on the workspace or on start-up data.
        openAboutDialogCmd_ = std::make_unique<ImmediateCommand>([this] { windowService_->ShowAboutDialog(); });
        exitApplicationCmd_ =
            AsyncCommand::WithCompletion([this](Done done) { ExecuteExitApplicationCmd(std::move(done)); },
                                         [this] { return CanExecuteExitApplicationCmd(); });
        openDocumentationCmd_ = std::make_unique<AsyncCommand>([this] { ExecuteOpenDocumentationCmd(); });
        toggleThemeCmd_ = std::make_unique<ImmediateCommand>([this] { SetIsDarkTheme(!IsDarkTheme()); });
        openUpdatePageCmd_ = std::make_unique<ImmediateCommand>([this] { ExecuteOpenUpdatePageCmd(); },
                                                                [this] { return isUpdateAvailable_; });
    }

    ProductIdentity productIdentity_;
    std::shared_ptr<IShowMessageDialogService> messageDialogService_;
    std::shared_ptr<IShellWindowService> windowService_;
    std::shared_ptr<IWorkspaceRepository> workspaceRepository_;
    std::shared_ptr<IRecentFilesManager> recentFilesManager_;
    std::shared_ptr<IDocumentHandlerService> documentHandlerService_;
    std::shared_ptr<IActivityReportingService> activityReportingService_;
    std::shared_ptr<IThemeSettingsService> themeSettingsService_;
    Logging::Logger logger_;
    // Declared after the dialog service and the logger: members are initialized in declaration
    // order, and the fallback reporter is built from both.
    std::shared_ptr<IOperationFailureReporter> failureReporter_;
    std::shared_ptr<IStartupDataGate> startupDataGate_;
    std::shared_ptr<BackgroundExecutor> executor_;
    ShellPlatform platform_;
    // Shared with the completions of work on the executor, which find out
    // through it that this object has gone.
    // Awaits the opens and saves on the executor; gone with the view model or
    // at Dispose, it drops what ends after that.
    std::unique_ptr<QObject> awaiting_ = std::make_unique<QObject>();

    // Shared, because a save holds its own reference and can finish on that workspace even if
    // another has become current.
    std::shared_ptr<TWorkspace> workspace_;
    Library::SubscriptionId workspaceSubscription_ = 0;
    std::string currentTheme_{LightTheme};
    std::string latestVersion_;
    std::string updatePageUrl_;
    bool isUpdateAvailable_ = false;
    bool isBusy_ = false;
    bool disposed_ = false;
    Library::EventSource<> closeRequested_;

    // The commands capture this object. Declared last, they are destroyed first, while the
    // workspace and the services they use still exist.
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

}  // namespace Vantel::AppShell::ViewModels
