/*
 * Fills in the application's part of a workspace repository: which file layouts exist, how
 * workspaces and studies are built, and how their parts are taken out again. The constructor binds
 * the view model types and installs the reader for the older layout, so both are ready before a
 * file is opened. Study creation and model lookup go through StudyViewModelForms, and everything
 * built here shares the one ViewModelServices object. The default settings service is asked anew
 * whenever a workspace is created or rehydrated.
 */
#include "workspace_viewmodels/WorkspaceRepository.h"

#include "services/DeploymentSettings.h"
#include "workspace_models/WorkspaceDocumentInfo.h"
#include "workspace_models/WorkspaceFileReader.h"
#include "workspace_viewmodels/EphemeridesStudyViewModels.h"
#include "workspace_viewmodels/StudyViewModelForms.h"

namespace Ulzo::WorkspaceViewModels {

using Ulzo::Records::Study;
using Ulzo::StudyViewModels::StudyViewModel;

WorkspaceRepository::WorkspaceRepository(
    std::shared_ptr<WorkspaceModels::IDefaultSettingsService> defaultSettingsService,
    std::shared_ptr<ViewModelServices> viewModelServices)
    : defaultSettingsService_(std::move(defaultSettingsService)), services_(std::move(viewModelServices)) {
    // The members are tested, not the parameters, which the initializer list has already moved
    // from.
    if (!defaultSettingsService_)
        throw Ulzo::Core::ArgumentException("Value cannot be null. (Parameter 'defaultSettingsService')");
    if (!services_) throw Ulzo::Core::ArgumentException("Value cannot be null. (Parameter 'viewModelServices')");
    // The catalog must know the view models before any study is read.
    RegisterStudyViewModelTypes();
    // Saving always writes the current layout. The studies read from a file
    // of either layout get this repository's services.
    legacyWorkspaceInfo_.Read = [this](Ulzo::Services::FileChunkReader& file) {
        // Reading is split in two: the file is parsed now, and the view models are made when the
        // returned function is called, which may be later and on another thread. An empty function
        // tells the caller that no content was read. The function shares ownership of the content
        // but holds a plain pointer to this repository, which must still exist when it runs.
        std::function<std::shared_ptr<WorkspaceViewModel>()> build;
        std::shared_ptr<const WorkspaceModels::LegacyWorkspaceContent> stored =
            WorkspaceModels::WorkspaceFileReader::ReadLegacy(file);
        if (stored) build = [this, stored] { return StudyViewModelForms::FromLegacyContent(*stored, Services()); };
        return build;
    };
}

const std::shared_ptr<WorkspaceRepository::ViewModelServices>& WorkspaceRepository::Services() const { return services_; }

std::string WorkspaceRepository::ProductName() const { return Ulzo::Services::ProductIdentity::ProductName; }

const Ulzo::WorkspaceModels::WorkspaceDocumentFileInfo<WorkspaceModels::WorkspaceDocument>&
WorkspaceRepository::DocumentInfo() const {
    return WorkspaceModels::WorkspaceDocumentInfo();
}

const Ulzo::WorkspaceModels::LegacyWorkspaceFileInfo<WorkspaceViewModel>& WorkspaceRepository::LegacyWorkspaceInfo()
    const {
    return legacyWorkspaceInfo_;
}

// The workspace gets its own settings object, so replacing a value in it leaves the service's
// object alone. The study list passed is empty rather than absent, because the constructor refuses
// an absent one.
std::shared_ptr<WorkspaceViewModel> WorkspaceRepository::CreateNewWorkspace() {
    auto defaults = defaultSettingsService_->GetSettings();
    if (!defaults) throw Ulzo::Core::InvalidOperationException("The application has no default settings.");
    return std::make_shared<WorkspaceViewModel>(std::make_shared<Ulzo::WorkspaceModels::Workspace>(NewWorkspaceName),
                                                std::make_shared<WorkspaceModels::DefaultSettingsModel>(*defaults),
                                                WorkspaceViewModel::StudyViewModelList{}, Services());
}

std::shared_ptr<StudyViewModel> WorkspaceRepository::CreateStudyViewModel(const std::shared_ptr<Study>& study) {
    return StudyViewModelForms::ViewModelOf(study, Services());
}

// The studies arrive by value, so their pointers are moved into the new list in the same order. A
// document without a workspace makes the constructor throw a JsonException.
std::shared_ptr<WorkspaceViewModel> WorkspaceRepository::CreateWorkspace(WorkspaceModels::WorkspaceDocument& document,
                                                                         StudyViewModels studyViewModels) {
    return std::make_shared<WorkspaceViewModel>(
        document.Workspace, document.DefaultSettings,
        WorkspaceViewModel::StudyViewModelList(std::make_move_iterator(studyViewModels.begin()),
                                               std::make_move_iterator(studyViewModels.end())),
        Services());
}

void WorkspaceRepository::RehydrateWorkspace(WorkspaceViewModel& workspace) {
    // The settings are fetched before it is known whether anything needs repair, so their absence
    // throws even for a complete workspace.
    auto defaults = defaultSettingsService_->GetSettings();
    if (!defaults) throw Ulzo::Core::InvalidOperationException("The application has no default settings.");
    workspace.RepairDefaultSettings(*defaults);
}

void WorkspaceRepository::SetWorkspaceName(WorkspaceViewModel& workspace, const std::string& name) { workspace.SetName(name); }

std::shared_ptr<Ulzo::WorkspaceModels::Workspace> WorkspaceRepository::WorkspaceModelOf(
    const WorkspaceViewModel& workspace) const {
    return workspace.Workspace();
}

std::shared_ptr<WorkspaceModels::DefaultSettingsModel> WorkspaceRepository::DefaultSettingsOf(
    const WorkspaceViewModel& workspace) const {
    return workspace.DefaultSettingsModel();
}

// Returns a separate list that shares the studies: later additions or removals in the workspace do
// not show in it, but changes to a study do.
WorkspaceRepository::StudyViewModels WorkspaceRepository::StudyViewModelsOf(const WorkspaceViewModel& workspace) const {
    const auto& studies = workspace.StudyViewModels();
    return StudyViewModels(studies.begin(), studies.end());
}

std::shared_ptr<Study> WorkspaceRepository::StudyOf(const StudyViewModel& studyViewModel) const {
    return StudyViewModelForms::ModelOf(studyViewModel);
}

}  // namespace Ulzo::WorkspaceViewModels
