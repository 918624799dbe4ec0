#include "app_viewmodels/DefaultSettingsEditorViewModel.h"

#include <string>

#include "core/Exceptions.h"
#include "failure_reporting/OperationFailureReporter.h"
#include "services/WhenReady.h"

namespace Ulzo::AppViewModels {

namespace {

using ViewModelServices = Ulzo::StudyViewModels::ViewModelServices;
using Ulzo::FailureReporting::MessageDialogResponse;

template <class T>
std::shared_ptr<T> Require(std::shared_ptr<T> value, const char* name) {
    if (!value) throw Ulzo::Core::ArgumentException(name);
    return value;
}

const ViewModelServices& ServicesOf(const std::shared_ptr<WorkspaceViewModels::WorkspaceViewModel>& workspace) {
    if (!workspace || !workspace->Services()) throw Ulzo::Core::ArgumentException("workspace");
    return *workspace->Services();
}

// A side over the locations and time units of the workspace's services.
std::unique_ptr<DefaultSettingsViewModel> SideOver(std::shared_ptr<WorkspaceModels::DefaultSettingsModel> model,
                                                   const ViewModelServices& services) {
    return std::make_unique<DefaultSettingsViewModel>(std::move(model), services.LocationsDataService(),
                                                      services.Capabilities());
}

}  // namespace

DefaultSettingsEditorViewModel::DefaultSettingsEditorViewModel(
    const std::shared_ptr<SettingsService>& settingsService, const std::shared_ptr<Workspace>& workspace,
    std::shared_ptr<DialogService> dialogService, std::shared_ptr<FailureReporter> failureReporter,
    std::shared_ptr<Ulzo::Services::BackgroundExecutor> executor)
    : executor_(std::move(executor)),
      settingsService_(Require(settingsService, "settingsService")),
      dialogService_(Require(std::move(dialogService), "dialogService")),
      workspace_(Require(workspace, "workspace")),
      failureReporter_(failureReporter ? std::move(failureReporter)
                                       : Ulzo::FailureReporting::OperationFailureReporter::CreateFrom(dialogService_)),
      dialogOwner_(ServicesOf(workspace_).DialogOwner()) {
    const auto& services = ServicesOf(workspace_);
    applicationSettings_ = SideOver(settingsService_->GetSettings(), services);
    workspaceSettings_ = SideOver(workspace_->DefaultSettingsModel(), services);
    saveCommand_ =
        WindowCommand::WithCompletion([this](const Ulzo::StudyViewModels::DialogOwner& window,
                                             Completion done) { ExecuteSave(OwnerOf(window), std::move(done)); },
                                      [this](const Ulzo::StudyViewModels::DialogOwner&) { return IsDirty(); });
    closeCommand_ =
        WindowCommand::WithCompletion([this](const Ulzo::StudyViewModels::DialogOwner& window, Completion done) {
            ExecuteClose(OwnerOf(window), std::move(done));
        });
    FollowSide(*applicationSettings_);
    FollowSide(*workspaceSettings_);
}

DefaultSettingsEditorViewModel::~DefaultSettingsEditorViewModel() = default;

void DefaultSettingsEditorViewModel::FollowSide(DefaultSettingsViewModel& side) {
    connect(&side, &DefaultSettingsViewModel::IsDirtyChanged, this, [this] {
        emit IsDirtyChanged();
        saveCommand_->NotifyCanExecuteChanged();
    });
}

void DefaultSettingsEditorViewModel::ExecuteSave(Ulzo::StudyViewModels::DialogOwner owner, Completion done) {
    // The workspace side first: it only changes objects in memory, and a
    // failed file write below must not take it back.
    if (workspaceSettings_->IsDirty()) {
        workspaceSettings_->SaveChanges();
        workspace_->SetIsDirty(true);
    }
    const auto finish = [this, owner, done](std::exception_ptr error) {
        if (error) {
            // The held defaults go back to what the file has; the edits
            // stay in the working copy, so the side is dirty again.
            applicationSettings_->RestoreFromBackup();
            applicationSettings_->MarkDirty();
            failureReporter_->ReportAsync(error, std::string(SaveOperation), owner.MainWindow());
        }
        done();
        saveCommand_->NotifyCanExecuteChanged();
    };
    if (!applicationSettings_->IsDirty()) return finish(nullptr);
    applicationSettings_->SaveChanges();
    try {
        if (!executor_) {
            settingsService_->Save();
            return finish(nullptr);
        }
        executor_->Run([service = settingsService_] { service->Save(); }, &awaiting_, finish);
    } catch (...) {
        finish(std::current_exception());
    }
}

void DefaultSettingsEditorViewModel::ExecuteClose(Ulzo::StudyViewModels::DialogOwner owner, Completion done) {
    // A save is under way (the window was closed from a dialog's event
    // loop, or the save runs on a worker): close once it ended.
    if (saveCommand_->IsRunning()) return CloseAfterSave(std::move(done));
    if (IsDirty()) {
        // The question's dialog is the owner's child: gone with it, it answers nothing.
        Ulzo::Services::WhenReady(
            dialogService_->ShowYesNoCancelDialogAsync(std::string(UnsavedChangesTitle),
                                                       std::string(UnsavedChangesQuestion), owner.MainWindow()),
            &awaiting_, [this, owner, done](MessageDialogResponse answer) {
                if (answer == MessageDialogResponse::Cancel) return done();
                if (answer == MessageDialogResponse::Yes) {
                    saveCommand_->Execute(owner);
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

void DefaultSettingsEditorViewModel::CloseAfterSave(Completion done) {
    auto ended = std::make_shared<QMetaObject::Connection>();
    *ended = connect(saveCommand_.get(), &Ulzo::ObjectModel::CommandBase::canExecuteChanged, saveCommand_.get(),
                     [this, done, ended] {
                         if (saveCommand_->IsRunning()) return;
                         QObject::disconnect(*ended);
                         if (!IsDirty()) RaiseCloseRequested();
                         done();
                     });
}

}  // namespace Ulzo::AppViewModels
