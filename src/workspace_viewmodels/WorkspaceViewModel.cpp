/*
 * Keeps a workspace's studies, selection, lock and unsaved state in step and runs the commands
 * that create, copy and delete studies. Changes to the list model come back through its row
 * signals to OnStudiesChanged, which starts or ends listening to studies. Each study heard has a
 * scope object, and so does the selection; destroying a scope ends its connections. Study signals
 * feed the dirty flag and the running count, and the commands are refreshed when lock, selection
 * or runs change. The workspace and its list, services and scopes belong together on the UI
 * thread.
 */
#include "workspace_viewmodels/WorkspaceViewModel.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "core/Exceptions.h"
#include "core/Guid.h"
#include "failure_reporting/IOperationFailureReporter.h"
#include "failure_reporting/IShowMessageDialogService.h"
#include "objectmodel/PropertyChange.h"
#include "services/IOException.h"
#include "services/WhenReady.h"
#include "workspace_viewmodels/EphemeridesStudyViewModels.h"
#include "workspace_viewmodels/NewStudyCommandManager.h"
#include "workspace_viewmodels/StudyViewModelForms.h"

namespace Ulzo::WorkspaceViewModels {

using Ulzo::ObjectModel::AssignProperty;
using EphemeridesStudyViewModel = Ulzo::StudyViewModels::EphemeridesStudyViewModel;

namespace {

// Checked before the studies are taken and heard.
std::shared_ptr<Ulzo::WorkspaceModels::Workspace> RequireWorkspace(
    std::shared_ptr<Ulzo::WorkspaceModels::Workspace> workspace,
    const std::optional<WorkspaceViewModel::StudyViewModelList>& studies) {
    // An absent list is an error but an empty one is not, which is why the list comes as an
    // optional. The message ends with the name of the missing part.
    if (!workspace) throw Ulzo::Services::JsonException(std::string(WorkspaceViewModel::NotAWorkspace) + "Workspace.");
    if (!studies)
        throw Ulzo::Services::JsonException(std::string(WorkspaceViewModel::NotAWorkspace) + "StudyViewModels.");
    return workspace;
}

// Used in the initializer list, so a null is refused before the constructor's body makes
// connections or commands that need the services.
std::shared_ptr<WorkspaceViewModel::ViewModelServices> RequireServices(
    std::shared_ptr<WorkspaceViewModel::ViewModelServices> services) {
    if (!services) throw Ulzo::Core::ArgumentException("Value cannot be null. (Parameter 'services')");
    return services;
}

// A study that is not an EphemeridesStudyViewModel counts as not running.
bool IsRunning(const WorkspaceViewModel::StudyViewModel& study) {
    const auto* generator = dynamic_cast<const EphemeridesStudyViewModel*>(&study);
    return generator && generator->IsRunning();
}

void DisposeStudy(WorkspaceViewModel::StudyViewModel& study) {
    if (auto* generator = dynamic_cast<EphemeridesStudyViewModel*>(&study)) generator->Dispose();
}

}  // namespace

WorkspaceViewModel::WorkspaceViewModel(std::shared_ptr<Ulzo::WorkspaceModels::Workspace> workspace,
                                       std::shared_ptr<WorkspaceModels::DefaultSettingsModel> defaultSettingsModel,
                                       std::optional<StudyViewModelList> studyViewModels,
                                       std::shared_ptr<ViewModelServices> services)
    // The list is copied, not moved: the check reads it, and the order in
    // which arguments are evaluated is unspecified.
    : WorkspaceViewModel(RequireWorkspace(std::move(workspace), studyViewModels), std::move(defaultSettingsModel),
                         studyViewModels.value_or(StudyViewModelList{}), std::move(services), true) {}

WorkspaceViewModel::WorkspaceViewModel(const std::string& name,
                                       std::shared_ptr<WorkspaceModels::DefaultSettingsModel> defaultSettingsModel,
                                       std::shared_ptr<ViewModelServices> services)
    : WorkspaceViewModel(std::make_shared<Ulzo::WorkspaceModels::Workspace>(name), std::move(defaultSettingsModel),
                         StudyViewModelList{}, std::move(services), true) {}

// Both other constructors end here. The bool is not read; it only keeps this overload apart from
// the public one, whose optional list would accept a plain list too.
WorkspaceViewModel::WorkspaceViewModel(std::shared_ptr<Ulzo::WorkspaceModels::Workspace> workspace,
                                       std::shared_ptr<WorkspaceModels::DefaultSettingsModel> defaultSettingsModel,
                                       StudyViewModelList studyViewModels, std::shared_ptr<ViewModelServices> services,
                                       bool)
    : workspace_(std::move(workspace)),
      defaultSettings_(std::move(defaultSettingsModel)),
      studyViewModels_(std::make_unique<StudiesListModel>(std::move(studyViewModels))),
      services_(RequireServices(std::move(services))) {
    StudiesListModel* studies = studyViewModels_.get();
    connect(studies, &QAbstractItemModel::rowsInserted, this, [this] { OnStudiesChanged(); });
    connect(studies, &QAbstractItemModel::rowsRemoved, this, [this] { OnStudiesChanged(); });
    connect(studies, &QAbstractItemModel::modelReset, this, [this] { OnStudiesChanged(); });
    // The order of the studies is saved with the workspace.
    connect(studies, &QAbstractItemModel::rowsMoved, this, [this] {
        if (!isDirty_) SetIsDirty(true);
    });
    // The list was filled before its signals were connected, so the initial studies have to be
    // heard explicitly.
    for (const auto& study : *studyViewModels_) Listen(study);
    // Also covers a workspace built without a repository; if the types are already bound, the call
    // does nothing.
    RegisterStudyViewModelTypes();
    CreateStudyCommands();
    // Connected first, so the commands are current before anyone else hears.
    connect(this, &WorkspaceViewModel::IsLockedChanged, this, &WorkspaceViewModel::RefreshStudyCommands);
    connect(this, &WorkspaceViewModel::SelectedStudyViewModelChanged, this, &WorkspaceViewModel::RefreshStudyCommands);
}

WorkspaceViewModel::~WorkspaceViewModel() {
    // Studies may outlive the workspace (a copy held elsewhere); none may
    // call back into it.
    StopListening();
}

void WorkspaceViewModel::CreateStudyCommands() {
    // Shared by copy and delete, which act on the selection. The new-study command needs no
    // selection and asks only for the lock.
    const auto canExecute = [this] { return CanExecuteStudyCommand(); };
    copyStudyCmd_ =
        std::make_unique<Ulzo::ObjectModel::AsyncRelayCommand>([this] { ExecuteCopyStudyCmd(); }, canExecute);
    // Runs until the question is answered, so it is not asked twice.
    deleteStudyCmd_ = Ulzo::ObjectModel::AsyncRelayCommand::WithCompletion(
        [this](auto done) { ExecuteDeleteStudyCmd(done); }, canExecute);
    Ulzo::Core::Logger logger = services_->LoggerFactory()
                                    ? services_->LoggerFactory()->CreateLogger(NewStudyCommandManager::LoggerCategory)
                                    : Ulzo::Core::Logger{};
    newStudyCommandManager_ = std::make_unique<NewStudyCommandManager>(
        *this, services_->ActivityReportingService(), services_->EphemerisPresetManager(),
        services_->SelectableBodiesPresetManager(), services_, std::move(logger));
    newStudyCmd_ = std::make_unique<NewStudyCommand>(
        [this](const WorkspaceModels::StudyTypeDescriptor* descriptor) {
            // The command's CanExecute ignores its parameter, so a null descriptor can get this
            // far and has to be refused before it is dereferenced.
            if (!descriptor)
                throw Ulzo::Core::ArgumentException("The parameter is not a study type. (Parameter 'parameter')");
            newStudyCommandManager_->ExecuteNewStudyCmd(*descriptor);
        },
        [this](const WorkspaceModels::StudyTypeDescriptor*) { return !IsLocked(); });
}

void WorkspaceViewModel::SetName(const std::string& value) {
    AssignProperty(this, workspace_->Name, value, &WorkspaceViewModel::NameChanged);
}

void WorkspaceViewModel::SetSelectedStudyViewModel(StudyViewModelPtr value) {
    // Keeps the former selection alive until this call ends, even if the selection was its last
    // owner, while its connections are being taken down.
    const StudyViewModelPtr previous = selected_;
    // Selecting the same study again stops here, so its connections stay and no further signals
    // are sent.
    if (!AssignProperty(this, selected_, std::move(value), &WorkspaceViewModel::SelectedStudyViewModelChanged)) return;
    // The former selection's connections go with its scope.
    selectedScope_ = std::make_unique<QObject>();
    if (selected_) {
        connect(selected_.get(), &StudyViewModel::IsParametersDefinedChanged, selectedScope_.get(),
                [this] { emit IsSelectedStudyParametersDefinedChanged(); });
        // Copy and delete depend on whether the selected study runs, so they are refreshed for as
        // long as it stays selected.
        if (auto* generator = qobject_cast<EphemeridesStudyViewModel*>(selected_.get()))
            connect(generator, &EphemeridesStudyViewModel::IsRunningChanged, selectedScope_.get(),
                    [this] { RefreshStudyCommands(); });
    }
    emit IsAnyStudyRunningChanged();
    emit IsSelectedStudyParametersDefinedChanged();
    RefreshStudyCommands();
}

void WorkspaceViewModel::SetIsDirty(bool value) {
    AssignProperty(this, isDirty_, value, &WorkspaceViewModel::IsDirtyChanged);
}

void WorkspaceViewModel::CancelRuns() {
    // A copy: a study told to stop may change the list's listeners.
    const std::vector<StudyViewModelPtr> studies(studyViewModels_->begin(), studyViewModels_->end());
    for (const auto& study : studies) {
        // Studies without results, or whose cancel command cannot execute at present, are passed
        // over.
        if (auto* results = dynamic_cast<Ulzo::StudyViewModels::IStudyResultsViewModel*>(study.get()))
            if (results->CancelGenerationCmd().CanExecute()) results->CancelGenerationCmd().Execute();
    }
}

void WorkspaceViewModel::SetIsLocked(bool value) {
    if (value == isLocked_) return;
    // The studies' own commands follow first, so they are current before
    // anyone hears of the lock.
    for (const auto& study : *studyViewModels_) study->SetIsWorkspaceLocked(value);
    AssignProperty(this, isLocked_, value, &WorkspaceViewModel::IsLockedChanged);
}

// The constructor accepts null settings and RepairDefaultSettings fills them in, but a replacement
// must exist. The signal is sent even if the same object is passed again.
void WorkspaceViewModel::ReplaceDefaultSettings(
    std::shared_ptr<WorkspaceModels::DefaultSettingsModel> defaultSettingsModel) {
    if (!defaultSettingsModel)
        throw Ulzo::Core::ArgumentException("Value cannot be null. (Parameter 'defaultSettingsModel')");
    defaultSettings_ = std::move(defaultSettingsModel);
    emit DefaultSettingsModelChanged();
}

// Fills only what is missing. Without settings the workspace gets a copy of the application's;
// with settings but no location, only the location is copied and the other values stay; with both,
// nothing changes. The new Location object keeps later edits in the workspace away from the
// application's defaults.
void WorkspaceViewModel::RepairDefaultSettings(const WorkspaceModels::DefaultSettingsModel& applicationDefaults) {
    if (!defaultSettings_) {
        ReplaceDefaultSettings(std::make_shared<WorkspaceModels::DefaultSettingsModel>(applicationDefaults));
    } else if (!defaultSettings_->Location) {
        if (!applicationDefaults.Location)
            throw Ulzo::Core::ArgumentException(
                "The application defaults have no location. (Parameter 'applicationDefaults')");
        defaultSettings_->Location = std::make_shared<Ulzo::EphemerisEngine::Location>(*applicationDefaults.Location);
    }
}

// The workspace's own flag is cleared last, so anything that sets it while the studies are being
// reset is cleared too.
void WorkspaceViewModel::ResetIsDirty() {
    for (const auto& study : *studyViewModels_)
        if (study->IsDirty()) study->SetIsDirty(false);
    SetIsDirty(false);
}

void WorkspaceViewModel::Dispose() {
    if (disposed_) return;
    SetSelectedStudyViewModel(nullptr);
    // The copy keeps the studies alive until the list has been cleared, and the loop does not
    // depend on the list staying unchanged.
    const std::vector<StudyViewModelPtr> snapshot(studyViewModels_->begin(), studyViewModels_->end());
    for (const auto& study : snapshot) {
        // The scope goes before the disposal, so signals the study sends while being disposed of
        // no longer reach this workspace.
        studyScopes_.erase(study.get());
        DisposeStudy(*study);
    }
    studyViewModels_->Clear();
    disposed_ = true;
}

// With an idle study selected in an unlocked workspace this is true; it turns false when the study
// starts running, the workspace is locked or the selection is cleared.
bool WorkspaceViewModel::CanExecuteStudyCommand() const { return !isLocked_ && selected_ && !IsRunning(*selected_); }

// The commands work out their state when asked, so callers change the lock, selection or run state
// first and call this afterwards.
void WorkspaceViewModel::RefreshStudyCommands() {
    if (newStudyCmd_) newStudyCmd_->NotifyCanExecuteChanged();
    copyStudyCmd_->NotifyCanExecuteChanged();
    deleteStudyCmd_->NotifyCanExecuteChanged();
}

void WorkspaceViewModel::ExecuteCopyStudyCmd() {
    const auto source = std::dynamic_pointer_cast<EphemeridesStudyViewModel>(selected_);
    // The cast also gives null when nothing is selected, so this one test covers both cases.
    if (!source || RefuseWhileRunning(*source, "copying")) return;
    std::shared_ptr<StudyViewModel> copy;
    // The copy is not in the list yet, so a failure in here is reported and leaves list, selection
    // and dirty flag as they were.
    try {
        copy = CopyWithoutRecords(*source);
        AssignNewId(*copy);
    } catch (...) {
        ReportFailure(std::current_exception(), "copying the study");
        return;
    }
    if (auto* generator = dynamic_cast<EphemeridesStudyViewModel*>(copy.get())) {
        // The copy carries no records, so it must not appear as a completed run, and it starts
        // unlocked whatever the source's state.
        generator->SetIsLocked(false);
        generator->SetIsRunComplete(false);
    } else {
        copy->SetIsLocked(false);
    }
    // "Mars" becomes "Mars (copy)", and copying that one again gives "Mars (copy)" once more.
    // Names may therefore repeat; the new id tells the studies apart.
    if (copy->Name().find("(copy)") == std::string::npos) copy->SetName(copy->Name() + " (copy)");
    // Adding comes before selecting: the insertion signal makes OnStudiesChanged listen to the
    // copy, so it is already heard when it becomes the selection.
    studyViewModels_->Add(copy);
    SetSelectedStudyViewModel(copy);
    SetIsDirty(true);
    services_->ActivityReportingService()->TransientMessage("Study Copied");
}

void WorkspaceViewModel::ExecuteDeleteStudyCmd(const std::function<void()>& done) {
    // The command counts as running until done is called, so this early way out has to call it
    // too.
    if (!selected_) return done();
    Ulzo::Services::WhenReady(
        services_->ShowMessageDialogService()->ShowYesNoDialogAsync(
            "Confirmation Request", "Delete the selected study?", services_->DialogOwner().MainWindow()),
        this,
        [this, done](Ulzo::FailureReporting::MessageDialogResponse answer) {
            // The deletion works on the selection as it stands when the answer arrives.
            if (answer == Ulzo::FailureReporting::MessageDialogResponse::Yes) DeleteSelectedStudy();
            done();
        },
        [this](std::exception_ptr error) { ReportFailure(error, "deleting the study"); });
}

void WorkspaceViewModel::DeleteSelectedStudy() {
    // This pointer keeps the study alive after the list and the selection have let go of it, until
    // it has been disposed of.
    const StudyViewModelPtr study = selected_;
    // The window went on while the question was open: a run may have started meanwhile.
    if (!study || RefuseWhileRunning(*study, "deleting")) return;
    ClearStudyResults(*study);
    const auto position = std::find(studyViewModels_->begin(), studyViewModels_->end(), study);
    // The selection is not required to be in the list; if it is not, no row is removed.
    if (position == studyViewModels_->end()) return;
    const auto index = static_cast<std::size_t>(position - studyViewModels_->begin());
    studyViewModels_->RemoveAt(index);
    // Follows the removal, whose signal lets OnStudiesChanged end the connections of a study that
    // is no longer listed.
    DisposeStudy(*study);
    // The row above takes over the selection: after deleting row 2 it is row 1. After deleting row
    // 0 it is the new row 0, and after deleting the last study left it is null.
    if (studyViewModels_->Empty())
        SetSelectedStudyViewModel(nullptr);
    else
        SetSelectedStudyViewModel((*studyViewModels_)[index == 0 ? 0 : index - 1]);
    SetIsDirty(true);
    services_->ActivityReportingService()->TransientMessage("Study Deleted");
}

// Copies are made with this workspace's services.
std::shared_ptr<WorkspaceViewModel::StudyViewModel> WorkspaceViewModel::CopyWithoutRecords(
    const StudyViewModel& source) {
    return StudyViewModelForms::CopyWithoutRecords(source, services_);
}

void WorkspaceViewModel::ClearStudyResults(StudyViewModel& study) {
    auto* generator = dynamic_cast<Ulzo::StudyViewModels::EphemeridesStudyViewModel*>(&study);
    // Other kinds of study are left as they are, without an error.
    if (!generator) return;
    // Its run's worker is writing the model's records.
    if (generator->IsRunning())
        throw Ulzo::Core::InvalidOperationException(
            "The records of a running study cannot be cleared; cancel its run first.");
    generator->ClearResults();
}

void WorkspaceViewModel::AssignNewId(StudyViewModel& copy) {
    StudyViewModelForms::ModelOf(copy)->SetId(Ulzo::Core::NewGuid());
}

// True means the caller must stop: the user has been told why. The message is only information, so
// its answer is not waited for.
bool WorkspaceViewModel::RefuseWhileRunning(const StudyViewModel& study, const std::string& action) {
    if (!IsRunning(study)) return false;
    services_->ShowMessageDialogService()->ShowInfoDialogAsync(
        StudyRunningTitle, "The study is running. Cancel its run before " + action + " it.",
        services_->DialogOwner().MainWindow());
    return true;
}

void WorkspaceViewModel::ReportFailure(std::exception_ptr error, const char* operation) {
    services_->FailureReporter()->ReportAsync(error, operation, services_->DialogOwner().MainWindow());
}

void WorkspaceViewModel::Listen(const StudyViewModelPtr& study) {
    // Looking up a study not heard yet creates an empty entry, which is filled below; a filled one
    // means the connections exist. Connecting twice would count each run twice.
    auto& scope = studyScopes_[study.get()];
    if (scope) return;
    scope = std::make_unique<QObject>();
    // A study that joins a locked workspace takes over the lock here, since SetIsLocked reaches
    // only the studies listed at the time.
    study->SetIsWorkspaceLocked(isLocked_);
    // The raw pointer avoids a connection that owns its own sender; it is valid whenever the study
    // emits.
    connect(study.get(), &StudyViewModel::IsDirtyChanged, scope.get(), [this, raw = study.get()] {
        // Only becoming dirty is passed on. A study becoming clean leaves the workspace dirty, as
        // other studies or the list may still have changes.
        if (raw->IsDirty() && !isDirty_) SetIsDirty(true);
    });
    if (auto* generator = qobject_cast<EphemeridesStudyViewModel*>(study.get())) {
        connect(generator, &EphemeridesStudyViewModel::GenerationStarted, scope.get(),
                [this] { OnRunningCountChanged(+1); });
        connect(generator, &EphemeridesStudyViewModel::GenerationStopped, scope.get(),
                [this] { OnRunningCountChanged(-1); });
    }
}

// The scopes are the context objects of the connections, so destroying them disconnects the
// studies without touching the studies themselves.
void WorkspaceViewModel::StopListening() {
    studyScopes_.clear();
    selectedScope_.reset();
}

// The studies heard are matched against the list as it now stands:
// whatever left it is let go, whatever joined it is heard. A study in the
// list twice is heard once.
void WorkspaceViewModel::OnStudiesChanged() {
    // Leavers go first: the keys are plain addresses, and a stale one would make Listen take a new
    // study at the same address for one already heard.
    std::erase_if(studyScopes_, [&](const auto& heard) { return studyViewModels_->RowOf(heard.first) < 0; });
    for (const auto& study : *studyViewModels_) Listen(study);
}

// Two runs starting take the count from 0 to 2, and one stopping takes it to 1. It changes before
// the signal, so listeners read the new value, and the signal is sent for each step, not only when
// the count reaches or leaves 0.
void WorkspaceViewModel::OnRunningCountChanged(int delta) {
    runningCount_.fetch_add(delta);
    emit IsAnyStudyRunningChanged();
    RefreshStudyCommands();
}

}  // namespace Ulzo::WorkspaceViewModels
