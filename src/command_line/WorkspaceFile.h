#pragma once

#include <memory>
#include <string>
#include <vector>

#include "event_lists/StudyEventsHolder.h"
#include "records/Studies.h"
#include "study_layouts/IDataGridLayoutHolder.h"
#include "workspace_models/DefaultSettingsModel.h"
#include "workspace_models/Workspace.h"
#include "workspace_models/WorkspaceDocument.h"
#include "workspace_models/WorkspaceRepositoryBase.h"

namespace Ulzo::CommandLine {

// A study of a workspace read without a window: the study, the column
// layout stored for it and what its Events tab kept, all written back as
// they were read when the workspace is saved.
class HeadlessStudy final : public Ulzo::StudyLayouts::IDataGridLayoutHolder, public EventLists::IStudyEventsHolder {
public:
    explicit HeadlessStudy(std::shared_ptr<Ulzo::Records::Study> study) : Study(std::move(study)) {}
    std::shared_ptr<Ulzo::StudyLayouts::DataGridLayout> DataGridLayout() const override { return layout_; }
    void SetDataGridLayout(std::shared_ptr<Ulzo::StudyLayouts::DataGridLayout> value) override {
        layout_ = std::move(value);
    }
    EventLists::SavedStudyEvents SavedEvents() const override { return events_; }
    void RestoreEvents(const EventLists::SavedStudyEvents& saved) override { events_ = saved; }

    std::shared_ptr<Ulzo::Records::Study> Study;

private:
    std::shared_ptr<Ulzo::StudyLayouts::DataGridLayout> layout_ =
        std::make_shared<Ulzo::StudyLayouts::DataGridLayout>();
    EventLists::SavedStudyEvents events_;
};

// What a workspace file holds, as plain data.
struct HeadlessWorkspace {
    std::shared_ptr<WorkspaceModels::Workspace> Model;
    std::shared_ptr<WorkspaceModels::DefaultSettingsModel> DefaultSettings;
    std::vector<std::shared_ptr<HeadlessStudy>> Studies;
};

// Opens and saves workspace files as the window does (the same readers of
// both layouts, the schema check, unique ids, the record cap, the atomic
// write and its messages naming the file), with plain data where the window
// has view models.
class WorkspaceFile final
    : public WorkspaceModels::WorkspaceRepositoryBase<HeadlessWorkspace, WorkspaceModels::DefaultSettingsModel,
                                                      WorkspaceModels::WorkspaceDocument, Ulzo::Records::Study,
                                                      HeadlessStudy> {
public:
    WorkspaceFile();

    // The workspace read whole, or an exception naming the file.
    std::shared_ptr<HeadlessWorkspace> Read(const std::string& filePath);

protected:
    std::string ProductName() const override;
    const WorkspaceModels::WorkspaceDocumentFileInfo<WorkspaceModels::WorkspaceDocument>& DocumentInfo() const override;
    const WorkspaceModels::LegacyWorkspaceFileInfo<HeadlessWorkspace>& LegacyWorkspaceInfo() const override;
    std::shared_ptr<HeadlessWorkspace> CreateNewWorkspace() override;
    std::shared_ptr<HeadlessStudy> CreateStudyViewModel(const std::shared_ptr<Ulzo::Records::Study>& study) override;
    std::shared_ptr<HeadlessWorkspace> CreateWorkspace(WorkspaceModels::WorkspaceDocument& document,
                                                       StudyViewModels studies) override;
    void SetWorkspaceName(HeadlessWorkspace& workspace, const std::string& name) override;
    std::shared_ptr<WorkspaceModels::Workspace> WorkspaceModelOf(const HeadlessWorkspace& workspace) const override;
    std::shared_ptr<WorkspaceModels::DefaultSettingsModel> DefaultSettingsOf(
        const HeadlessWorkspace& workspace) const override;
    StudyViewModels StudyViewModelsOf(const HeadlessWorkspace& workspace) const override;
    std::shared_ptr<Ulzo::Records::Study> StudyOf(const HeadlessStudy& study) const override;

private:
    WorkspaceModels::LegacyWorkspaceFileInfo<HeadlessWorkspace> legacyInfo_;
};

}  // namespace Ulzo::CommandLine
