#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "shell/models/WorkspaceRepositoryBase.h"
#include "studies/viewmodels/ViewModelServices.h"
#include "shell/models/WorkspaceDocument.h"
#include "shell/models/DefaultSettingsService.h"
#include "shell/viewmodels/IWorkspaceRepository.h"
#include "shell/viewmodels/WorkspaceViewModel.h"

namespace Ulzo::Services {

// The application's workspace files: the current layout and the older one,
// the study kinds of the catalog, and new workspaces from a copy of the
// application's default settings. Opening and saving block until done; the
// caller runs them off the UI thread and keeps the workspace locked
// meanwhile, and builds an opened workspace's view models on the UI thread.
class WorkspaceRepository final
    : public Vantel::AppShell::Services::WorkspaceRepositoryBase<
          ViewModels::WorkspaceViewModel, Models::DefaultSettingsModel, Models::WorkspaceDocument,
          Vantel::RecordGenerators::Studies::Study, Vantel::Controls::SwissEph::ViewModels::StudyViewModel>,
      public Interfaces::IWorkspaceRepository {
public:
    using ViewModelServices = Vantel::Controls::SwissEph::ViewModels::ViewModelServices;

    static constexpr const char* NewWorkspaceName = "New workspace";

    WorkspaceRepository(std::shared_ptr<Interfaces::IDefaultSettingsService> defaultSettingsService,
                        std::shared_ptr<ViewModelServices> viewModelServices);

    const std::shared_ptr<ViewModelServices>& Services() const;

protected:
    std::string ProductName() const override;
    const Vantel::AppShell::Services::WorkspaceDocumentFileInfo<Models::WorkspaceDocument>& DocumentInfo() const override;
    const Vantel::AppShell::Services::LegacyWorkspaceFileInfo<ViewModels::WorkspaceViewModel>& LegacyWorkspaceInfo()
        const override;
    std::shared_ptr<ViewModels::WorkspaceViewModel> CreateNewWorkspace() override;
    std::shared_ptr<Vantel::Controls::SwissEph::ViewModels::StudyViewModel> CreateStudyViewModel(
        const std::shared_ptr<Vantel::RecordGenerators::Studies::Study>& study) override;
    std::shared_ptr<ViewModels::WorkspaceViewModel> CreateWorkspace(Models::WorkspaceDocument& document,
                                                                    StudyViewModels studyViewModels) override;
    void RehydrateWorkspace(ViewModels::WorkspaceViewModel& workspace) override;

    void SetWorkspaceName(ViewModels::WorkspaceViewModel& workspace, const std::string& name) override;
    std::shared_ptr<Vantel::AppShell::Models::Workspace> WorkspaceModelOf(
        const ViewModels::WorkspaceViewModel& workspace) const override;
    std::shared_ptr<Models::DefaultSettingsModel> DefaultSettingsOf(const ViewModels::WorkspaceViewModel& workspace) const override;
    StudyViewModels StudyViewModelsOf(const ViewModels::WorkspaceViewModel& workspace) const override;
    std::shared_ptr<Vantel::RecordGenerators::Studies::Study> StudyOf(
        const Vantel::Controls::SwissEph::ViewModels::StudyViewModel& studyViewModel) const override;

private:
    std::shared_ptr<Interfaces::IDefaultSettingsService> defaultSettingsService_;
    std::shared_ptr<ViewModelServices> services_;
    Vantel::AppShell::Services::LegacyWorkspaceFileInfo<ViewModels::WorkspaceViewModel> legacyWorkspaceInfo_;
};

}  // namespace Ulzo::Services
