/*
 * Drives the shell around one current workspace: creating, opening, saving and replacing it,
 * switching the theme, announcing updates and closing the application. A command that would
 * discard the workspace first goes through PromptStep, and the rest of its work runs as a
 * continuation once the question is settled. Opening and saving lock the workspace, set the busy
 * flag, hand the file work to the executor and finish in a callback that undoes both. Waits are
 * tied to the awaiting_ object, which Dispose destroys first. Signals from the workspace make the
 * commands check again whether they can run.
 */
#include "app_viewmodels/MainViewModel.h"

#include <QPointer>
#include <filesystem>
#include <system_error>

#include "core/Exceptions.h"
#include "failure_reporting/OperationFailureReporter.h"
#include "objectmodel/PropertyChange.h"
#include "services/IOException.h"
#include "services/WhenReady.h"

namespace Ulzo::AppViewModels {

using Ulzo::ObjectModel::AssignProperty;
using OpenedWorkspace = Ulzo::WorkspaceModels::OpenedWorkspace<WorkspaceViewModels::WorkspaceViewModel>;

namespace {

// The picker, the read and the write report under these shared names, so a failure reads the same
// whichever step it came from.
constexpr const char* OpenOperation = "opening the workspace";
constexpr const char* SaveOperation = "saving the workspace";

// Takes and returns the pointer by value so that it can sit inside a member initialiser. A null
// dependency then stops construction with the parameter's name.
template <class T>
std::shared_ptr<T> Require(std::shared_ptr<T> value, const char* name) {
    if (!value) throw Ulzo::Core::ArgumentException(name);
    return value;
}

// A path also counts as missing when one of its parent folders is now a plain file: for
// /a/b/x.ulzo with /a/b a file, the system answers not_a_directory.
bool IsMissingCode(const std::error_code& code) {
    return code == std::errc::no_such_file_or_directory || code == std::errc::not_a_directory;
}

// Rethrows to get the exception's type back, so the pointer must not be null; the one caller
// passes an error it already has. Failures of other kinds, such as unreadable content, answer
// false and are reported as ordinary errors.
bool IsMissingFile(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Ulzo::Services::FileNotFoundException&) {
        return true;
    } catch (const Ulzo::Services::IOException& e) {
        return IsMissingCode(e.code());
    } catch (const std::system_error& e) {
        return IsMissingCode(e.code());
    } catch (...) {
        return false;
    }
}

}  // namespace

// The failure reporter and the startup gate may be null: a missing reporter is built here, a
// missing gate counts as open. The built reporter reads the members messageDialogService_ and
// logger_, since the parameters are already moved from, so both members must be declared before
// failureReporter_.
MainViewModel::MainViewModel(std::shared_ptr<IShowMessageDialogService> showMessageDialogService,
                             std::shared_ptr<IShellWindowService> showWindowService,
                             std::shared_ptr<IWorkspaceRepository> workspaceRepository,
                             std::shared_ptr<IRecentFilesManager> recentFilesManager,
                             std::shared_ptr<IDocumentHandlerService> documentHandlerService,
                             std::shared_ptr<IActivityReportingService> activityReportingServices,
                             std::shared_ptr<IThemeSettingsService> themeSettingsService, Ulzo::Core::Logger logger,
                             std::shared_ptr<IOperationFailureReporter> failureReporter,
                             std::shared_ptr<IStartupDataGate> startupDataGate,
                             std::shared_ptr<BackgroundExecutor> executor, ShellPlatform platform)
    : productIdentity_("Ulzo", ".ulzo"),
      messageDialogService_(Require(std::move(showMessageDialogService), "showMessageDialogService")),
      windowService_(Require(std::move(showWindowService), "showWindowService")),
      workspaceRepository_(Require(std::move(workspaceRepository), "workspaceRepository")),
      recentFilesManager_(Require(std::move(recentFilesManager), "recentFilesManager")),
      documentHandlerService_(Require(std::move(documentHandlerService), "documentHandlerService")),
      activityReportingService_(Require(std::move(activityReportingServices), "activityReportingServices")),
      themeSettingsService_(Require(std::move(themeSettingsService), "themeSettingsService")),
      logger_(std::move(logger)),
      failureReporter_(failureReporter ? std::move(failureReporter)
                                       : Ulzo::FailureReporting::OperationFailureReporter::CreateFrom(
                                             messageDialogService_, logger_)),
      startupDataGate_(std::move(startupDataGate)),
      executor_(Require(std::move(executor), "backgroundExecutor")),
      platform_(std::move(platform)) {
    // Later methods use workspace_ without a null check, so construction fails rather than start
    // without one. The slots connected next use the commands, so the workspace must not signal
    // before BuildCommands has run.
    workspace_ = workspaceRepository_->NewWorkspace();
    if (!workspace_) throw Ulzo::Core::InvalidOperationException("The workspace repository returned no new workspace.");
    ConnectToWorkspace();
    BuildCommands();
}

MainViewModel::~MainViewModel() = default;

// The old workspace is disconnected before it is disposed, so signals it raises while closing down
// no longer reach this object. Passing the current workspace again must not reach
// ConnectToWorkspace, or each slot would run twice per signal.
void MainViewModel::SetWorkspaceViewModel(std::shared_ptr<WorkspaceViewModels::WorkspaceViewModel> value) {
    if (workspace_ && workspace_ != value) {
        disconnect(workspace_.get(), nullptr, this, nullptr);
        workspace_->Dispose();
    }
    // A null workspace is still announced, but there is nothing to connect to and the commands are
    // not refreshed.
    if (!AssignProperty(this, workspace_, std::move(value), &MainViewModel::WorkspaceViewModelChanged) || !workspace_)
        return;
    ConnectToWorkspace();
    RefreshWorkspaceSensitiveCommands();
}

// The path for a user's choice: it applies the variant through the platform and saves the name. An
// unchanged theme does neither.
void MainViewModel::SetIsDarkTheme(bool dark) {
    const std::string name(dark ? DarkTheme : LightTheme);
    if (!AssignProperty(this, currentTheme_, name, &MainViewModel::IsDarkThemeChanged)) return;
    if (platform_.ApplyThemeVariant) platform_.ApplyThemeVariant(dark);
    // The theme service logs its own failures; nothing waits for the write.
    themeSettingsService_->SaveTheme(name);
}

// Takes a theme name from outside without applying it to the platform or saving it back. A name
// other than DarkTheme, an empty one included, becomes the light theme.
void MainViewModel::SetInitialTheme(const std::string& themeName) {
    const std::string name(themeName == DarkTheme ? DarkTheme : LightTheme);
    if (name == currentTheme_) return;
    currentTheme_ = name;
    emit CurrentThemeChanged();
    emit IsDarkThemeChanged();
}

// With latestVersion_ at "2.1" this gives "Version 2.1 is available"; before an update is known it
// is empty.
std::string MainViewModel::UpdateMessage() const {
    return isUpdateAvailable_ ? "Version " + latestVersion_ + " is available" : std::string();
}

// Only ever turns the notice on: a status that is current leaves an earlier notice standing. The
// fields are set before the signals because listeners read them back through UpdateMessage.
void MainViewModel::SetUpdateStatus(const Ulzo::Services::IUpdateCheckService& update) {
    if (update.IsCurrent()) return;
    isUpdateAvailable_ = true;
    latestVersion_ = update.LatestVersion();
    updatePageUrl_ = update.UpdatePageUrl();
    emit IsUpdateAvailableChanged();
    emit UpdateMessageChanged();
    openUpdatePageCmd_->NotifyCanExecuteChanged();
}

void MainViewModel::ExecuteExitApplicationCmd() {
    ExecuteExitApplicationCmd([] {});
}

// Closing has three outcomes. If exit is possible, the normal exit runs with its unsaved-changes
// question; if running studies are in the way, the user is asked whether to cancel them; if the
// workspace is locked or that question is already open, the request is dropped.
void MainViewModel::RequestWindowClose() {
    if (CanExecuteExitApplicationCmd()) return ExecuteExitApplicationCmd();
    if (workspace_->IsLocked() || !workspace_->IsAnyStudyRunning() || closeQuestionOpen_) return;
    // Keeps repeated clicks on the close button from stacking up the same question.
    closeQuestionOpen_ = true;
    using Ulzo::FailureReporting::MessageDialogResponse;
    Ulzo::Services::WhenReady(
        messageDialogService_->ShowYesNoDialogAsync(CloseWhileRunningTitle, CloseWhileRunningQuestion,
                                                    platform_.DialogOwner.MainWindow()),
        awaiting_.get(), [this](MessageDialogResponse answer) {
            closeQuestionOpen_ = false;
            if (answer == MessageDialogResponse::Yes) CancelRunsThenExit();
        });
}

// A cancelled run stops on a later turn, once its workers have noticed. The
// exit, with its question about unsaved changes, follows on the turn after
// the last one stopped, once that run has settled what it changed.
void MainViewModel::CancelRunsThenExit() {
    // The slot has to disconnect itself, yet the connection exists only after the slot is made, so
    // both share a holder that is filled in afterwards. The captured workspace stays the one whose
    // runs were cancelled, even if another becomes current.
    auto workspace = workspace_;
    auto connection = std::make_shared<QMetaObject::Connection>();
    auto exitOnceStopped = [this, workspace, connection] {
        // Once: a run may stop while the runs are told to.
        if (workspace->IsAnyStudyRunning() || !disconnect(*connection)) return;
        // Queued, so the code that raised the signal returns before the exit begins. If awaiting_
        // is destroyed first, Qt drops the call.
        QMetaObject::invokeMethod(
            awaiting_.get(),
            [this, workspace] {
                // By this turn the workspace may have been replaced or become busy again; the exit
                // is then given up and the user has to ask anew.
                if (workspace == workspace_ && CanExecuteExitApplicationCmd()) ExecuteExitApplicationCmd();
            },
            Qt::QueuedConnection);
    };
    *connection = connect(workspace.get(), &WorkspaceViewModels::WorkspaceViewModel::IsAnyStudyRunningChanged,
                          awaiting_.get(), exitOnceStopped);
    // The connection is made before this call so that a run stopping at once is not missed.
    workspace->CancelRuns();
    // Covers the case where nothing was running any more, so no signal would come. If a signal
    // during CancelRuns already led to the exit, disconnect answers false here and no second exit
    // is queued.
    exitOnceStopped();
}

// Opens a path given from outside, without a picker. It is not treated as a recent file, so a
// missing one is reported as an ordinary failure and the recent list stays as it is.
void MainViewModel::OpenWorkspaceFile(const std::string& filePath) {
    if (IsIdleWorkspace() && !IsAnyDialogOpen()) {
        PromptStep(OpenQuestion, [this, filePath](bool proceed) {
            if (proceed) OpenWorkspaceCore(filePath, false, [] {});
        });
        return;
    }
    // Only the file name is shown: for /home/me/a.ulzo the text begins "Ulzo is busy, so a.ulzo
    // was not opened."
    messageDialogService_->ShowInfoDialogAsync(
        "Workspace Not Opened",
        productIdentity_.Name() + " is busy, so " + std::filesystem::path(filePath).filename().string() +
            " was not opened. Finish what is in progress, then open the file again.",
        platform_.DialogOwner.MainWindow());
}

// A command whose condition reads the workspace's state belongs in this list; otherwise its button
// keeps showing an outdated state. The commands must exist by the time this runs.
void MainViewModel::RefreshWorkspaceSensitiveCommands() {
    newWorkspaceCmd_->NotifyCanExecuteChanged();
    openWorkspaceCmd_->NotifyCanExecuteChanged();
    openRecentFileCmd_->NotifyCanExecuteChanged();
    saveWorkspaceCmd_->NotifyCanExecuteChanged();
    saveWorkspaceAsCmd_->NotifyCanExecuteChanged();
    openDefaultSettingsEditorCmd_->NotifyCanExecuteChanged();
    exitApplicationCmd_->NotifyCanExecuteChanged();
}

// awaiting_ goes first, before the workspace is taken down: the queued exit and the connection
// that waits for runs to stop end with it, and late errors from the recent files list find their
// QPointer null. A second call does nothing.
void MainViewModel::Dispose() {
    if (disposed_) return;
    awaiting_.reset();
    if (workspace_) workspace_->Dispose();
    disposed_ = true;
}

// Polls with a zero wait, so the interface never blocks here. No gate means settled; a gate with
// an invalid future, or one not yet ready, means not settled.
bool MainViewModel::IsStartupDataSettled() const {
    if (!startupDataGate_) return true;
    const auto whenOpen = startupDataGate_->WhenOpen();
    return whenOpen.valid() && whenOpen.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Once the question is answered, done runs whether the user refused, the new workspace was made or
// making it failed. A failure to create one leaves the current workspace in place.
void MainViewModel::ExecuteNewWorkspaceCmd(Done done) {
    PromptStep(NewQuestion, [this, done](bool proceed) {
        if (proceed) {
            try {
                SetWorkspaceViewModel(workspaceRepository_->NewWorkspace());
                activityReportingService_->TransientMessage("Workspace Created");
            } catch (...) {
                Report(std::current_exception(), "creating a new workspace");
            }
        }
        done();
    });
}

// The question about unsaved changes comes before the picker, so the user picks a file only after
// deciding what happens to the current work.
void MainViewModel::ExecuteOpenWorkspaceCmd(Done done) {
    PromptStep(OpenQuestion, [this, done](bool proceed) {
        if (!proceed) return done();
        Ulzo::Services::WhenReady(
            windowService_->ShowOpenFileDialogAsync("Open Workspace", productIdentity_.WorkspaceFileTypeName(),
                                                    {productIdentity_.WorkspaceFilePattern()}, {"public.json"},
                                                    {"application/json"}),
            awaiting_.get(),
            [this, done](const std::optional<std::string>& path) {
                // A cancelled picker ends the command before the workspace is locked.
                if (!path || path->empty()) return done();
                OpenWorkspaceCore(*path, false, done);
            },
            Reporting(OpenOperation));
    });
}

// The true passed on marks the path as coming from the recent list, which lets a missing file be
// dropped from that list.
void MainViewModel::ExecuteOpenRecentFileCmd(const std::string& filePath, Done done) {
    if (filePath.empty()) return done();
    PromptStep(OpenQuestion, [this, filePath, done](bool proceed) {
        if (!proceed) return done();
        OpenWorkspaceCore(filePath, true, done);
    });
}

// Writes to the active file when there is one and shows the picker otherwise.
void MainViewModel::ExecuteSaveWorkspaceCmd(Done done) { SaveToPathWhenKnown(ResolveSaveFilePathAsync(), done); }

// Shows the picker even when the workspace already has a file.
void MainViewModel::ExecuteSaveWorkspaceAsCmd(Done done) { SaveToPathWhenKnown(ShowSaveWorkspaceDialogAsync(), done); }

void MainViewModel::SaveToPathWhenKnown(QFuture<std::optional<std::string>> path, Done done) {
    Ulzo::Services::WhenReady(
        std::move(path), awaiting_.get(),
        [this, done](const std::optional<std::string>& chosen) {
            if (!chosen || chosen->empty()) return done();
            // The result is dropped because SaveWorkspaceCore has already reported a failure; the
            // command ends either way.
            SaveWorkspaceCore(*chosen, [done](bool) { done(); });
        },
        Reporting(SaveOperation));
}

// Nothing is closed here: closeRequested only asks its listeners to do so.
void MainViewModel::ExecuteExitApplicationCmd(Done done) {
    PromptStep(ExitQuestion, [this, done](bool proceed) {
        if (proceed) emit closeRequested();
        done();
    });
}

void MainViewModel::ExecuteOpenDocumentationCmd() {
    if (!documentHandlerService_->HasDocumentation()) {
        messageDialogService_->ShowInfoDialogAsync("Documentation", "No documentation is available for this version.",
                                                   platform_.DialogOwner.MainWindow());
        return;
    }
    try {
        documentHandlerService_->OpenDocumentation();
    } catch (...) {
        Report(std::current_exception(), "opening the documentation");
    }
}

void MainViewModel::ExecuteOpenUpdatePageCmd() {
    if (updatePageUrl_.empty()) return;
    if (platform_.OpenUrl) platform_.OpenUrl(updatePageUrl_);
}

// With nothing to save, next(true) runs before this method returns; otherwise it runs after the
// dialog is answered. Callers therefore put what depends on the answer inside next, not after the
// call.
void MainViewModel::PromptStep(const char* question, Proceed next) {
    if (!ShouldPromptToSaveChanges()) return next(true);
    PromptToSaveChanges(question, std::move(next));
}

// Turns the answer into a go-ahead: Cancel gives false, No gives true and the changes are
// discarded, and Yes gives whatever the save returns.
void MainViewModel::PromptToSaveChanges(const std::string& question, Proceed next) {
    using Ulzo::FailureReporting::MessageDialogResponse;
    using Ulzo::Services::WhenReady;
    WhenReady(
        messageDialogService_->ShowYesNoCancelDialogAsync("Unsaved Changes", question,
                                                          platform_.DialogOwner.MainWindow()),
        awaiting_.get(),
        [this, next](MessageDialogResponse answer) {
            if (answer == MessageDialogResponse::Cancel) return next(false);
            if (answer != MessageDialogResponse::Yes) return next(true);
            WhenReady(
                ResolveSaveFilePathAsync(), awaiting_.get(),
                [this, next](const std::optional<std::string>& path) {
                    // Backing out of the picker after choosing Yes stops the whole operation,
                    // because going on would lose the changes the user wanted kept.
                    if (!path || path->empty()) return next(false);
                    // A failed save hands false to next, so the exit, new or open that asked does
                    // not go ahead.
                    SaveWorkspaceCore(*path, next);
                },
                Reporting(SaveOperation));
        },
        Reporting(SaveOperation));
}

// An already known path comes back as a finished future, so callers handle it just like a picker's
// answer. The path is copied, not referred to.
QFuture<std::optional<std::string>> MainViewModel::ResolveSaveFilePathAsync() {
    const std::string& active = workspaceRepository_->ActiveFilePath();
    if (!active.empty()) return QtFuture::makeReadyFuture(std::optional<std::string>(active));
    return ShowSaveWorkspaceDialogAsync();
}

// The workspace's own name is the suggested file name. The type identifier and the MIME type both
// present the file as JSON to pickers that filter that way.
QFuture<std::optional<std::string>> MainViewModel::ShowSaveWorkspaceDialogAsync() {
    return windowService_->ShowSaveFileDialogAsync(
        "Save Workspace", workspace_->Workspace()->Name, productIdentity_.WorkspaceFileExtension(),
        productIdentity_.WorkspaceFileTypeName(), {productIdentity_.WorkspaceFilePattern()}, {"public.json"},
        {"application/json"});
}

// Callers come through PromptStep, so unsaved changes are already settled. The current workspace
// stays in place, locked, until the new one has been read and built.
void MainViewModel::OpenWorkspaceCore(const std::string& filePath, bool fromRecentFiles, Done done) {
    activityReportingService_->ActivityUnderway("Loading Workspace");
    workspace_->SetIsLocked(true);
    SetIsBusy(true);
    // The worker fills this and finish reads it afterwards; shared ownership keeps it alive for
    // whichever of them lasts longer.
    auto opened = std::make_shared<OpenedWorkspace>();
    const auto finish = [this, filePath, fromRecentFiles, opened, done](std::exception_ptr error) {
        SetIsBusy(false);
        // A read may deliver a Build function instead of a finished workspace. It is run here, in
        // the completion, not in the worker's read, and an exception from it makes the open fail.
        if (!error && !opened->Workspace && opened->Build) {
            try {
                opened->Workspace = opened->Build();
            } catch (...) {
                error = std::current_exception();
            }
        }
        if (!error) {
            try {
                FinishOpen(*opened, filePath);
            } catch (...) {
                error = std::current_exception();
            }
        }
        // Also reached when FinishOpen throws, so errors from reading, building and taking over
        // end in the same place.
        if (error) FinishFailedOpen(error, filePath, fromRecentFiles);
        done();
    };
    try {
        // The worker captures the repository and not this object, so the read does not depend on
        // the view model staying alive.
        executor_->Run(
            [repository = workspaceRepository_, filePath, opened] { *opened = repository->ReadWorkspace(filePath); },
            awaiting_.get(), finish);
    } catch (...) {
        // If the executor refuses the work, finish is called directly; otherwise the workspace
        // would stay locked and the busy flag set.
        finish(std::current_exception());
    }
}

// Saving has three steps: PrepareSave runs here with access to the live workspace, Write runs on
// the executor, and Commit runs in the completion. The continuation gets true only after the
// commit has succeeded.
void MainViewModel::SaveWorkspaceCore(const std::string& filePath, Proceed then) {
    activityReportingService_->ActivityUnderway("Saving Workspace");
    // The workspace saved is the one current now, whatever a dialog's
    // event loop does to the current one meanwhile.
    const std::shared_ptr<WorkspaceViewModels::WorkspaceViewModel> workspace = workspace_;
    if (!workspace->IsLocked()) workspace->SetIsLocked(true);
    SetIsBusy(true);
    // Lock and busy flag are cleared before the continuation runs, so what follows finds the
    // workspace usable again. The dirty flag is not touched.
    const auto fail = [this, workspace, then](std::exception_ptr error) {
        SetIsBusy(false);
        if (workspace->IsLocked()) workspace->SetIsLocked(false);
        activityReportingService_->SetIdleState("Save Failed");
        Report(error, SaveOperation);
        then(false);
    };
    try {
        auto save = workspaceRepository_->PrepareSave(filePath, *workspace);
        executor_->Run(
            std::move(save.Write), awaiting_.get(),
            [this, workspace, filePath, commit = std::move(save.Commit), then, fail](std::exception_ptr error) {
                if (!error) {
                    try {
                        // The order matters: if the commit throws, the workspace remains dirty and
                        // the user is still asked about the changes later.
                        commit();
                        workspace->ResetIsDirty();
                    } catch (...) {
                        error = std::current_exception();
                    }
                }
                if (error) return fail(error);
                // The file is already written, so trouble with the recent list is reported
                // separately and does not turn the save into a failure.
                TryUpdateRecentFiles([&](auto then) { recentFilesManager_->AddOrUpdate(filePath, std::move(then)); });
                SetIsBusy(false);
                workspace->SetIsLocked(false);
                activityReportingService_->SetIdleState("Save Complete");
                then(true);
            });
    } catch (...) {
        fail(std::current_exception());
    }
}

// Errors thrown at once and errors delivered later reach the same report. The completion may
// arrive after Dispose, so it checks the QPointer before using this object.
void MainViewModel::TryUpdateRecentFiles(const std::function<void(IRecentFilesManager::Completion)>& update) {
    const IRecentFilesManager::Completion report =
        [this, awaiting = QPointer<QObject>(awaiting_.get())](std::exception_ptr error) {
            if (error && awaiting) Report(error, "updating the recent files list");
        };
    try {
        update(report);
    } catch (...) {
        report(std::current_exception());
    }
}

void MainViewModel::SetIsBusy(bool value) { AssignProperty(this, isBusy_, value, &MainViewModel::IsBusyChanged); }

void MainViewModel::FinishFailedOpen(std::exception_ptr error, const std::string& filePath, bool fromRecentFiles) {
    // The open may have failed half way through taking the new workspace;
    // whichever is current now is handed back.
    if (workspace_->IsLocked()) workspace_->SetIsLocked(false);
    activityReportingService_->SetIdleState("Load Failed");
    // Only a path from the recent list gets this milder treatment: it is logged, removed from the
    // list and explained in a plain message instead of a failure report.
    if (fromRecentFiles && IsMissingFile(error)) {
        logger_.LogInformation("Recent workspace file no longer exists: {FilePath}", filePath);
        TryUpdateRecentFiles([&](auto then) { recentFilesManager_->Remove(filePath, std::move(then)); });
        messageDialogService_->ShowInfoDialogAsync(
            "Operation Cancelled",
            "The selected workspace no longer exists at that location. The file path will be removed from "
            "the list of recently opened workspaces.",
            platform_.DialogOwner.MainWindow());
        return;
    }
    Report(error, OpenOperation);
}

void MainViewModel::FinishOpen(const OpenedWorkspace& opened, const std::string& filePath) {
    // No error and still no workspace: the open counts as failed, but without a failure report,
    // and the current workspace is unlocked for further use.
    if (!opened.Workspace) {
        workspace_->SetIsLocked(false);
        activityReportingService_->SetIdleState("Load Failed");
        return;
    }
    // Adoption precedes the swap, so if it throws, the current workspace is still in place for
    // FinishFailedOpen to unlock.
    workspaceRepository_->AdoptWorkspace(opened);
    SetWorkspaceViewModel(opened.Workspace);
    // From here on workspace_ is the opened one. Its first study is selected when it has any; an
    // empty workspace keeps its selection.
    if (!workspace_->StudyViewModels().Empty()) workspace_->SetSelectedStudyViewModel(workspace_->StudyViewModels()[0]);
    TryUpdateRecentFiles([&](auto then) { recentFilesManager_->AddOrUpdate(filePath, std::move(then)); });
    workspace_->SetIsLocked(false);
    activityReportingService_->SetIdleState("Load Complete");
}

// The result is not waited for, so callers carry on while the failure is being shown.
void MainViewModel::Report(std::exception_ptr error, const char* operation) {
    failureReporter_->ReportAsync(error, operation, platform_.DialogOwner.MainWindow());
}

// Fits Report to the handler a wait expects. Only the pointer to the text is kept, so the
// operation must be a string that outlives the wait, as the constants above do.
Ulzo::Services::FailureHandler MainViewModel::Reporting(const char* operation) {
    return [this, operation](std::exception_ptr error) { Report(error, operation); };
}

// The workspace's connections end when it is replaced (SetWorkspaceViewModel
// drops them) or when either side is gone.
void MainViewModel::ConnectToWorkspace() {
    // Becoming dirty or clean refreshes only the save command; a change of lock, selection or
    // running studies refreshes the whole workspace-sensitive group.
    auto* workspace = workspace_.get();
    connect(workspace, &WorkspaceViewModels::WorkspaceViewModel::IsDirtyChanged, this,
            [this] { saveWorkspaceCmd_->NotifyCanExecuteChanged(); });
    for (auto changed : {&WorkspaceViewModels::WorkspaceViewModel::IsLockedChanged,
                         &WorkspaceViewModels::WorkspaceViewModel::SelectedStudyViewModelChanged,
                         &WorkspaceViewModels::WorkspaceViewModel::IsAnyStudyRunningChanged})
        connect(workspace, changed, this, &MainViewModel::RefreshWorkspaceSensitiveCommands);
}

// Commands made with WithCompletion receive a done callback, because their work may go on after
// the call returns, through dialogs and the executor. The others finish what they do within the
// call.
void MainViewModel::BuildCommands() {
    auto idle = [this] { return IsIdleWorkspace(); };
    newWorkspaceCmd_ =
        AsyncCommand::WithCompletion([this](Done done) { ExecuteNewWorkspaceCmd(std::move(done)); }, idle);
    openWorkspaceCmd_ =
        AsyncCommand::WithCompletion([this](Done done) { ExecuteOpenWorkspaceCmd(std::move(done)); }, idle);
    openRecentFileCmd_ = PathCommand::WithCompletion(
        [this](const std::string& path, Done done) { ExecuteOpenRecentFileCmd(path, std::move(done)); },
        [this](const std::string&) { return IsIdleWorkspace(); });
    saveWorkspaceCmd_ = AsyncCommand::WithCompletion([this](Done done) { ExecuteSaveWorkspaceCmd(std::move(done)); },
                                                     [this] { return CanExecuteSaveWorkspaceCmd(); });
    saveWorkspaceAsCmd_ =
        AsyncCommand::WithCompletion([this](Done done) { ExecuteSaveWorkspaceAsCmd(std::move(done)); }, idle);
    openDefaultSettingsEditorCmd_ =
        std::make_unique<ImmediateCommand>([this] { windowService_->ShowDefaultSettingsEditor(); },
                                           [this] { return CanExecuteOpenDefaultSettingsEditorCmd(); });
    openLocationsEditorCmd_ = std::make_unique<ImmediateCommand>([this] { windowService_->ShowLocationsEditor(); },
                                                                 [this] { return CanExecuteOpenLocationsEditorCmd(); });
    openAboutDialogCmd_ = std::make_unique<ImmediateCommand>([this] { windowService_->ShowAboutDialog(); });
    exitApplicationCmd_ =
        AsyncCommand::WithCompletion([this](Done done) { ExecuteExitApplicationCmd(std::move(done)); },
                                     [this] { return CanExecuteExitApplicationCmd(); });
    openDocumentationCmd_ = std::make_unique<AsyncCommand>([this] { ExecuteOpenDocumentationCmd(); });
    toggleThemeCmd_ = std::make_unique<ImmediateCommand>([this] { SetIsDarkTheme(!IsDarkTheme()); });
    // Cannot run until SetUpdateStatus has found an update; that method also tells this command to
    // check again.
    openUpdatePageCmd_ = std::make_unique<ImmediateCommand>([this] { ExecuteOpenUpdatePageCmd(); },
                                                            [this] { return isUpdateAvailable_; });
}

}  // namespace Ulzo::AppViewModels
