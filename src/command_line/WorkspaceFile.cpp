/*
 * Turns an opened workspace file into plain HeadlessWorkspace data and gives the shared repository
 * base the hooks it needs to create, fill, name and take apart such a workspace. Read runs in
 * three steps: ReadWorkspace yields a build step, that step makes the workspace, and
 * AdoptWorkspace takes the result. The older layout enters through the reader the constructor
 * stores in legacyInfo_, which splits reading from building in the same way.
 */
#include "command_line/WorkspaceFile.h"

#include "services/DeploymentSettings.h"
#include "workspace_models/WorkspaceDocumentInfo.h"
#include "workspace_models/WorkspaceFileReader.h"

namespace Ulzo::CommandLine {

WorkspaceFile::WorkspaceFile() {
    legacyInfo_.Read = [](Ulzo::Services::FileChunkReader& file) {
        std::function<std::shared_ptr<HeadlessWorkspace>()> build;
        std::shared_ptr<const WorkspaceModels::LegacyWorkspaceContent> stored =
            WorkspaceModels::WorkspaceFileReader::ReadLegacy(file);
        // An empty function, not one that builds null, reports that ReadLegacy gave nothing;
        // calling it would throw, so it has to be tested first.
        if (!stored) return build;
        // Holds the parsed content by shared pointer, so the step can run after `file` is gone.
        build = [stored] {
            auto workspace = std::make_shared<HeadlessWorkspace>();
            workspace->Model = stored->Workspace;
            workspace->DefaultSettings = stored->DefaultSettingsModel;
            for (const auto& entry : stored->StudyViewModels) {
                auto study = std::make_shared<HeadlessStudy>(entry.Study);
                // A HeadlessStudy starts with a default layout; skipping a null entry keeps it
                // from being overwritten with null.
                if (entry.Layout) study->SetDataGridLayout(entry.Layout);
                workspace->Studies.push_back(std::move(study));
            }
            return workspace;
        };
        return build;
    };
}

std::shared_ptr<HeadlessWorkspace> WorkspaceFile::Read(const std::string& filePath) {
    auto opened = ReadWorkspace(filePath);
    // Must come before AdoptWorkspace, which is handed `opened` with its Workspace filled in.
    opened.Workspace = opened.Build();
    AdoptWorkspace(opened);
    return opened.Workspace;
}

std::string WorkspaceFile::ProductName() const { return Ulzo::Services::ProductIdentity::ProductName; }

const WorkspaceModels::WorkspaceDocumentFileInfo<WorkspaceModels::WorkspaceDocument>& WorkspaceFile::DocumentInfo()
    const {
    return WorkspaceModels::WorkspaceDocumentInfo();
}

const WorkspaceModels::LegacyWorkspaceFileInfo<HeadlessWorkspace>& WorkspaceFile::LegacyWorkspaceInfo() const {
    return legacyInfo_;
}

std::shared_ptr<HeadlessWorkspace> WorkspaceFile::CreateNewWorkspace() {
    auto workspace = std::make_shared<HeadlessWorkspace>();
    // The name is empty, DefaultSettings stays null and there are no studies.
    workspace->Model = std::make_shared<WorkspaceModels::Workspace>("");
    return workspace;
}

std::shared_ptr<HeadlessStudy> WorkspaceFile::CreateStudyViewModel(const std::shared_ptr<Ulzo::Records::Study>& study) {
    return std::make_shared<HeadlessStudy>(study);
}

std::shared_ptr<HeadlessWorkspace> WorkspaceFile::CreateWorkspace(WorkspaceModels::WorkspaceDocument& document,
                                                                  StudyViewModels studies) {
    auto workspace = std::make_shared<HeadlessWorkspace>();
    workspace->Model = document.Workspace;
    workspace->DefaultSettings = document.DefaultSettings;
    workspace->Studies = std::move(studies);
    return workspace;
}

void WorkspaceFile::SetWorkspaceName(HeadlessWorkspace& workspace, const std::string& name) {
    // Naming swaps in a new model instead of changing the present one, so a pointer taken earlier
    // from WorkspaceModelOf still refers to the old model.
    workspace.Model = std::make_shared<WorkspaceModels::Workspace>(name);
}

std::shared_ptr<WorkspaceModels::Workspace> WorkspaceFile::WorkspaceModelOf(const HeadlessWorkspace& workspace) const {
    return workspace.Model;
}

std::shared_ptr<WorkspaceModels::DefaultSettingsModel> WorkspaceFile::DefaultSettingsOf(
    const HeadlessWorkspace& workspace) const {
    return workspace.DefaultSettings;
}

WorkspaceFile::StudyViewModels WorkspaceFile::StudyViewModelsOf(const HeadlessWorkspace& workspace) const {
    return workspace.Studies;
}

std::shared_ptr<Ulzo::Records::Study> WorkspaceFile::StudyOf(const HeadlessStudy& study) const { return study.Study; }

}  // namespace Ulzo::CommandLine
