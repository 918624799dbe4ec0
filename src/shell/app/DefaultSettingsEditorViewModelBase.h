#pragma once

#include <QPointer>
#include <QWidget>
#include <exception>
#include <string>
#include <functional>
#include <memory>
#include <string_view>

#include "services/AppServices/BackgroundExecutor.h"
#include "services/AppServices/WhenReady.h"
#include "shell/models/IDefaultSettingsService.h"
#include "shell/viewmodels/WorkspaceViewModelBase.h"
#include "studies/viewmodels/DialogOwner.h"
#include "dialogs/DialogServices/ICloseRequester.h"
#include "core/Exceptions.h"
#include "objectmodel/AsyncRelayCommand.h"
#include "library/EventSource.h"
#include "library/ObservableObject.h"
#include "failure_reporting/IOperationFailureReporter.h"
#include "failure_reporting/IShowMessageDialogService.h"
#include "failure_reporting/OperationFailureReporter.h"

namespace Vantel::AppShell::ViewModels {

// The default-settings editor: the application side and the workspace side,
// Save, Close and the unsaved-changes question. The window passes itself
// (a QWidget*) as the parameter of both commands. The workspace needs only
// DefaultSettingsModel() and SetIsDirty(bool). Given an executor, the file is
// written on one of its workers and the outcome taken on the UI thread; Save
// runs until then. Without one the write happens in the call.
template <class TSettings, class TSettingsViewModel, class TWorkspace = WorkspaceViewModelBase<TSettings>>
class DefaultSettingsEditorViewModelBase : public Library::ObservableObject, public DialogServices::ICloseRequester {
public:
    using SettingsService = Services::Interfaces::IDefaultSettingsService<TSettings>;
    using Workspace = TWorkspace;
    using DialogService = MessageDialogs::Services::Interfaces::IShowMessageDialogService;
    using FailureReporter = MessageDialogs::Services::Interfaces::IOperationFailureReporter;
    using SideFactory = std::function<std::unique_ptr<TSettingsViewModel>(std::shared_ptr<TSettings>)>;

    static constexpr std::string_view SaveOperation = "saving the default settings";
    static constexpr std::string_view UnsavedChangesTitle = "Unsaved Changes";
    static constexpr std::string_view UnsavedChangesQuestion = "Would you like to save your changes before closing?";

    ~DefaultSettingsEditorViewModelBase() override {
        applicationSettings_->UnsubscribePropertyChanged(applicationSubscription_);
        workspaceSettings_->UnsubscribePropertyChanged(workspaceSubscription_);
    }

    // Their parameter: the window to show questions and errors over, or null
    // for the main window.
    using WindowCommand = ObjectModel::AsyncRelayCommandOf<QWidget*>;
    using Completion = WindowCommand::Completion;

    WindowCommand& SaveCommand() const { return *saveCommand_; }
    WindowCommand& CloseCommand() const { return *closeCommand_; }
    TSettingsViewModel& ApplicationSettings() const { return *applicationSettings_; }
    TSettingsViewModel& WorkspaceSettings() const { return *workspaceSettings_; }

    bool IsDirty() const { return applicationSettings_->IsDirty() || workspaceSettings_->IsDirty(); }
    bool CanCloseWithoutAsking() const {
        return !IsDirty() && !saveCommand_->IsRunning() && !closeCommand_->IsRunning();
    }

    Library::SubscriptionId SubscribeCloseRequested(CloseRequestedHandler handler) override {
        return closeRequested_.Subscribe(std::move(handler));
    }
    void UnsubscribeCloseRequested(Library::SubscriptionId id) override { closeRequested_.Unsubscribe(id); }

protected:
    DefaultSettingsEditorViewModelBase(std::shared_ptr<SettingsService> settingsService,
                                       std::shared_ptr<Workspace> workspace,
                                       std::shared_ptr<DialogService> dialogService, const SideFactory& createSide,
                                       std::shared_ptr<FailureReporter> failureReporter = nullptr,
                                       std::shared_ptr<AppServices::Core::BackgroundExecutor> executor = nullptr,
                                       Controls::SwissEph::DialogOwner dialogOwner = {})
        : executor_(std::move(executor)),
          settingsService_(Require(std::move(settingsService), "settingsService")),
          dialogService_(Require(std::move(dialogService), "dialogService")),
          workspace_(Require(std::move(workspace), "workspace")),
          failureReporter_(failureReporter ? std::move(failureReporter)
                                           : MessageDialogs::Services::OperationFailureReporter::CreateFrom(dialogService_)),
          dialogOwner_(std::move(dialogOwner)) {
        if (!createSide) throw ArgumentException("createSide");
        applicationSettings_ = createSide(settingsService_->GetSettings());
        workspaceSettings_ = createSide(workspace_->DefaultSettingsModel());
        auto follow = [this](std::string_view name) {
            if (name != "IsDirty") return;
            OnPropertyChanged("IsDirty");
            saveCommand_->NotifyCanExecuteChanged();
        };
        applicationSubscription_ = applicationSettings_->SubscribePropertyChanged(follow);
        workspaceSubscription_ = workspaceSettings_->SubscribePropertyChanged(follow);
        saveCommand_ = WindowCommand::WithCompletion(
            [this](QWidget* const& window, Completion done) { ExecuteSave(OwnerOf(window), std::move(done)); },
            [this](QWidget* const&) { return IsDirty(); });
        closeCommand_ = WindowCommand::WithCompletion(
            [this](QWidget* const& window, Completion done) { ExecuteClose(OwnerOf(window), std::move(done)); });
    }

private:
    template <class T>
    static std::shared_ptr<T> Require(std::shared_ptr<T> value, const char* name) {
        if (!value) throw ArgumentException(name);
        return value;
    }

    QWidget* OwnerOf(QWidget* window) const { return window ? window : dialogOwner_.MainWindow(); }

    void ExecuteSave(QWidget* owner, Completion done) {
        // The workspace side first: it only changes objects in memory, and a
        // failed file write below must not take it back.
        if (workspaceSettings_->IsDirty()) {
            workspaceSettings_->SaveChanges();
            workspace_->SetIsDirty(true);
        }
        const auto finish = [this, owner = QPointer<QWidget>(owner), done](std::exception_ptr error) {
            if (error) {
                // The held defaults go back to what the file has; the edits
                // stay in the working copy, so the side is dirty again.
                applicationSettings_->RestoreFromBackup();
                applicationSettings_->MarkDirty();
                failureReporter_->ReportAsync(error, std::string(SaveOperation), owner.data());
            }
            done();
            saveCommand_->NotifyCanExecuteChanged();
        };
        if (!applicationSettings_->IsDirty()) return finish(nullptr);
        applicationSettings_->SaveChanges();
        try {
            if (!executor_) {
                settingsService_->SaveAsync();
                return finish(nullptr);
            }
            executor_->Run([service = settingsService_] { service->SaveAsync(); }, &awaiting_, finish);
        } catch (...) {
            finish(std::current_exception());
        }
    }

    void ExecuteClose(QWidget* owner, Completion done) {
        // A save is under way (the window was closed from a dialog's event
        // loop, or the save runs on a worker): close once it ended.
        if (saveCommand_->IsRunning()) return CloseAfterSave(std::move(done));
        if (IsDirty()) {
            // The question's dialog is the owner's child: gone with it, it answers nothing.
            AppServices::Core::WhenReady(
                dialogService_->ShowYesNoCancelDialogAsync(std::string(UnsavedChangesTitle),
                                                           std::string(UnsavedChangesQuestion), owner),
                &awaiting_,
                [this, owner = QPointer<QWidget>(owner), done](MessageDialogs::Services::MessageDialogResponse answer) {
                    if (answer == MessageDialogs::Services::MessageDialogResponse::Cancel) return done();
                    if (answer == MessageDialogs::Services::MessageDialogResponse::Yes) {
                        saveCommand_->Execute(owner.data());
                        if (saveCommand_->IsRunning()) return CloseAfterSave(done);
                        // A failed save was reported; the editor stays open with the
                        // edits rather than asking the same question again.
                        if (IsDirty()) return done();
                    }
                    RaiseCloseRequested();
                    done();
                });
            return;
        }
        RaiseCloseRequested();
        done();
    }

    // Closes only if the save left nothing unsaved; a failed save keeps the
    // editor open without asking again.
    void CloseAfterSave(Completion done) {
        auto ended = std::make_shared<QMetaObject::Connection>();
        *ended = QObject::connect(saveCommand_.get(), &ObjectModel::CommandBase::canExecuteChanged, saveCommand_.get(),
                                  [this, done, ended] {
                                      if (saveCommand_->IsRunning()) return;
                                      QObject::disconnect(*ended);
                                      if (!IsDirty()) RaiseCloseRequested();
                                      done();
                                  });
    }

    void RaiseCloseRequested() { closeRequested_.Raise(); }

    std::shared_ptr<AppServices::Core::BackgroundExecutor> executor_;
    std::shared_ptr<SettingsService> settingsService_;
    std::shared_ptr<DialogService> dialogService_;
    std::shared_ptr<Workspace> workspace_;
    std::shared_ptr<FailureReporter> failureReporter_;
    Controls::SwissEph::DialogOwner dialogOwner_;
    std::unique_ptr<TSettingsViewModel> applicationSettings_;
    std::unique_ptr<TSettingsViewModel> workspaceSettings_;
    Library::SubscriptionId applicationSubscription_ = 0;
    Library::SubscriptionId workspaceSubscription_ = 0;
    std::unique_ptr<WindowCommand> saveCommand_;
    std::unique_ptr<WindowCommand> closeCommand_;
    Library::EventSource<> closeRequested_;
    // Awaits the file write: one that ends after the editor is gone is dropped.
    QObject awaiting_;
};

}  // namespace Vantel::AppShell::ViewModels
