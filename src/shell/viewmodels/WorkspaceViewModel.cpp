/*
 * Builds a workspace either from the parts of a workspace file or from a name alone. Both public
 * constructors end in the private one, which hands the base what it needs from the services, keeps
 * the services and then makes the command that creates studies. Most of the other methods are
 * steps the base leaves open: its copy command calls CopyWithoutRecords and then AssignNewId, its
 * delete command calls ClearStudyResults, and its refresh reaches the extra command through
 * RefreshStudyCommands. RepairDefaultSettings stands apart, as no constructor calls it.
 */
#include "shell/viewmodels/WorkspaceViewModel.h"

#include <functional>

#include "services/Infrastructure/IOException.h"
#include "shell/viewmodels/NewStudyCommandManager.h"
#include "shell/viewmodels/EphemeridesStudyViewModels.h"
#include "shell/viewmodels/StudyViewModelForms.h"

namespace Ulzo::ViewModels {

namespace {


// Checked before the base takes the collection, which it subscribes to.
std::shared_ptr<Vantel::AppShell::Models::Workspace> RequireWorkspace(std::shared_ptr<Vantel::AppShell::Models::Workspace> workspace,
                                            const std::shared_ptr<WorkspaceViewModel::StudyViewModelCollection>& studies) {
    // The workspace is tested first, so a file that lacks both parts is reported as "The file is
    // not an Ulzo workspace: it holds no Workspace." and the missing studies are not mentioned.
    if (!workspace) throw Vantel::Infrastructure::JsonException(std::string(WorkspaceViewModel::NotAWorkspace) + "Workspace.");
    if (!studies)
        throw Vantel::Infrastructure::JsonException(std::string(WorkspaceViewModel::NotAWorkspace) + "StudyViewModels.");
    return workspace;
}

std::shared_ptr<WorkspaceViewModel::ViewModelServices> RequireServices(
    std::shared_ptr<WorkspaceViewModel::ViewModelServices> services) {
    if (!services) throw Vantel::ArgumentException("Value cannot be null. (Parameter 'services')");
    return services;
}

}  // namespace

WorkspaceViewModel::WorkspaceViewModel(std::shared_ptr<Vantel::AppShell::Models::Workspace> workspace,
                                       std::shared_ptr<Models::DefaultSettingsModel> defaultSettingsModel,
                                       std::shared_ptr<StudyViewModelCollection> studyViewModels,
                                       std::shared_ptr<ViewModelServices> services)
    // The collection is copied, not moved: the check reads it, and the
    // order in which arguments are evaluated is unspecified.
    : WorkspaceViewModel(RequireWorkspace(std::move(workspace), studyViewModels), std::move(defaultSettingsModel),
                         studyViewModels, std::move(services), true) {}

// Nothing needs checking here, because the workspace and the empty collection are both made on the
// spot. The settings are passed on as they come, null included.
WorkspaceViewModel::WorkspaceViewModel(const std::string& name,
                                       std::shared_ptr<Models::DefaultSettingsModel> defaultSettingsModel,
                                       std::shared_ptr<ViewModelServices> services)
    : WorkspaceViewModel(std::make_shared<Vantel::AppShell::Models::Workspace>(name), std::move(defaultSettingsModel),
                         std::make_shared<StudyViewModelCollection>(), std::move(services), true) {}

// The bool is never read. It only gives this constructor a signature different from the public one
// with the same four parameters, so that the public ones can delegate to it. A base is initialised
// before any member, so the services are still in the parameter while the base's arguments are
// read from it, and are moved into services_ afterwards.
WorkspaceViewModel::WorkspaceViewModel(std::shared_ptr<Vantel::AppShell::Models::Workspace> workspace,
                                       std::shared_ptr<Models::DefaultSettingsModel> defaultSettingsModel,
                                       std::shared_ptr<StudyViewModelCollection> studyViewModels,
                                       std::shared_ptr<ViewModelServices> services, bool)
    : WorkspaceViewModelBase(std::move(workspace), std::move(defaultSettingsModel), std::move(studyViewModels),
                             RequireServices(services)->ShowMessageDialogService(), services->FailureReporter(),
                             services->ActivityReportingService(), services->DialogOwner()),
      services_(std::move(services)) {
    RegisterStudyViewModelTypes();
    // Has to run in the body, once services_ is set, because the command and its manager are built
    // from it.
    CreateNewStudyCommand();
}

// Defined here and not in the header, where NewStudyCommandManager is only declared: destroying
// the unique_ptr that holds it needs the complete type.
WorkspaceViewModel::~WorkspaceViewModel() = default;

void WorkspaceViewModel::CreateNewStudyCommand() {
    // Without a logger factory the manager gets a default-constructed logger, so a factory is
    // optional for the services.
    Vantel::Logging::Logger logger = services_->LoggerFactory()
                                         ? services_->LoggerFactory()->CreateLogger(CommandManagers::NewStudyCommandManager::LoggerCategory)
                                         : Vantel::Logging::Logger{};
    // The manager is made before the command whose action calls it. It is also declared before the
    // command, and members are destroyed in reverse order, so the command goes first.
    newStudyCommandManager_ = std::make_unique<CommandManagers::NewStudyCommandManager>(
        *this, services_->ActivityReportingService(),
        services_->EphemerisPresetManager(), services_->SelectableBodiesPresetManager(), services_, std::move(logger));
    // Whether the command can run depends on the lock alone, not on the descriptor, so a null
    // descriptor passes that test and is refused with an exception on execution.
    newStudyCmd_ = std::make_unique<NewStudyCommand>(
        [this](const Models::StudyTypeDescriptor* descriptor) {
            if (!descriptor)
                throw Vantel::ArgumentException("The parameter is not a study type. (Parameter 'parameter')");
            newStudyCommandManager_->ExecuteNewStudyCmd(*descriptor);
        },
        [this](const Models::StudyTypeDescriptor*) { return !IsLocked(); });
}

// Settings that already have a location are left untouched. Missing settings go through
// ReplaceDefaultSettings, which announces the change.
void WorkspaceViewModel::RepairDefaultSettings(const Models::DefaultSettingsModel& applicationDefaults) {
    if (!DefaultSettingsModel()) {
        ReplaceDefaultSettings(std::make_shared<Models::DefaultSettingsModel>(applicationDefaults));
    } else if (!DefaultSettingsModel()->Location) {
        if (!applicationDefaults.Location)
            throw Vantel::ArgumentException("The application defaults have no location. (Parameter 'applicationDefaults')");
        // A new Location object is made and the pointer is not shared, so a later edit of this
        // workspace's location leaves the application's default as it was.
        DefaultSettingsModel()->Location = std::make_shared<Vantel::SwissEphemeris::Location>(*applicationDefaults.Location);
    }
}

// Copies are made with this workspace's services.
std::shared_ptr<WorkspaceViewModel::StudyViewModel> WorkspaceViewModel::CopyWithoutRecords(
    const StudyViewModel& source) {
    return StudyViewModelForms::CopyWithoutRecords(source, services_);
}

// A study that is not a record generator holds nothing to clear here and is passed over without an
// error.
void WorkspaceViewModel::ClearStudyResults(StudyViewModel& study) {
    auto* generator = dynamic_cast<Vantel::Controls::SwissEph::ViewModels::RecordGeneratorStudyViewModel*>(&study);
    if (!generator) return;
    // Its run's worker is writing the model's records.
    if (generator->IsRunning())
        throw Vantel::InvalidOperationException(
            "The records of a running study cannot be cleared; cancel its run first.");
    generator->ClearResults();
}

void WorkspaceViewModel::RefreshStudyCommands() {
    // The command is made only at the end of construction, so a refresh that comes earlier has to
    // do without it. The base's call must stay, or the copy and delete commands would keep their
    // old state.
    if (newStudyCmd_) newStudyCmd_->NotifyCanExecuteChanged();
    WorkspaceViewModelBase::RefreshStudyCommands();
}

void WorkspaceViewModel::AssignNewId(StudyViewModel& copy) {
    // The identifier is kept in the study's model, not in its view model, so it is replaced there.
    StudyViewModelForms::ModelOf(copy)->SetId(Vantel::NewGuid());
}

}  // namespace Ulzo::ViewModels
