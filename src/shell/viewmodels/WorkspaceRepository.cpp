#include "shell/viewmodels/WorkspaceRepository.h"

#include "services/Infrastructure/DeploymentSettings.h"
#include "shell/models/WorkspaceDocumentInfo.h"
#include "shell/models/WorkspaceFileReader.h"
#include "shell/viewmodels/EphemeridesStudyViewModels.h"
#include "shell/viewmodels/StudyViewModelForms.h"

namespace Ulzo::Services {

using ViewModels::StudyViewModelForms;
using ViewModels::WorkspaceViewModel;
using Vantel::Controls::SwissEph::ViewModels::StudyViewModel;
using Vantel::RecordGenerators::Studies::Study;

WorkspaceRepository::WorkspaceRepository(std::shared_ptr<Interfaces::IDefaultSettingsService> defaultSettingsService,
                                         std::shared_ptr<ViewModelServices> viewModelServices)
    : defaultSettingsService_(std::move(defaultSettingsService)), services_(std::move(viewModelServices)) {
    if (!defaultSettingsService_) throw Vantel::ArgumentException("Value cannot be null. (Parameter 'defaultSettingsService')");
    if (!services_) throw Vantel::ArgumentException("Value cannot be null. (Parameter 'viewModelServices')");
    // The catalog must know the view models before any study is read.
    ViewModels::RegisterStudyViewModelTypes();
    // Saving always writes the current layout. The studies read from a file
    // of either layout get this repository's services.
    legacyWorkspaceInfo_.Read = [this](Vantel::Infrastructure::FileChunkReader& file) {
        std::function<std::shared_ptr<WorkspaceViewModel>()> build;
        std::shared_ptr<const JsonConverters::LegacyWorkspaceContent> stored = JsonConverters::WorkspaceFileReader::ReadLegacy(file);
        if (stored) build = [this, stored] { return StudyViewModelForms::FromLegacyContent(*stored, Services()); };
        return build;
    };
}

const std::shared_ptr<WorkspaceRepository::ViewModelServices>& WorkspaceRepository::Services() const { return services_; }

std::string WorkspaceRepository::ProductName() const { return Vantel::Infrastructure::ProductIdentity::ProductName; }

const Vantel::AppShell::Services::WorkspaceDocumentFileInfo<Models::WorkspaceDocument>& WorkspaceRepository::DocumentInfo()
    const {
    return JsonConverters::WorkspaceDocumentInfo();
}

const Vantel::AppShell::Services::LegacyWorkspaceFileInfo<WorkspaceViewModel>& WorkspaceRepository::LegacyWorkspaceInfo()
    const {
    return legacyWorkspaceInfo_;
}

std::shared_ptr<WorkspaceViewModel> WorkspaceRepository::CreateNewWorkspace() {
    auto defaults = defaultSettingsService_->GetSettings();
    if (!defaults) throw Vantel::InvalidOperationException("The application has no default settings.");
    return std::make_shared<WorkspaceViewModel>(std::make_shared<Vantel::AppShell::Models::Workspace>(NewWorkspaceName),
                                                std::make_shared<Models::DefaultSettingsModel>(*defaults),
                                                WorkspaceViewModel::StudyViewModelList{}, Services());
}

std::shared_ptr<StudyViewModel> WorkspaceRepository::CreateStudyViewModel(const std::shared_ptr<Study>& study) {
    return StudyViewModelForms::ViewModelOf(study, Services());
}

std::shared_ptr<WorkspaceViewModel> WorkspaceRepository::CreateWorkspace(Models::WorkspaceDocument& document,
                                                                         StudyViewModels studyViewModels) {
    return std::make_shared<WorkspaceViewModel>(
        document.Workspace, document.DefaultSettings,
        WorkspaceViewModel::StudyViewModelList(std::make_move_iterator(studyViewModels.begin()),
                                               std::make_move_iterator(studyViewModels.end())),
        Services());
}

void WorkspaceRepository::RehydrateWorkspace(WorkspaceViewModel& workspace) {
    auto defaults = defaultSettingsService_->GetSettings();
    if (!defaults) throw Vantel::InvalidOperationException("The application has no default settings.");
    workspace.RepairDefaultSettings(*defaults);
}

void WorkspaceRepository::SetWorkspaceName(WorkspaceViewModel& workspace, const std::string& name) { workspace.SetName(name); }

std::shared_ptr<Vantel::AppShell::Models::Workspace> WorkspaceRepository::WorkspaceModelOf(
    const WorkspaceViewModel& workspace) const {
    return workspace.Workspace();
}

std::shared_ptr<Models::DefaultSettingsModel> WorkspaceRepository::DefaultSettingsOf(const WorkspaceViewModel& workspace) const {
    return workspace.DefaultSettingsModel();
}

WorkspaceRepository::StudyViewModels WorkspaceRepository::StudyViewModelsOf(const WorkspaceViewModel& workspace) const {
    const auto& studies = workspace.StudyViewModels();
    return StudyViewModels(studies.begin(), studies.end());
}

std::shared_ptr<Study> WorkspaceRepository::StudyOf(const StudyViewModel& studyViewModel) const {
    return StudyViewModelForms::ModelOf(studyViewModel);
}

}  // namespace Ulzo::Services
