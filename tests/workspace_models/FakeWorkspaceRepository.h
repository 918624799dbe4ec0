/*
 * Supplies the workspace repository's base class with minimal types, so that opening and saving
 * can be tested without the real view models. The base reaches the fakes through the protected
 * overrides, which create workspaces and study view models and take them apart again for writing.
 * Files of the older layout come in through LegacyWorkspaceInfo, while documents of the current
 * layout pass through CreateWorkspace. The objects are shared by pointer throughout; the
 * application's defaults are the exception and are copied before a workspace gets them.
 */
#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "study_layouts/IDataGridLayoutHolder.h"
#include "workspace_models/LegacyWorkspaceLayout.h"
#include "workspace_models/WorkspaceDocumentInfo.h"
#include "workspace_models/WorkspaceFileReader.h"

// The smallest workspace and study view models the repository can work with:
// they hold what the file is built from and nothing else.
struct FakeStudyViewModel final : Ulzo::StudyLayouts::IDataGridLayoutHolder {
    using Layout = std::shared_ptr<Ulzo::StudyLayouts::DataGridLayout>;
    explicit FakeStudyViewModel(std::shared_ptr<Ulzo::Records::Study> study) : Study(std::move(study)) {}
    Layout DataGridLayout() const override { return layout; }
    void SetDataGridLayout(Layout value) override { layout = std::move(value); }

    std::shared_ptr<Ulzo::Records::Study> Study;
    // The thread that made it: view models are made where the window lives.
    std::thread::id MadeOn = std::this_thread::get_id();
    // Starts out non-null, so a study loaded without a layout still has one.
    Layout layout = std::make_shared<Ulzo::StudyLayouts::DataGridLayout>();
};

// Built below by brace initialization, so the order of these members matters.
struct FakeWorkspace {
    std::shared_ptr<Ulzo::WorkspaceModels::Workspace> Workspace;
    std::shared_ptr<Ulzo::WorkspaceModels::DefaultSettingsModel> DefaultSettings;
    std::vector<std::shared_ptr<FakeStudyViewModel>> Studies;
};

class FakeWorkspaceRepository final
    : public Ulzo::WorkspaceModels::WorkspaceRepositoryBase<FakeWorkspace, Ulzo::WorkspaceModels::DefaultSettingsModel,
                                                            Ulzo::WorkspaceModels::WorkspaceDocument,
                                                            Ulzo::Records::Study, FakeStudyViewModel> {
public:
    // Public so that a test can change the defaults. Its Location must stay set, because copying a
    // model without one throws.
    std::shared_ptr<Ulzo::WorkspaceModels::DefaultSettingsModel> ApplicationDefaults =
        std::make_shared<Ulzo::WorkspaceModels::DefaultSettingsModel>();

protected:
    std::string ProductName() const override { return "Ulzo"; }
    const Ulzo::WorkspaceModels::WorkspaceDocumentFileInfo<Ulzo::WorkspaceModels::WorkspaceDocument>& DocumentInfo()
        const override {
        return Ulzo::WorkspaceModels::WorkspaceDocumentInfo();
    }
    const Ulzo::WorkspaceModels::LegacyWorkspaceFileInfo<FakeWorkspace>& LegacyWorkspaceInfo() const override {
        // Made once, on the first call, and kept for good, since callers receive a reference to
        // it.
        static const Ulzo::WorkspaceModels::LegacyWorkspaceFileInfo<FakeWorkspace> info{
            [](Ulzo::Services::FileChunkReader& file) -> std::function<std::shared_ptr<FakeWorkspace>()> {
                // Loading has two stages. The file is read here and now, while the returned
                // function builds the workspace when it is called, so MadeOn records the thread of
                // that second call.
                std::shared_ptr<const Ulzo::WorkspaceModels::LegacyWorkspaceContent> read =
                    Ulzo::WorkspaceModels::WorkspaceFileReader::ReadLegacy(file);
                // An empty function reports that no content was obtained; the caller has to test
                // it before calling.
                if (!read) return {};
                // Capturing the pointer by value keeps the content alive until the second stage.
                // Workspace and settings are shared with it, not copied.
                return [read] {
                    auto workspace =
                        std::make_shared<FakeWorkspace>(FakeWorkspace{read->Workspace, read->DefaultSettingsModel, {}});
                    for (auto& entry : read->StudyViewModels) {
                        auto studyViewModel = std::make_shared<FakeStudyViewModel>(entry.Study);
                        // A missing layout is skipped; setting null would wipe out the one the
                        // view model starts with.
                        if (entry.Layout) studyViewModel->SetDataGridLayout(entry.Layout);
                        workspace->Studies.push_back(studyViewModel);
                    }
                    return workspace;
                };
            }};
        return info;
    }
    // The settings are a copy with a Location of their own, so edits in a new workspace don't
    // reach ApplicationDefaults.
    std::shared_ptr<FakeWorkspace> CreateNewWorkspace() override {
        return std::make_shared<FakeWorkspace>(
            FakeWorkspace{std::make_shared<Ulzo::WorkspaceModels::Workspace>("New workspace"),
                          std::make_shared<Ulzo::WorkspaceModels::DefaultSettingsModel>(*ApplicationDefaults),
                          {}});
    }
    std::shared_ptr<FakeStudyViewModel> CreateStudyViewModel(
        const std::shared_ptr<Ulzo::Records::Study>& study) override {
        return std::make_shared<FakeStudyViewModel>(study);
    }
    std::shared_ptr<FakeWorkspace> CreateWorkspace(Ulzo::WorkspaceModels::WorkspaceDocument& document,
                                                   StudyViewModels studyViewModels) override {
        return std::make_shared<FakeWorkspace>(
            FakeWorkspace{document.Workspace, document.DefaultSettings, std::move(studyViewModels)});
    }
    // Fills in what a loaded workspace lacks. Without settings it gets a full copy of the
    // defaults; with settings but no Location it gets just the location, so a stored interval of 5
    // stays 5. The null test has to come first, as the second branch dereferences the settings.
    void RehydrateWorkspace(FakeWorkspace& workspace) override {
        if (!workspace.DefaultSettings)
            workspace.DefaultSettings =
                std::make_shared<Ulzo::WorkspaceModels::DefaultSettingsModel>(*ApplicationDefaults);
        else if (!workspace.DefaultSettings->Location)
            workspace.DefaultSettings->Location =
                std::make_shared<Ulzo::EphemerisEngine::Location>(*ApplicationDefaults->Location);
    }
    void SetWorkspaceName(FakeWorkspace& workspace, const std::string& name) override { workspace.Workspace->Name = name; }
    std::shared_ptr<Ulzo::WorkspaceModels::Workspace> WorkspaceModelOf(const FakeWorkspace& workspace) const override {
        return workspace.Workspace;
    }
    std::shared_ptr<Ulzo::WorkspaceModels::DefaultSettingsModel> DefaultSettingsOf(
        const FakeWorkspace& workspace) const override {
        return workspace.DefaultSettings;
    }
    // The list is returned by value, but its entries point to the same view models.
    StudyViewModels StudyViewModelsOf(const FakeWorkspace& workspace) const override { return workspace.Studies; }
    std::shared_ptr<Ulzo::Records::Study> StudyOf(const FakeStudyViewModel& studyViewModel) const override {
        return studyViewModel.Study;
    }
};
