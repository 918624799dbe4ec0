/*
 * Keeps a workspace's studies, selection and flags in step with one another by listening to
 * notifications. The studies given at construction are subscribed directly; later changes of the
 * collection arrive in OnStudiesChanged, which brings the subscriptions in line with the list.
 * What a study then announces raises the unsaved-changes flag or moves the count of running
 * studies, and this in turn refreshes the commands. Copy and delete therefore only change the
 * collection, the selection and the flag, and leave the subscribing to that path. A derived class
 * supplies the steps that depend on the kind of study.
 */
#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/AppServices/ActivityReportingService.h"
#include "services/AppServices/WhenReady.h"
#include "shell/models/Workspace.h"
#include "studies/viewmodels/DialogOwner.h"
#include "studies/viewmodels/EphemerisGeneratorStudyViewModel.h"
#include "studies/viewmodels/StudyViewModel.h"
#include "core/Exceptions.h"
#include "core/Guid.h"
#include "library/ObservableCollection.h"
#include "objectmodel/AsyncRelayCommand.h"
#include "library/ObservableObject.h"
#include "failure_reporting/IOperationFailureReporter.h"
#include "failure_reporting/IShowMessageDialogService.h"

namespace Vantel::AppShell::ViewModels {

using StudyViewModelPtr = std::shared_ptr<Controls::SwissEph::ViewModels::StudyViewModel>;
using StudyViewModelCollection = Library::Collections::ObservableCollection<StudyViewModelPtr>;

// One open workspace: its name, default settings and studies in list order,
// the selection, and the flags the main window shows. Tracks unsaved changes
// and running studies from the studies' own notifications, and copies and
// deletes the selected study. Lives on the UI thread.
template <class TSettings>
class WorkspaceViewModelBase : public Library::ObservableObject {
public:
    using StudyViewModel = Controls::SwissEph::ViewModels::StudyViewModel;
    using EphemerisGeneratorStudyViewModel = Controls::SwissEph::ViewModels::EphemerisGeneratorStudyViewModel;
    using IShowMessageDialogService = MessageDialogs::Services::Interfaces::IShowMessageDialogService;
    using IOperationFailureReporter = MessageDialogs::Services::Interfaces::IOperationFailureReporter;
    using IActivityReportingService = AppServices::Core::IActivityReportingService;

    // The collection must not be null, since the body subscribes to it at once. The workspace must
    // not be null either, because Name reads through it. The settings may be.
    WorkspaceViewModelBase(std::shared_ptr<Models::Workspace> workspace, std::shared_ptr<TSettings> defaultSettings,
                           std::shared_ptr<StudyViewModelCollection> studyViewModels,
                           std::shared_ptr<IShowMessageDialogService> showMessageDialogService,
                           std::shared_ptr<IOperationFailureReporter> failureReporter,
                           std::shared_ptr<IActivityReportingService> activityReportingService,
                           Controls::SwissEph::DialogOwner dialogOwner)
        : workspace_(std::move(workspace)), defaultSettings_(std::move(defaultSettings)),
          studyViewModels_(std::move(studyViewModels)), dialogOwner_(std::move(dialogOwner)) {
        collectionSubscription_ =
            studyViewModels_->SubscribeCollectionChanged([this](const auto& change) { OnStudiesChanged(change); });
        // The collection announces only later changes, so the studies already in it are subscribed
        // one by one.
        for (const auto& study : *studyViewModels_) Subscribe(study);
        showMessageDialogService_ = std::move(showMessageDialogService);
        failureReporter_ = std::move(failureReporter);
        activityReportingService_ = std::move(activityReportingService);
        // The lambda calls a virtual method through this, so a condition added by a derived class
        // also governs both commands once construction is over.
        const auto canExecute = [this] { return CanExecuteStudyCommand(); };
        copyStudyCmd_ = std::make_unique<ObjectModel::AsyncRelayCommand>([this] { ExecuteCopyStudyCmd(); }, canExecute);
        // Runs until the question is answered, so it is not asked twice.
        deleteStudyCmd_ = ObjectModel::AsyncRelayCommand::WithCompletion(
            [this](auto done) { ExecuteDeleteStudyCmd(done); }, canExecute);
        // Subscribed after both commands exist, because the handler refreshes them through their
        // pointers. The names compared must match the strings the setters pass to SetProperty; a
        // misspelt one would silently leave the commands stale.
        ownSubscription_ = SubscribePropertyChanged([this](std::string_view name) {
            if (name == "IsLocked" || name == "SelectedStudyViewModel") RefreshStudyCommands();
        });
    }

    ~WorkspaceViewModelBase() override {
        // Studies may outlive the workspace (a copy held elsewhere); none may
        // call back into it.
        UnsubscribeAll();
        // The collection is shared and may live on elsewhere, so its handler, which holds this
        // object's address, has to be taken off it.
        studyViewModels_->UnsubscribeCollectionChanged(collectionSubscription_);
        UnsubscribePropertyChanged(ownSubscription_);
    }

    const std::shared_ptr<Models::Workspace>& Workspace() const { return workspace_; }
    // The same collection object for the workspace's whole life.
    StudyViewModelCollection& StudyViewModels() const { return *studyViewModels_; }
    const std::shared_ptr<StudyViewModelCollection>& StudyViewModelsPtr() const { return studyViewModels_; }
    const std::shared_ptr<TSettings>& DefaultSettingsModel() const { return defaultSettings_; }

    // The name is stored in the workspace model itself, not copied here, so whoever holds the
    // model sees a rename.
    const std::string& Name() const { return workspace_->Name; }
    // Renaming is no unsaved change: saving renames the workspace after its file.
    void SetName(const std::string& value) { SetProperty(workspace_->Name, value, "Name"); }

    const StudyViewModelPtr& SelectedStudyViewModel() const { return selected_; }
    // Selecting the study that is already selected changes nothing and keeps its subscription.
    // Null is allowed and means no selection.
    void SetSelectedStudyViewModel(StudyViewModelPtr value) {
        const StudyViewModelPtr previous = selected_;
        if (!SetProperty(selected_, std::move(value), "SelectedStudyViewModel")) return;
        // The old study is kept in a local because selected_ already holds the new one. Without
        // this step a study no longer selected would go on driving the commands and properties of
        // the selection.
        if (previous && selectedSubscription_) previous->UnsubscribePropertyChanged(*selectedSubscription_);
        selectedSubscription_.reset();
        if (selected_) {
            selectedSubscription_ = selected_->SubscribePropertyChanged(
                [this](std::string_view name) { OnSelectedStudyPropertyChanged(name); });
        }
        OnPropertyChanged("IsAnyStudyRunning");
        OnPropertyChanged("IsSelectedStudyParametersDefined");
        RefreshStudyCommands();
    }

    // Goes up by itself when a study becomes dirty but does not come down when one becomes clean,
    // because another study or the workspace may still have unsaved changes. ResetIsDirty clears
    // it for all at once.
    bool IsDirty() const { return isDirty_; }
    void SetIsDirty(bool value) { SetProperty(isDirty_, value, "IsDirty"); }
    // True while the workspace is opened or saved.
    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool value) { SetProperty(isLocked_, value, "IsLocked"); }

    // Covers the whole workspace and not just the selected study. With two runs the count goes
    // from 0 to 2; when one ends it is 1 and this is still true, and only at 0 does it turn false.
    bool IsAnyStudyRunning() const { return runningCount_.load() > 0; }
    bool IsSelectedStudyParametersDefined() const { return selected_ && selected_->IsParametersDefined(); }

    ObjectModel::AsyncRelayCommand& CopyStudyCmd() { return *copyStudyCmd_; }
    ObjectModel::AsyncRelayCommand& DeleteStudyCmd() { return *deleteStudyCmd_; }

    // Does not count as an unsaved change; the default-settings editor marks
    // the workspace itself when it saves.
    void ReplaceDefaultSettings(std::shared_ptr<TSettings> defaultSettingsModel) {
        // Checked before anything is assigned, so a refused null leaves the old settings in place.
        // The change is announced even when the same object is passed again.
        if (!defaultSettingsModel) throw ArgumentException("Value cannot be null. (Parameter 'defaultSettingsModel')");
        defaultSettings_ = std::move(defaultSettingsModel);
        OnPropertyChanged("DefaultSettingsModel");
    }

    // After a successful save: every study and the workspace are clean.
    void ResetIsDirty() {
        // Cleaning a study announces IsDirty too, but the handler set in Subscribe acts only when
        // the study has become dirty, so this loop does not set the workspace's flag again.
        for (const auto& study : *studyViewModels_)
            if (study->IsDirty()) study->SetIsDirty(false);
        SetIsDirty(false);
    }

    // Drops the selection and every study, disposing each; a second call does nothing.
    virtual void Dispose() {
        if (disposed_) return;
        // Done first, so that the selection's subscription is dropped and no listener is left with
        // a selected study that is being disposed.
        SetSelectedStudyViewModel(nullptr);
        // The copy holds its own pointers, so the loop does not depend on the collection and each
        // study stays alive until it has been disposed.
        const std::vector<StudyViewModelPtr> snapshot(studyViewModels_->begin(), studyViewModels_->end());
        for (const auto& study : snapshot) {
            // Unsubscribed before it is disposed, so that nothing the study announces while
            // shutting down reaches this workspace. The Clear below then finds no subscriptions
            // left to remove.
            Unsubscribe(study);
            DisposeStudy(*study);
        }
        studyViewModels_->Clear();
        disposed_ = true;
    }

protected:
    // A new study of the source's kind with its settings, grid layout and
    // name but none of its records, whose number must not matter: a copy
    // never stalls the window, whatever the source holds.
    virtual std::shared_ptr<StudyViewModel> CopyWithoutRecords(const StudyViewModel& source) = 0;
    // Removes the generated records of one study.
    virtual void ClearStudyResults(StudyViewModel& study) = 0;
    // An override must call this version as well, or the copy and delete commands will not ask
    // again whether they can run.
    virtual void RefreshStudyCommands() {
        copyStudyCmd_->NotifyCanExecuteChanged();
        deleteStudyCmd_->NotifyCanExecuteChanged();
    }

    // Needs an unlocked workspace and a selected study that is not running. The commands ask only
    // when told to, so a new condition here also needs a call to RefreshStudyCommands wherever its
    // value changes.
    virtual bool CanExecuteStudyCommand() const { return !isLocked_ && selected_ && !IsRunning(*selected_); }

    // Turns a change in the selected study into a change of the workspace, whose own properties
    // depend on it. Other names are ignored.
    virtual void OnSelectedStudyPropertyChanged(std::string_view name) {
        if (name == "IsParametersDefined")
            OnPropertyChanged("IsSelectedStudyParametersDefined");
        else if (name == "IsRunning")
            RefreshStudyCommands();
    }

    IShowMessageDialogService& ShowMessageDialogService() const { return *showMessageDialogService_; }
    IOperationFailureReporter& FailureReporter() const { return *failureReporter_; }
    IActivityReportingService& ActivityReportingService() const { return *activityReportingService_; }

    void ExecuteCopyStudyCmd() {
        // With no selection, or with a study that is not an EphemerisGeneratorStudyViewModel, the
        // cast gives null and the command ends without a message.
        const auto source = std::dynamic_pointer_cast<EphemerisGeneratorStudyViewModel>(selected_);
        if (!source || RefuseWhileRunning(*source, "copying")) return;
        std::shared_ptr<StudyViewModel> copy;
        // Everything that is guarded here happens before the list is touched, so a failed copy is
        // reported and leaves the studies, the selection and the unsaved-changes flag as they
        // were.
        try {
            copy = CopyWithoutRecords(*source);
            AssignNewId(*copy);
        } catch (...) {
            FailureReporter().ReportAsync(std::current_exception(), "copying the study",
                                          dialogOwner_.MainWindow());
            return;
        }
        // The copy starts without records, so it may not keep the state of a finished run. It is
        // unlocked whatever the source was.
        if (auto* generator = dynamic_cast<EphemerisGeneratorStudyViewModel*>(copy.get())) {
            generator->SetIsLocked(false);
            generator->SetIsRunComplete(false);
        } else {
            copy->SetIsLocked(false);
        }
        // A study named "Moon" gives "Moon (copy)". Copying that one finds the mark already in the
        // name and leaves it, so names do not grow and need not be unique.
        if (copy->Name().find("(copy)") == std::string::npos) copy->SetName(copy->Name() + " (copy)");
        // Adding raises the collection's change, and OnStudiesChanged subscribes the copy. Its
        // renaming above came before that and was not heard here, and an addition does not mark
        // the workspace by itself, hence the explicit SetIsDirty below.
        studyViewModels_->Add(copy);
        SetSelectedStudyViewModel(copy);
        SetIsDirty(true);
        ActivityReportingService().TransientMessage("Study Copied");
    }

    void ExecuteDeleteStudyCmd(const std::function<void()>& done) {
        // The command counts as running until done is called, so this early exit has to call it
        // too.
        if (!selected_) return done();
        AppServices::Core::WhenReady(
            ShowMessageDialogService().ShowYesNoDialogAsync("Confirmation Request", "Delete the selected study?",
                                                            dialogOwner_.MainWindow()),
            awaiting_.get(), [this, done](MessageDialogs::Services::MessageDialogResponse answer) {
                // Any answer other than Yes leaves the study alone, and done is called either way
                // so that the command can be used again.
                if (answer == MessageDialogs::Services::MessageDialogResponse::Yes) DeleteSelectedStudy();
                done();
            });
    }

    void DeleteSelectedStudy() {
        // This pointer keeps the study alive through its removal from the list and until it has
        // been disposed.
        const StudyViewModelPtr study = selected_;
        // The window went on while the question was open: a run may have started meanwhile.
        if (!study || RefuseWhileRunning(*study, "deleting")) return;
        ClearStudyResults(*study);
        const auto position = std::find(studyViewModels_->begin(), studyViewModels_->end(), study);
        if (position == studyViewModels_->end()) return;
        const auto index = static_cast<std::size_t>(position - studyViewModels_->begin());
        // The removal raises the collection's change, which unsubscribes the study, so disposing
        // it on the next line no longer reaches this workspace.
        studyViewModels_->RemoveAt(index);
        DisposeStudy(*study);
        // The study before the deleted one is selected, or the new first one if the first was
        // deleted. Of three studies, deleting index 2 selects index 1, and deleting index 0
        // selects what was index 1 and is now 0. The last study leaves no selection.
        if (studyViewModels_->Empty())
            SetSelectedStudyViewModel(nullptr);
        else
            SetSelectedStudyViewModel((*studyViewModels_)[index == 0 ? 0 : index - 1]);
        SetIsDirty(true);
        ActivityReportingService().TransientMessage("Study Deleted");
    }

    // The copy must not share its source's identity.
    virtual void AssignNewId(StudyViewModel& copy) = 0;

    // Only an EphemerisGeneratorStudyViewModel can run as far as this class is concerned; any
    // other study counts as idle.
    static bool IsRunning(const StudyViewModel& study) {
        const auto* generator = dynamic_cast<const EphemerisGeneratorStudyViewModel*>(&study);
        return generator && generator->IsRunning();
    }

    // A running study's records are being written on a worker: copying,
    // clearing or deleting them would pull them from under it. Says so and
    // returns true when the study runs.
    bool RefuseWhileRunning(const StudyViewModel& study, const std::string& action) {
        // The action is put into the sentence as it stands, so it has to be a form such as
        // "copying", which gives "Cancel its run before copying it."
        if (!IsRunning(study)) return false;
        ShowMessageDialogService().ShowInfoDialogAsync(StudyRunningTitle,
                                                       "The study is running. Cancel its run before " + action + " it.",
                                                       dialogOwner_.MainWindow());
        return true;
    }

    static constexpr const char* StudyRunningTitle = "Study Running";

private:
    // What is needed to undo one study's subscriptions. The pointer keeps the study alive as long
    // as the entry exists, and the two generation numbers mean something only when IsGenerator is
    // set.
    struct StudySubscription {
        StudyViewModelPtr Study;
        Library::SubscriptionId PropertyChanged = 0;
        Library::SubscriptionId GenerationStarted = 0;
        Library::SubscriptionId GenerationStopped = 0;
        bool IsGenerator = false;
    };

    static void DisposeStudy(StudyViewModel& study) {
        if (auto* generator = dynamic_cast<EphemerisGeneratorStudyViewModel*>(&study)) generator->Dispose();
    }

    void Subscribe(const StudyViewModelPtr& study) {
        StudySubscription entry{study};
        // The handler is kept by the study itself, so it captures a plain pointer: a shared one
        // would make the study own itself and never be freed.
        entry.PropertyChanged = study->SubscribePropertyChanged([this, raw = study.get()](std::string_view name) {
            // Only the step to dirty is passed on, and only while the workspace is still clean, so
            // many edits in many studies raise the flag once.
            if (name == "IsDirty" && raw->IsDirty() && !isDirty_) SetIsDirty(true);
        });
        if (auto* generator = dynamic_cast<EphemerisGeneratorStudyViewModel*>(study.get())) {
            entry.IsGenerator = true;
            // Each start adds one and each stop takes one away, so both must stay subscribed
            // together or the count would drift.
            entry.GenerationStarted = generator->SubscribeGenerationStarted([this](const auto&) { OnRunningCountChanged(+1); });
            entry.GenerationStopped = generator->SubscribeGenerationStopped([this](const auto&) { OnRunningCountChanged(-1); });
        }
        subscriptions_.push_back(std::move(entry));
    }

    // Works on the entry alone and leaves subscriptions_ unchanged, so UnsubscribeAll can call it
    // while looping over that list.
    static void Detach(const StudySubscription& entry) {
        entry.Study->UnsubscribePropertyChanged(entry.PropertyChanged);
        if (auto* generator = dynamic_cast<EphemerisGeneratorStudyViewModel*>(entry.Study.get());
            generator && entry.IsGenerator) {
            generator->UnsubscribeGenerationStarted(entry.GenerationStarted);
            generator->UnsubscribeGenerationStopped(entry.GenerationStopped);
        }
    }

    void Unsubscribe(const StudyViewModelPtr& study) {
        const auto entry = std::find_if(subscriptions_.begin(), subscriptions_.end(),
                                        [&](const StudySubscription& s) { return s.Study == study; });
        // A study that is not subscribed is ignored, so calling this twice for the same one does
        // no harm.
        if (entry == subscriptions_.end()) return;
        Detach(*entry);
        subscriptions_.erase(entry);
    }

    void UnsubscribeAll() {
        for (const auto& entry : subscriptions_) Detach(entry);
        subscriptions_.clear();
        // The selected study carries a second subscription that is not in the list, so it has to
        // be removed separately.
        if (selected_ && selectedSubscription_) selected_->UnsubscribePropertyChanged(*selectedSubscription_);
        selectedSubscription_.reset();
    }

    // The change reports no items, so the subscriptions are matched against
    // the list as it now stands: whatever left it is let go, whatever joined
    // it is subscribed. A study in the list twice is subscribed once.
    void OnStudiesChanged(const Library::Collections::CollectionChange& change) {
        const auto contains = [this](const StudyViewModelPtr& study) {
            return std::find(studyViewModels_->begin(), studyViewModels_->end(), study) != studyViewModels_->end();
        };
        // Collected first and removed afterwards, because Unsubscribe erases from the very vector
        // this loop walks. If A, B and C are subscribed and the list becomes A and D, then B and C
        // are let go, D is subscribed and A keeps its handlers.
        std::vector<StudyViewModelPtr> gone;
        for (const auto& entry : subscriptions_)
            if (!contains(entry.Study)) gone.push_back(entry.Study);
        for (const auto& study : gone) Unsubscribe(study);
        for (const auto& study : *studyViewModels_) {
            const bool known = std::any_of(subscriptions_.begin(), subscriptions_.end(),
                                           [&](const StudySubscription& s) { return s.Study == study; });
            if (!known) Subscribe(study);
        }
        // A move leaves the same studies in the list, so nothing above reacts to it, yet the order
        // has changed and counts as unsaved. Additions and removals are not marked here; copy and
        // delete do that themselves.
        if (change.Action == Library::Collections::CollectionChangeAction::Move && !isDirty_) SetIsDirty(true);
    }

    void OnRunningCountChanged(int delta) {
        // The count is changed before the announcement, so listeners that read IsAnyStudyRunning
        // in response get the new value.
        runningCount_.fetch_add(delta);
        OnPropertyChanged("IsAnyStudyRunning");
        RefreshStudyCommands();
    }

    std::shared_ptr<Models::Workspace> workspace_;
    std::shared_ptr<TSettings> defaultSettings_;
    std::shared_ptr<StudyViewModelCollection> studyViewModels_;
    std::shared_ptr<IShowMessageDialogService> showMessageDialogService_;
    std::shared_ptr<IOperationFailureReporter> failureReporter_;
    Controls::SwissEph::DialogOwner dialogOwner_;
    std::shared_ptr<IActivityReportingService> activityReportingService_;
    StudyViewModelPtr selected_;
    // Empty when nothing is selected, so no particular number has to stand for "not subscribed".
    std::optional<Library::SubscriptionId> selectedSubscription_;
    // Holds one entry for each distinct study, in the order of subscribing, which need not be the
    // order of the list.
    std::vector<StudySubscription> subscriptions_;
    Library::SubscriptionId collectionSubscription_ = 0;
    Library::SubscriptionId ownSubscription_ = 0;
    bool isDirty_ = false;
    bool isLocked_ = false;
    std::atomic<int> runningCount_{0};
    bool disposed_ = false;
    std::unique_ptr<ObjectModel::AsyncRelayCommand> copyStudyCmd_;
    std::unique_ptr<ObjectModel::AsyncRelayCommand> deleteStudyCmd_;
    // Awaits the delete question: an answer that comes after this object has gone is dropped.
    std::unique_ptr<QObject> awaiting_ = std::make_unique<QObject>();
};

}  // namespace Vantel::AppShell::ViewModels
