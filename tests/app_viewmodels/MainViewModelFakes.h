#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SettledBackground.h"
#include "ShellAppFakes.h"
#include "ShellTestSupport.h"
#include "app_viewmodels/MainViewModel.h"
#include "services/IOException.h"
#include "services/ManualDispatcher.h"
#include "workspace_models/Workspace.h"

namespace ShellAppTests {

using Ulzo::AppViewModels::MainViewModel;
using Ulzo::WorkspaceViewModels::WorkspaceViewModel;

// Real workspaces over the study harness's services, with studies whose runs
// the test starts and stops itself.
struct Workspaces {
    // Held by shared_ptr, so a copy of Workspaces makes its workspaces over the same services.
    std::shared_ptr<ShellTest::ShellHarness> harness = std::make_shared<ShellTest::ShellHarness>();

    std::shared_ptr<WorkspaceViewModel> Make(const std::string& name = "New workspace") const {
        return std::make_shared<WorkspaceViewModel>(name, ShellTest::ShellHarness::Defaults(), harness->services);
    }
    std::shared_ptr<ShellTest::EventfulStudyViewModel> AddStudy(WorkspaceViewModel& workspace,
                                                                const std::string& name) const {
        auto study = std::make_shared<ShellTest::EventfulStudyViewModel>(std::make_shared<ShellTest::ScriptedStudy>(),
                                                                         harness->services);
        study->SetName(name);
        workspace.StudyViewModels().Add(study);
        return study;
    }
    // The workspace counts a run from its study's start to its stop.
    void SetIsAnyStudyRunning(WorkspaceViewModel& workspace, bool running) {
        if (!runner) runner = AddStudy(workspace, "Runner");
        if (running)
            runner->NotifyGenerationStarted();
        else
            runner->NotifyGenerationStopped();
    }

    std::shared_ptr<ShellTest::EventfulStudyViewModel> runner;
};

// Counts every change signal of the main view model.
inline void CountChanges(MainViewModel& main, int& count) {
    for (auto changed : {&MainViewModel::WorkspaceViewModelChanged, &MainViewModel::IsDarkThemeChanged,
                         &MainViewModel::CurrentThemeChanged, &MainViewModel::IsUpdateAvailableChanged,
                         &MainViewModel::UpdateMessageChanged, &MainViewModel::IsBusyChanged})
        QObject::connect(&main, changed, [&count] { ++count; });
}

// Opens and saves nothing on disk. `open` and `save` run where the view model
// runs them (a worker), so they must touch only what the test hands them; a
// workspace it opens is one the test made, or one made by the build step on
// the UI thread.
struct FakeRepository final : Ulzo::WorkspaceModels::IWorkspaceRepository<WorkspaceViewModel> {
    using Opened = Ulzo::WorkspaceModels::OpenedWorkspace<WorkspaceViewModel>;
    using PreparedSave = Ulzo::WorkspaceModels::PreparedWorkspaceSave;

    // Public so that a test can add studies to, or start runs in, the workspaces that this
    // repository made.
    Workspaces workspaces;
    std::string activeFilePath;
    std::function<std::shared_ptr<WorkspaceViewModel>(const std::string&)> open;
    // When set, reading gives this as the build step instead of a workspace.
    std::function<std::shared_ptr<WorkspaceViewModel>()> build;
    // Copied into the write step when a save is prepared, so a later change does not affect a save
    // already prepared.
    std::function<void(const std::string&)> save;  // throws to fail
    // Run back on the UI thread, after the worker: throw to fail a save's
    // commit or the taking of an opened workspace.
    std::function<void()> commit, adopt;
    std::vector<std::string> saves;                // committed saves, in order
    int newWorkspaces = 0;

    const std::string& ActiveFilePath() const override { return activeFilePath; }
    std::shared_ptr<WorkspaceViewModel> NewWorkspace() override {
        ++newWorkspaces;
        return workspaces.Make();
    }
    // Does in one call what a background open does in steps: read, build on the calling thread if
    // reading gave no workspace, then adopt.
    std::shared_ptr<WorkspaceViewModel> OpenWorkspace(const std::string& filePath) override {
        auto opened = ReadWorkspace(filePath);
        if (!opened.Workspace) opened.Workspace = opened.Build();
        AdoptWorkspace(opened);
        return opened.Workspace;
    }
    void SaveWorkspaceAs(const std::string& filePath, WorkspaceViewModel& workspace) override {
        SaveWorkspace(filePath, workspace);
    }
    // The commit runs only if the write did not throw, so a failed write leaves both the list of
    // saves and the active path as they were.
    void SaveWorkspace(const std::string& filePath, WorkspaceViewModel& workspace) override {
        const auto prepared = PrepareSave(filePath, workspace);
        prepared.Write();
        prepared.Commit();
    }
    Opened ReadWorkspace(const std::string& filePath) override {
        // The build step wins over `open` when a test sets both. Its result carries a null
        // workspace, which tells the caller to run Build itself.
        if (build) return {nullptr, filePath, false, build};
        if (open) return {open(filePath), filePath, false, {}};
        // Captures a copy of the factory instead of this, so the build step does not depend on the
        // repository's lifetime; the copy shares the harness.
        return {nullptr, filePath, false, [workspaces = workspaces] { return workspaces.Make(); }};
    }
    void AdoptWorkspace(const Opened& opened) override {
        // The hook comes first: if it throws, the previous active path stays.
        if (adopt) adopt();
        activeFilePath = opened.FilePath;
    }
    PreparedSave PrepareSave(const std::string& filePath, WorkspaceViewModel&) override {
        // The write step holds its own copies and never touches the repository, since it may run
        // on a worker. The commit step uses this and reads the `commit` hook when it runs, so the
        // repository must still exist then.
        return {[save = save, filePath] {
                    if (save) save(filePath);
                },
                [this, filePath] {
                    // A throw here leaves the save unrecorded and the active path unchanged.
                    if (commit) commit();
                    saves.push_back(filePath);
                    activeFilePath = filePath;
                }};
    }
};

struct FakeWindowService final : Ulzo::AppViewModels::IShellWindowService {
    // Left empty, the picker's future completes with no path.
    std::optional<std::string> openPick;
    std::optional<std::string> savePick;
    std::vector<std::string> pickers;  // titles, in order
    int locationsEditors = 0, settingsEditors = 0, aboutBoxes = 0;

    void ShowLocationsEditor() override { ++locationsEditors; }
    void ShowDefaultSettingsEditor() override { ++settingsEditors; }
    void ShowAboutDialog() override { ++aboutBoxes; }
    QFuture<std::optional<std::string>> ShowOpenFileDialogAsync(const std::string& title, const std::string&,
                                                                const std::vector<std::string>&,
                                                                const std::vector<std::string>&,
                                                                const std::vector<std::string>&) override {
        pickers.push_back(title);
        return QtFuture::makeReadyFuture(openPick);
    }
    QFuture<std::optional<std::string>> ShowSaveFileDialogAsync(const std::string& title, const std::string& suggested,
                                                                const std::string& extension, const std::string&,
                                                                const std::vector<std::string>&,
                                                                const std::vector<std::string>&,
                                                                const std::vector<std::string>&) override {
        // Title, suggested name and extension are joined by bars, so one string comparison checks
        // all three; T, S and E give "T|S|E".
        pickers.push_back(title + "|" + suggested + "|" + extension);
        return QtFuture::makeReadyFuture(savePick);
    }
};

// Logs the requested changes but leaves `paths` alone, so a test that needs entries in the list
// must put them there.
struct FakeRecentFiles final : Ulzo::Services::IRecentFilesManager {
    Ulzo::Services::RecentFilesModel paths;
    std::vector<std::string> calls;
    bool fail = false;
    Ulzo::Services::RecentFilesModel& RecentFilePaths() override { return paths; }
    // Succeeds even when `fail` is set, and leaves no entry in `calls`.
    void Load(Completion then) override { then(nullptr); }
    void AddOrUpdate(const std::string& filePath, Completion then) override { Call("add " + filePath, then); }
    void Remove(const std::string& filePath, Completion then) override { Call("remove " + filePath, then); }

private:
    void Call(std::string call, const Completion& then) {
        calls.push_back(std::move(call));
        // The completion runs before the method returns, and a null exception_ptr means success. A
        // failing call is still logged.
        then(fail ? std::make_exception_ptr(std::runtime_error("The recent files list is locked.")) : nullptr);
    }
};

struct FakeDocumentation final : Ulzo::Services::IDocumentHandlerService {
    bool fail = false;
    bool available = true;
    int opened = 0;
    bool HasDocumentation() const override { return available; }
    void OpenDocumentation() override {
        // Counted before the throw, so a failed attempt counts too.
        ++opened;
        if (fail) throw std::runtime_error("No browser.");
    }
};

struct FakeActivity final : Ulzo::Services::IActivityReportingService {
    std::vector<std::string> statuses;  // "underway X", "idle X", "transient X"
    // Returns the last log entry with its prefix, such as "idle X", not the bare text.
    std::string ActivityText() const override { return statuses.empty() ? "" : statuses.back(); }
    void SetActivityText(const std::string& text) override { statuses.push_back("text " + text); }
    // Constant: SetIsIdle is ignored, so this fake cannot show a change between busy and idle.
    bool IsIdle() const override { return true; }
    void SetIsIdle(bool) override {}
    void ActivityUnderway(const std::string& text) override { statuses.push_back("underway " + text); }
    void SetIdleState(const std::string& text) override { statuses.push_back("idle " + text); }
    void TransientMessage(const std::string& text) override { statuses.push_back("transient " + text); }
};

struct FakeTheme final : Ulzo::Services::IThemeSettingsService {
    std::vector<std::string> saved;
    std::string LoadTheme() override { return "Dark"; }
    std::shared_future<void> SaveTheme(const std::string& theme) override {
        saved.push_back(theme);
        std::promise<void> done;
        // The value is set before the future is taken, so the caller receives a finished save and
        // cannot block on it.
        done.set_value();
        return done.get_future().share();
    }
};

struct FakeGate final : Ulzo::Services::IStartupDataGate {
    std::promise<void> promise;
    // Must stay below `promise`, because members are initialized in the order they are declared.
    std::shared_future<void> future = promise.get_future().share();
    bool open = false;
    std::shared_future<void> WhenOpen() const override { return future; }
    bool IsOpen() const override { return open; }
    // Call it once: a second set_value throws std::future_error. The flag is set first, so whoever
    // wakes on the future already finds IsOpen true.
    void Open() {
        open = true;
        promise.set_value();
    }
};

// The test's executor and dispatcher, with commands run to their end.
struct Background : SettledBackground {
    // Runs a command to its end.
    template <typename... Param>
    void Execute(Ulzo::ObjectModel::BasicCommand<Param...>& command, const Param&... parameter) const {
        command.Execute(parameter...);
        Settle();
    }
};

}  // namespace ShellAppTests
