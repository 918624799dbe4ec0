#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "study_viewmodels/ViewModelServices.h"
#include "workspace_models/DefaultSettingsService.h"
#include "workspace_models/WorkspaceDocument.h"
#include "workspace_models/WorkspaceRepositoryBase.h"
#include "workspace_viewmodels/IWorkspaceRepository.h"
#include "workspace_viewmodels/WorkspaceViewModel.h"

namespace Ulzo::WorkspaceViewModels {

// The application's workspace files: the current layout and the older one,
// the study kinds of the catalog, and new workspaces from a copy of the
// application's default settings. Opening and saving block until done; the
// caller runs them off the UI thread and keeps the workspace locked
// meanwhile, and builds an opened workspace's view models on the UI thread.
class WorkspaceRepository final
    : public Ulzo::WorkspaceModels::WorkspaceRepositoryBase<
          WorkspaceViewModels::WorkspaceViewModel, WorkspaceModels::DefaultSettingsModel,
          WorkspaceModels::WorkspaceDocument, Ulzo::Records::Study, Ulzo::StudyViewModels::StudyViewModel>,
      public IWorkspaceRepository {
public:
    using ViewModelServices = Ulzo::StudyViewModels::ViewModelServices;

    static constexpr const char* NewWorkspaceName = "New workspace";

    WorkspaceRepository(std::shared_ptr<WorkspaceModels::IDefaultSettingsService> defaultSettingsService,
                        std::shared_ptr<ViewModelServices> viewModelServices);

    const std::shared_ptr<ViewModelServices>& Services() const;

protected:
    std::string ProductName() const override;
    const Ulzo::WorkspaceModels::WorkspaceDocumentFileInfo<WorkspaceModels::WorkspaceDocument>& DocumentInfo()
        const override;
    const Ulzo::WorkspaceModels::LegacyWorkspaceFileInfo<WorkspaceViewModels::WorkspaceViewModel>& LegacyWorkspaceInfo()
        const override;
    std::shared_ptr<WorkspaceViewModels::WorkspaceViewModel> CreateNewWorkspace() override;
    std::shared_ptr<Ulzo::StudyViewModels::StudyViewModel> CreateStudyViewModel(
        const std::shared_ptr<Ulzo::Records::Study>& study) override;
    std::shared_ptr<WorkspaceViewModels::WorkspaceViewModel> CreateWorkspace(
        WorkspaceModels::WorkspaceDocument& document, StudyViewModels studyViewModels) override;
    void RehydrateWorkspace(WorkspaceViewModels::WorkspaceViewModel& workspace) override;

    void SetWorkspaceName(WorkspaceViewModels::WorkspaceViewModel& workspace, const std::string& name) override;
    std::shared_ptr<Ulzo::WorkspaceModels::Workspace> WorkspaceModelOf(
        const WorkspaceViewModels::WorkspaceViewModel& workspace) const override;
    std::shared_ptr<WorkspaceModels::DefaultSettingsModel> DefaultSettingsOf(
        const WorkspaceViewModels::WorkspaceViewModel& workspace) const override;
    StudyViewModels StudyViewModelsOf(const WorkspaceViewModels::WorkspaceViewModel& workspace) const override;
    std::shared_ptr<Ulzo::Records::Study> StudyOf(
        const Ulzo::StudyViewModels::StudyViewModel& studyViewModel) const override;

private:
    std::shared_ptr<WorkspaceModels::IDefaultSettingsService> defaultSettingsService_;
    std::shared_ptr<ViewModelServices> services_;
    Ulzo::WorkspaceModels::LegacyWorkspaceFileInfo<WorkspaceViewModels::WorkspaceViewModel> legacyWorkspaceInfo_;
};

}  // namespace Ulzo::WorkspaceViewModels
