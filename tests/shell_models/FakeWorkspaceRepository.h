/*
 * Fills in the hooks of WorkspaceRepositoryBase with minimal types, so that workspace files can be
 * read and written without the real view models. Current documents and legacy files both end as a
 * FakeWorkspace, which holds shared pointers to the model, the default settings and the study view
 * models. The hooks either build such a workspace from parts or hand its parts back. Legacy files
 * are handled in two steps, a read that parses the content and a build step that makes the view
 * models from it.
 */
#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "studies/layouts/IDataGridLayoutHolder.h"
#include "shell/models/LegacyWorkspaceLayout.h"
#include "shell/models/WorkspaceDocumentInfo.h"
#include "shell/models/WorkspaceFileReader.h"

// The smallest workspace and study view models the repository can work with:
// they hold what the file is built from and nothing else.
struct FakeStudyViewModel final : Vantel::Controls::SwissEph::Services::IDataGridLayoutHolder {
    using Layout = std::shared_ptr<Vantel::PresentationServices::Services::DataGridLayout>;
    explicit FakeStudyViewModel(std::shared_ptr<Vantel::RecordGenerators::Studies::Study> study)
        : Study(std::move(study)) {}
    Layout DataGridLayout() const override { return layout; }
    void SetDataGridLayout(Layout value) override { layout = std::move(value); }

    std::shared_ptr<Vantel::RecordGenerators::Studies::Study> Study;
    // The thread that made it: view models are made where the window lives.
    std::thread::id MadeOn = std::this_thread::get_id();
    // Starts as a default layout and not as null, so a study that was given no layout still has
    // one to hand out.
    Layout layout = std::make_shared<Vantel::PresentationServices::Services::DataGridLayout>();
};

// Copying the struct copies pointers only: both copies then share one model, one settings object
// and the same studies.
struct FakeWorkspace {
    std::shared_ptr<Vantel::AppShell::Models::Workspace> Workspace;
    std::shared_ptr<Ulzo::Models::DefaultSettingsModel> DefaultSettings;
    std::vector<std::shared_ptr<FakeStudyViewModel>> Studies;
};

class FakeWorkspaceRepository final
    : public Vantel::AppShell::Services::WorkspaceRepositoryBase<FakeWorkspace, Ulzo::Models::DefaultSettingsModel,
                                                                 Ulzo::Models::WorkspaceDocument,
                                                                 Vantel::RecordGenerators::Studies::Study,
                                                                 FakeStudyViewModel> {
public:
    // The source that new and incomplete workspaces are filled from. Its Location must be set
    // whenever a workspace has settings without one, because RehydrateWorkspace dereferences it
    // unchecked.
    std::shared_ptr<Ulzo::Models::DefaultSettingsModel> ApplicationDefaults =
        std::make_shared<Ulzo::Models::DefaultSettingsModel>();

protected:
    std::string ProductName() const override { return "Ulzo"; }
    const Vantel::AppShell::Services::WorkspaceDocumentFileInfo<Ulzo::Models::WorkspaceDocument>& DocumentInfo()
        const override {
        return Ulzo::JsonConverters::WorkspaceDocumentInfo();
    }
    const Vantel::AppShell::Services::LegacyWorkspaceFileInfo<FakeWorkspace>& LegacyWorkspaceInfo() const override {
        // Made on the first call and then shared by all repositories. That works because the
        // function inside captures nothing from any one of them.
        static const Vantel::AppShell::Services::LegacyWorkspaceFileInfo<FakeWorkspace> info{
            [](Vantel::Infrastructure::FileChunkReader& file) -> std::function<std::shared_ptr<FakeWorkspace>()> {
                // Everything needed from the file is taken out here. The build step below shares
                // ownership of this content, so it can run later, when the reader is gone.
                std::shared_ptr<const Ulzo::JsonConverters::LegacyWorkspaceContent> read =
                    Ulzo::JsonConverters::WorkspaceFileReader::ReadLegacy(file);
                // Returns an empty function when there is no legacy content, so the caller must
                // test it before calling.
                if (!read) return {};
                // Makes the view models when it is called, not when the file is read, so their
                // MadeOn is the thread that runs this step.
                return [read] {
                    auto workspace =
                        std::make_shared<FakeWorkspace>(FakeWorkspace{read->Workspace, read->DefaultSettingsModel, {}});
                    for (auto& entry : read->StudyViewModels) {
                        auto studyViewModel = std::make_shared<FakeStudyViewModel>(entry.Study);
                        // An entry without a layout keeps the default one from the constructor;
                        // passing the null on would overwrite it.
                        if (entry.Layout) studyViewModel->SetDataGridLayout(entry.Layout);
                        workspace->Studies.push_back(studyViewModel);
                    }
                    return workspace;
                };
            }};
        return info;
    }
    // Gives the workspace a settings object of its own, so that replacing values in it leaves
    // ApplicationDefaults alone.
    std::shared_ptr<FakeWorkspace> CreateNewWorkspace() override {
        return std::make_shared<FakeWorkspace>(
            FakeWorkspace{std::make_shared<Vantel::AppShell::Models::Workspace>("New workspace"),
                          std::make_shared<Ulzo::Models::DefaultSettingsModel>(*ApplicationDefaults),
                          {}});
    }
    std::shared_ptr<FakeStudyViewModel> CreateStudyViewModel(
        const std::shared_ptr<Vantel::RecordGenerators::Studies::Study>& study) override {
        return std::make_shared<FakeStudyViewModel>(study);
    }
    // Takes over the document's model and settings by pointer, so the document and the workspace
    // share them afterwards.
    std::shared_ptr<FakeWorkspace> CreateWorkspace(Ulzo::Models::WorkspaceDocument& document,
                                                   StudyViewModels studyViewModels) override {
        return std::make_shared<FakeWorkspace>(
            FakeWorkspace{document.Workspace, document.DefaultSettings, std::move(studyViewModels)});
    }
    // Fills only what is absent. Without settings the workspace gets a full copy of the defaults;
    // with settings but no location it gets just a copy of the default location and keeps, say,
    // its own interval. Settings that have a location are left as they are.
    void RehydrateWorkspace(FakeWorkspace& workspace) override {
        if (!workspace.DefaultSettings)
            workspace.DefaultSettings = std::make_shared<Ulzo::Models::DefaultSettingsModel>(*ApplicationDefaults);
        else if (!workspace.DefaultSettings->Location)
            workspace.DefaultSettings->Location =
                std::make_shared<Vantel::SwissEphemeris::Location>(*ApplicationDefaults->Location);
    }
    // Renames the shared model, so everyone who holds that model sees the new name.
    void SetWorkspaceName(FakeWorkspace& workspace, const std::string& name) override { workspace.Workspace->Name = name; }
    std::shared_ptr<Vantel::AppShell::Models::Workspace> WorkspaceModelOf(const FakeWorkspace& workspace) const override {
        return workspace.Workspace;
    }
    std::shared_ptr<Ulzo::Models::DefaultSettingsModel> DefaultSettingsOf(const FakeWorkspace& workspace) const override {
        return workspace.DefaultSettings;
    }
    // The list is returned as a copy, but its entries are the workspace's own study view models.
    StudyViewModels StudyViewModelsOf(const FakeWorkspace& workspace) const override { return workspace.Studies; }
    std::shared_ptr<Vantel::RecordGenerators::Studies::Study> StudyOf(const FakeStudyViewModel& studyViewModel) const override {
        return studyViewModel.Study;
    }
};
