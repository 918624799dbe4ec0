#pragma once

#include <QObject>
#include <exception>
#include <memory>
#include <string_view>

#include "app_viewmodels/DefaultSettingsViewModel.h"
#include "failure_reporting/IOperationFailureReporter.h"
#include "failure_reporting/IShowMessageDialogService.h"
#include "objectmodel/AsyncRelayCommand.h"
#include "services/BackgroundExecutor.h"
#include "study_viewmodels/DialogOwner.h"
#include "workspace_models/DefaultSettingsModel.h"
#include "workspace_models/IDefaultSettingsService.h"
#include "workspace_viewmodels/WorkspaceViewModel.h"

class QWidget;

namespace Ulzo::AppViewModels {

// The default-settings editor: the application side and the workspace side,
// Save, Close and the unsaved-changes question. The window passes how to
// find itself (a DialogOwner that yields null once it is gone) as the
// parameter of both commands. The sides offer the
// locations and time units of the workspace's services, and the editor's
// dialogs open over their window. Given an executor, the file is written on
// one of its workers and the outcome taken on the UI thread; Save runs until
// then. Without one the write happens in the call. closeRequested tells the
// window to close once the editor is done.
class DefaultSettingsEditorViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool IsDirty READ IsDirty NOTIFY IsDirtyChanged)

public:
    using SettingsService = Ulzo::WorkspaceModels::IDefaultSettingsServiceOf<WorkspaceModels::DefaultSettingsModel>;
    using Workspace = WorkspaceViewModels::WorkspaceViewModel;
    using DialogService = Ulzo::FailureReporting::IShowMessageDialogService;
    using FailureReporter = Ulzo::FailureReporting::IOperationFailureReporter;

    static constexpr std::string_view SaveOperation = "saving the default settings";
    static constexpr std::string_view UnsavedChangesTitle = "Unsaved Changes";
    static constexpr std::string_view UnsavedChangesQuestion = "Would you like to save your changes before closing?";

    DefaultSettingsEditorViewModel(const std::shared_ptr<SettingsService>& settingsService,
                                   const std::shared_ptr<Workspace>& workspace,
                                   std::shared_ptr<DialogService> dialogService,
                                   std::shared_ptr<FailureReporter> failureReporter,
                                   std::shared_ptr<Ulzo::Services::BackgroundExecutor> executor = nullptr);
    ~DefaultSettingsEditorViewModel() override;

    // Their parameter: the window to show questions and errors over, or null
    // for the main window.
    using WindowCommand = Ulzo::ObjectModel::AsyncRelayCommandOf<Ulzo::StudyViewModels::DialogOwner>;
    using Completion = WindowCommand::Completion;

    WindowCommand& SaveCommand() const { return *saveCommand_; }
    WindowCommand& CloseCommand() const { return *closeCommand_; }
    DefaultSettingsViewModel& ApplicationSettings() const { return *applicationSettings_; }
    DefaultSettingsViewModel& WorkspaceSettings() const { return *workspaceSettings_; }

    bool IsDirty() const { return applicationSettings_->IsDirty() || workspaceSettings_->IsDirty(); }
    bool CanCloseWithoutAsking() const {
        return !IsDirty() && !saveCommand_->IsRunning() && !closeCommand_->IsRunning();
    }

signals:
    void IsDirtyChanged();
    void closeRequested();

private:
    Ulzo::StudyViewModels::DialogOwner OwnerOf(const Ulzo::StudyViewModels::DialogOwner& window) const {
        return window.MainWindow() ? window : dialogOwner_;
    }
    void FollowSide(DefaultSettingsViewModel& side);
    void ExecuteSave(Ulzo::StudyViewModels::DialogOwner owner, Completion done);
    void ExecuteClose(Ulzo::StudyViewModels::DialogOwner owner, Completion done);
    // Closes only if the save left nothing unsaved; a failed save keeps the
    // editor open without asking again.
    void CloseAfterSave(Completion done);
    void RaiseCloseRequested() { emit closeRequested(); }

    std::shared_ptr<Ulzo::Services::BackgroundExecutor> executor_;
    std::shared_ptr<SettingsService> settingsService_;
    std::shared_ptr<DialogService> dialogService_;
    std::shared_ptr<Workspace> workspace_;
    std::shared_ptr<FailureReporter> failureReporter_;
    Ulzo::StudyViewModels::DialogOwner dialogOwner_;
    std::unique_ptr<DefaultSettingsViewModel> applicationSettings_;
    std::unique_ptr<DefaultSettingsViewModel> workspaceSettings_;
    std::unique_ptr<WindowCommand> saveCommand_;
    std::unique_ptr<WindowCommand> closeCommand_;
    // Awaits the file write: one that ends after the editor is gone is dropped.
    QObject awaiting_;
};

}  // namespace Ulzo::AppViewModels
