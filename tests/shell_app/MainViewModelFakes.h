#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SettledBackground.h"
#include "ShellAppFakes.h"
#include "shell/models/Workspace.h"
#include "services/AppServices/ManualDispatcher.h"
#include "shell/app/MainViewModelBase.h"
#include "services/Infrastructure/IOException.h"

namespace ShellAppTests {

// A workspace with the flags the main view model follows.
class FakeWorkspace final : public Vantel::Library::ObservableObject {
public:
    // Gives the list the Empty() and index access of a collection. The index is not checked, so it
    // must be below items.size().
    struct Studies {
        std::vector<std::string> items;
        bool Empty() const { return items.empty(); }
        const std::string& operator[](std::size_t i) const { return items[i]; }
    };

    explicit FakeWorkspace(std::string name = "New workspace")
        : workspace_(std::make_shared<Vantel::AppShell::Models::Workspace>(std::move(name))) {}

    const std::shared_ptr<Vantel::AppShell::Models::Workspace>& Workspace() const { return workspace_; }
    // Hands out the public `studies` member by reference. A test that fills `studies.items`
    // changes what the view model sees on its next read, but no notification is raised.
    const Studies& StudyViewModels() const { return studies; }
    const std::optional<std::string>& Selected() const { return selected_; }
    // Notifies on every call, even when the same study is chosen again. Once called there is no
    // way back to an empty selection.
    void SetSelectedStudyViewModel(const std::string& study) {
        selected_ = study;
        OnPropertyChanged("SelectedStudyViewModel");
    }
    bool IsDirty() const { return dirty_; }
    void SetIsDirty(bool value) { SetProperty(dirty_, value, "IsDirty"); }
    bool IsLocked() const { return locked_; }
    void SetIsLocked(bool value) { SetProperty(locked_, value, "IsLocked"); }
    bool IsAnyStudyRunning() const { return running_; }
    void SetIsAnyStudyRunning(bool value) { SetProperty(running_, value, "IsAnyStudyRunning"); }
    // Goes through the setter rather than the field, so that observers hear of the reset under the
    // same "IsDirty" name.
    void ResetIsDirty() { SetIsDirty(false); }
    void Dispose() { ++disposals; }

    Studies studies;
    // A count rather than a flag, so that a test can tell a workspace never disposed (0) from one
    // disposed twice (2).
    int disposals = 0;

private:
    std::shared_ptr<Vantel::AppShell::Models::Workspace> workspace_;
    std::optional<std::string> selected_;
    bool dirty_ = false;
    bool locked_ = false;
    bool running_ = false;
};

// Empty, because it only fills the settings parameter of the view model template.
struct FakeSettings {};

// Opens and saves nothing on disk. `open` and `save` run where the view model
// runs them (a worker), so they must touch only what the test hands them.
struct FakeRepository final : Vantel::AppShell::Services::Interfaces::IWorkspaceRepository<FakeWorkspace> {
    using Opened = Vantel::AppShell::Services::Interfaces::OpenedWorkspace<FakeWorkspace>;
    using PreparedSave = Vantel::AppShell::Services::Interfaces::PreparedWorkspaceSave;

    // Changes when a workspace is adopted or a save is committed, not when a file is merely read
    // or a save prepared.
    std::string activeFilePath;
    // Left unset, reading gives a fresh workspace. It is not called at all while `build` is set.
    std::function<std::shared_ptr<FakeWorkspace>(const std::string&)> open;
    // When set, reading gives this as the build step instead of a workspace.
    std::function<std::shared_ptr<FakeWorkspace>()> build;
    std::function<void(const std::string&)> save;  // throws to fail
    std::vector<std::string> saves;                // committed saves, in order
    int newWorkspaces = 0;

    const std::string& ActiveFilePath() const override { return activeFilePath; }
    std::shared_ptr<FakeWorkspace> NewWorkspace() override {
        ++newWorkspaces;
        return std::make_shared<FakeWorkspace>();
    }
    // Reads first and adopts second, so an `open` that throws leaves the active path as it was.
    std::shared_ptr<FakeWorkspace> OpenWorkspace(const std::string& filePath) override {
        const auto opened = ReadWorkspace(filePath);
        AdoptWorkspace(opened);
        return opened.Workspace;
    }
    void SaveWorkspaceAs(const std::string& filePath, FakeWorkspace& workspace) override {
        SaveWorkspace(filePath, workspace);
    }
    // Runs both halves of a prepared save in order. If the write throws, the commit is never
    // reached, so neither `saves` nor the active path changes.
    void SaveWorkspace(const std::string& filePath, FakeWorkspace& workspace) override {
        const auto prepared = PrepareSave(filePath, workspace);
        prepared.Write();
        prepared.Commit();
    }
    // The path travels inside the result and is not stored here; only AdoptWorkspace makes it the
    // active one.
    Opened ReadWorkspace(const std::string& filePath) override {
        if (build) return {nullptr, filePath, false, build};
        return {open ? open(filePath) : std::make_shared<FakeWorkspace>(), filePath, false, {}};
    }
    void AdoptWorkspace(const Opened& opened) override { activeFilePath = opened.FilePath; }
    PreparedSave PrepareSave(const std::string& filePath, FakeWorkspace&) override {
        // The write step owns copies of `save` and the path, so it reads nothing from the
        // repository while on a worker. Setting `save` afterwards does not affect a save already
        // prepared.
        return {[save = save, filePath] {
                    if (save) save(filePath);
                },
                [this, filePath] {
                    // The commit step works on the repository through `this`, so the repository
                    // must outlive every prepared save. It is also the only place where a save is
                    // recorded.
                    saves.push_back(filePath);
                    activeFilePath = filePath;
                }};
    }
};

struct FakeWindowService final : Vantel::AppShell::Services::Interfaces::IShellWindowService {
    // What the open picker answers. Left empty, the picker finishes without a path.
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
        // The future is already finished and holds the pick as it was at the time of the call, so
        // set `openPick` before running the command.
        return QtFuture::makeReadyFuture(openPick);
    }
    QFuture<std::optional<std::string>> ShowSaveFileDialogAsync(const std::string& title, const std::string& suggested,
                                                                const std::string& extension, const std::string&,
                                                                const std::vector<std::string>&,
                                                                const std::vector<std::string>&,
                                                                const std::vector<std::string>&) override {
        // Joins three arguments to let one comparison check them all: title "Save", suggestion
        // "Work" and extension ".ulzo" are recorded as "Save|Work|.ulzo".
        pickers.push_back(title + "|" + suggested + "|" + extension);
        return QtFuture::makeReadyFuture(savePick);
    }
};

struct FakeRecentFiles final : Vantel::AppServices::Core::IRecentFilesManager {
    Vantel::AppServices::Core::RecentFilesCollection paths;
    std::vector<std::string> calls;
    bool fail = false;
    Vantel::AppServices::Core::RecentFilesCollection& RecentFilePaths() override { return paths; }
    // Completes without an error whatever `fail` says, and leaves no entry in `calls`.
    void LoadAsync(Completion then) override { then(nullptr); }
    void AddOrUpdateAsync(const std::string& filePath, Completion then) override { Call("add " + filePath, then); }
    void RemoveAsync(const std::string& filePath, Completion then) override { Call("remove " + filePath, then); }

private:
    // Records the call before completing it, so a failing call is listed too. The completion runs
    // on the caller's stack, with a null exception pointer for success.
    void Call(std::string call, const Completion& then) {
        calls.push_back(std::move(call));
        then(fail ? std::make_exception_ptr(std::runtime_error("The recent files list is locked.")) : nullptr);
    }
};

struct FakeDocumentation final : Vantel::AppServices::Core::IDocumentHandlerService {
    bool fail = false;
    void OpenDocumentation() override {
        // The exception leaves the call itself, as there is no completion to carry it.
        if (fail) throw std::runtime_error("No browser.");
    }
};

struct FakeActivity final : Vantel::AppServices::Core::IActivityReportingService {
    std::vector<std::string> statuses;  // "underway X", "idle X", "transient X"
    // Drops the handler, so nobody is ever told of a change; tests read `statuses` instead.
    Vantel::Library::SubscriptionId SubscribePropertyChanged(PropertyChangedHandler) override { return 0; }
    void UnsubscribePropertyChanged(Vantel::Library::SubscriptionId) override {}
    // Gives the last entry with its prefix: after ActivityUnderway("Saving") the text is "underway
    // Saving".
    std::string ActivityText() const override { return statuses.empty() ? "" : statuses.back(); }
    void SetActivityText(const std::string& text) override { statuses.push_back("text " + text); }
    // Stays true even after ActivityUnderway, so it cannot be used to wait for work to end.
    bool IsIdle() const override { return true; }
    void SetIsIdle(bool) override {}
    void ActivityUnderway(const std::string& text) override { statuses.push_back("underway " + text); }
    void SetIdleState(const std::string& text) override { statuses.push_back("idle " + text); }
    void TransientMessage(const std::string& text) override { statuses.push_back("transient " + text); }
};

struct FakeTheme final : Vantel::Infrastructure::IThemeSettingsService {
    std::vector<std::string> saved;
    std::string LoadTheme() override { return "Dark"; }
    std::shared_future<void> SaveThemeAsync(const std::string& theme) override {
        saved.push_back(theme);
        std::promise<void> done;
        // Fulfilled before the future is handed out, so waiting on it never blocks. The shared
        // state lives on in the future after this local promise is gone.
        done.set_value();
        return done.get_future().share();
    }
};

struct FakeGate final : Vantel::Infrastructure::IStartupDataGate {
    std::promise<void> promise;
    // Must be declared after `promise`, since members are initialised in that order. A promise
    // gives its future only once, so one shared future is kept and copies of it are handed out.
    std::shared_future<void> future = promise.get_future().share();
    bool open = false;
    std::shared_future<void> WhenOpen() const override { return future; }
    bool IsOpen() const override { return open; }
    // Sets the flag before the promise, so that whoever the future wakes already finds IsOpen()
    // true. Call it once: a second set_value throws std::future_error.
    void Open() {
        open = true;
        promise.set_value();
    }
};

class TestMainViewModel final
    : public Vantel::AppShell::ViewModels::MainViewModelBase<FakeWorkspace, FakeSettings> {
public:
    // Fixes the product identity and forwards the remaining arguments unchanged, so tests pass
    // just the services the base constructor takes after it.
    template <class... Args>
    explicit TestMainViewModel(Args&&... args)
        : MainViewModelBase(Vantel::AppShell::ProductIdentity("Ulzo", ".ulzo"), std::forward<Args>(args)...) {}
};

// The test's executor and dispatcher, with commands run to their end.
struct Background : SettledBackground {
    // Runs a command to its end.
    template <typename... Param>
    void Execute(Vantel::ObjectModel::BasicCommand<Param...>& command, const Param&... parameter) const {
        command.Execute(parameter...);
        // Without this, work the command gave to the executor could still be pending when the test
        // makes its checks.
        Settle();
    }
};

}  // namespace ShellAppTests
