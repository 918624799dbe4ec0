#include "Vantel/Ulzo/Services/WorkspaceRepository.h"

#include "Vantel/Infrastructure/DeploymentSettings.h"
#include "Vantel/Ulzo/JsonConverters/WorkspaceDocumentInfo.h"
#include "Vantel/Ulzo/ViewModels/EphemeridesStudyViewModels.h"
#include "Vantel/Ulzo/ViewModels/StudyViewModelForms.h"

namespace Ulzo::Services {

using ViewModels::StudyViewModelForms;
using ViewModels::WorkspaceViewModel;
using Vantel::Controls::SwissEph::ViewModels::StudyViewModel;
using Vantel::RecordGenerators::Studies::Study;

WorkspaceRepository::WorkspaceRepository(std::shared_ptr<Interfaces::IDefaultSettingsService> defaultSettingsService,
                                         std::shared_ptr<ViewModelServices> viewModelServices)
    : defaultSettingsService_(std::move(defaultSettingsService)), services_(std::move(viewModelServices)) {
    if (!defaultSettingsService_) throw Vantel::ArgumentException("Value cannot be null. (Parameter 'defaultSettingsService')");
    // Opens build view models on a worker, so the catalog must know them first.
    ViewModels::RegisterStudyViewModelTypes();
    // Only reading is used: saving always writes the current layout. The
    // studies get this repository's services, which in the application are
    // the ambient ones the older layout's readers took.
    legacyWorkspaceInfo_.Read = [this](std::string_view content) {
        return StudyViewModelForms::ReadLegacyWorkspace(content, Services());
    };
    legacyWorkspaceInfo_.Write = [](const WorkspaceViewModel&) -> std::string {
        throw Vantel::NotSupportedException("Workspaces are saved in the current layout only.");
    };
}

std::shared_ptr<WorkspaceRepository::ViewModelServices> WorkspaceRepository::Services() {
    std::lock_guard lock(servicesGate_);
    if (!services_) services_ = ViewModelServices::Resolve();
    return services_;
}

std::string WorkspaceRepository::ProductName() const { return Vantel::Infrastructure::ProductIdentity::ProductName; }

const Vantel::AppShell::Services::WorkspaceFileInfo<Models::WorkspaceDocument>& WorkspaceRepository::DocumentInfo() const {
    return JsonConverters::WorkspaceDocumentInfo();
}

const Vantel::AppShell::Services::WorkspaceFileInfo<WorkspaceViewModel>& WorkspaceRepository::LegacyWorkspaceInfo() const {
    return legacyWorkspaceInfo_;
}

std::shared_ptr<WorkspaceViewModel> WorkspaceRepository::CreateNewWorkspace() {
    auto defaults = defaultSettingsService_->GetSettings();
    if (!defaults) throw Vantel::InvalidOperationException("The application has no default settings.");
    return std::make_shared<WorkspaceViewModel>(std::make_shared<Vantel::AppShell::Models::Workspace>(NewWorkspaceName),
                                                std::make_shared<Models::DefaultSettingsModel>(*defaults),
                                                std::make_shared<WorkspaceViewModel::StudyViewModelCollection>(),
                                                Services());
}

std::shared_ptr<StudyViewModel> WorkspaceRepository::CreateStudyViewModel(const std::shared_ptr<Study>& study) {
    return StudyViewModelForms::ViewModelOf(study, Services());
}

std::shared_ptr<WorkspaceViewModel> WorkspaceRepository::CreateWorkspace(Models::WorkspaceDocument& document,
                                                                         StudyViewModels studyViewModels) {
    auto collection = std::make_shared<WorkspaceViewModel::StudyViewModelCollection>();
    for (auto& studyViewModel : studyViewModels) collection->Add(std::move(studyViewModel));
    return std::make_shared<WorkspaceViewModel>(document.Workspace, document.DefaultSettings, std::move(collection),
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
