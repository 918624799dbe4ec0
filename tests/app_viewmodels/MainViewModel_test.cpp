/*
 * Exercises MainViewModel over the fakes: when its commands are available, which changes it
 * announces, and how it handles themes, update notices, workspace replacement, documentation and
 * closing during a run. The fixture builds the view model on the first call of Main(), so a test
 * sets up its fakes and platform hooks first and then acts. Resetting `main` makes the next call
 * build a fresh one from the fixture's current members. Results are read back from the fakes' logs
 * and from signal counters.
 */
#include <gtest/gtest.h>

#include <QVariant>

#include "MainViewModelFakes.h"

using namespace ShellAppTests;
using Ulzo::AppViewModels::ShellPlatform;
using Ulzo::ObjectModel::Command;

namespace {

class MainViewModelTest : public ::testing::Test {
protected:
    // The hook reads the flag when it is called, so a test may change modalOpen after the view
    // model has been made.
    MainViewModelTest() { platform.IsAnyModalDialogOpen = [this] { return modalOpen; }; }

    // References to the view model, its commands or its workspace obtained here must not be used
    // after main.reset().
    MainViewModel& Main() {
        if (!main) {
            main = std::make_unique<MainViewModel>(dialogs, windows, repository, recent, documentation, activity, theme,
                                                   Ulzo::Core::Logger{}, reporter, gate, background.executor, platform);
            // Connected here so that every view model the fixture makes adds to the same counter.
            QObject::connect(main.get(), &MainViewModel::closeRequested, [this] { ++closeRequests; });
        }
        return *main;
    }
    WorkspaceViewModel& Workspace() { return *Main().WorkspaceViewModel(); }
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeWindowService> windows = std::make_shared<FakeWindowService>();
    std::shared_ptr<FakeRepository> repository = std::make_shared<FakeRepository>();
    std::shared_ptr<FakeRecentFiles> recent = std::make_shared<FakeRecentFiles>();
    std::shared_ptr<FakeDocumentation> documentation = std::make_shared<FakeDocumentation>();
    std::shared_ptr<FakeActivity> activity = std::make_shared<FakeActivity>();
    std::shared_ptr<FakeTheme> theme = std::make_shared<FakeTheme>();
    std::shared_ptr<FakeReporter> reporter = std::make_shared<FakeReporter>();
    std::shared_ptr<FakeGate> gate = std::make_shared<FakeGate>();
    Background background;
    // Handed to the view model when it is made: set its members before.
    ShellPlatform platform;
    // Declared after the fakes, the background and the platform, so it is destroyed before the
    // executor it was given.
    std::unique_ptr<MainViewModel> main;
    int closeRequests = 0;
    bool modalOpen = false;
};

// Reports version 2.1.0 as newer by default. Set `current` for an up-to-date program, or clear
// `page` for a notice without an address.
struct UpdateFound final : Ulzo::Services::IUpdateCheckService {
    bool current = false;
    std::string page = "https://example.org/ulzo/download";
    void CheckForUpdates() override {}
    bool IsCurrent() const override { return current; }
    std::string LatestVersion() const override { return "2.1.0"; }
    std::string UpdatePageUrl() const override { return page; }
};

}  // namespace

TEST_F(MainViewModelTest, CommandRulesFollowTheWorkspaceFlags) {
    // The open gate, the update and the unsaved change each enable some command, so that the later
    // checks start from everything being available.
    gate->Open();
    UpdateFound update;
    Main().SetUpdateStatus(update);
    Workspace().SetIsDirty(true);
    auto& m = Main();
    using Available = std::function<bool()>;
    // Captures the command by reference and asks it anew at each call, so one table serves all the
    // states below.
    const auto of = [](Command& command) -> Available { return [&command] { return command.CanExecute(); }; };
    const std::vector<std::pair<const char*, Available>> workspaceCommands = {
        {"new", of(m.NewWorkspaceCmd())},
        {"open", of(m.OpenWorkspaceCmd())},
        {"recent", [&m] { return m.OpenRecentFileCmd().CanExecute("/data/Recent.ulzo"); }},
        {"save", of(m.SaveWorkspaceCmd())},
        {"saveAs", of(m.SaveWorkspaceAsCmd())},
        {"exit", of(m.ExitApplicationCmd())}};
    const std::vector<std::pair<const char*, Available>> freeCommands = {{"locations", of(m.OpenLocationsEditorCmd())},
                                                                         {"about", of(m.OpenAboutDialogCmd())},
                                                                         {"docs", of(m.OpenDocumentationCmd())},
                                                                         {"theme", of(m.ToggleThemeCmd())},
                                                                         {"update", of(m.OpenUpdatePageCmd())}};

    for (auto& [name, available] : workspaceCommands) EXPECT_TRUE(available()) << name;

    // A run blocks everything that would replace, save or leave the workspace, but neither the
    // free commands nor the default settings editor.
    repository->workspaces.SetIsAnyStudyRunning(Workspace(), true);
    for (auto& [name, available] : workspaceCommands) EXPECT_FALSE(available()) << name;
    for (auto& [name, available] : freeCommands) EXPECT_TRUE(available()) << name;
    EXPECT_TRUE(m.OpenDefaultSettingsEditorCmd().CanExecute());

    // The run ends before the lock is set, so the refusals that follow come from the lock alone.
    // Unlike a run, a lock also closes the default settings editor.
    repository->workspaces.SetIsAnyStudyRunning(Workspace(), false);
    Workspace().SetIsLocked(true);
    for (auto& [name, available] : workspaceCommands) EXPECT_FALSE(available()) << name;
    EXPECT_FALSE(m.OpenDefaultSettingsEditorCmd().CanExecute());

    Workspace().SetIsLocked(false);
    Workspace().SetIsDirty(false);
    // Without unsaved changes there is nothing to save, yet saving under another name stays
    // possible.
    EXPECT_FALSE(m.SaveWorkspaceCmd().CanExecute());
    EXPECT_TRUE(m.SaveWorkspaceAsCmd().CanExecute());
}

TEST_F(MainViewModelTest, WorkspaceNotificationsReevaluateOnlyTheCommandsTheyConcern) {
    auto& m = Main();
    // The order fixes the meaning of the counts below: index 3 is save and index 5 is the default
    // settings editor.
    std::vector<Ulzo::ObjectModel::CommandBase*> sensitive = {
        &m.NewWorkspaceCmd(),   &m.OpenWorkspaceCmd(),   &m.OpenRecentFileCmd(),
        &m.SaveWorkspaceCmd(),  &m.SaveWorkspaceAsCmd(), &m.OpenDefaultSettingsEditorCmd(),
        &m.ExitApplicationCmd()};
    std::vector<int> raised(sensitive.size(), 0);
    for (std::size_t i = 0; i < sensitive.size(); ++i)
        QObject::connect(sensitive[i], &Ulzo::ObjectModel::CommandBase::canExecuteChanged,
                         [&raised, i] { ++raised[i]; });

    Workspace().SetIsDirty(true);
    // Unsaved changes matter to the save command alone.
    EXPECT_EQ(raised, (std::vector<int>{0, 0, 0, 1, 0, 0, 0}));
    Workspace().SetIsLocked(true);
    // The lock adds one signal to each command, and save goes from 1 to 2.
    EXPECT_EQ(raised, (std::vector<int>{1, 1, 1, 2, 1, 1, 1}));
}

TEST_F(MainViewModelTest, TheEditorsOfTheSharedLocationsWaitForTheStartupDataGate) {
    // Start-up fills the locations list on a worker until the gate opens.
    EXPECT_FALSE(Main().OpenLocationsEditorCmd().CanExecute());
    EXPECT_FALSE(Main().OpenDefaultSettingsEditorCmd().CanExecute());
    gate->Open();
    EXPECT_TRUE(Main().OpenLocationsEditorCmd().CanExecute());
    EXPECT_TRUE(Main().OpenDefaultSettingsEditorCmd().CanExecute());

    // A view model made without a gate treats the locations as ready. The gate is handed over at
    // construction, so the old view model has to go first.
    gate = nullptr;
    main.reset();
    EXPECT_TRUE(Main().OpenLocationsEditorCmd().CanExecute());
    EXPECT_TRUE(Main().OpenDefaultSettingsEditorCmd().CanExecute());
}

TEST_F(MainViewModelTest, InitialThemeAnnouncesOnlyAChangeAndSavesNothing) {
    // Dark is the only name that moves a new view model off its light start, and that one switch
    // raises two change signals. The empty and the unknown name leave it light without an error.
    const std::vector<std::pair<std::string, int>> cases = {{"Dark", 2}, {"Light", 0}, {"", 0}, {"Sepia", 0}};
    for (const auto& [name, expectedNotifications] : cases) {
        // Each case needs a new view model, or the dark theme of the first would carry over into
        // the next.
        main.reset();
        int changed = 0;
        CountChanges(Main(), changed);
        Main().SetInitialTheme(name);
        EXPECT_EQ(changed, expectedNotifications) << name;
        EXPECT_EQ(Main().IsDarkTheme(), name == "Dark");
    }
    EXPECT_TRUE(theme->saved.empty());
}

TEST_F(MainViewModelTest, ToggleThemeAppliesAndSavesEachChange) {
    std::vector<bool> applied;
    // Set before the first Main(), which hands the platform over.
    platform.ApplyThemeVariant = [&](bool dark) { applied.push_back(dark); };
    // A new view model is light, so the first toggle gives Dark and the second returns to Light.
    Main().ToggleThemeCmd().Execute();
    Main().ToggleThemeCmd().Execute();
    EXPECT_EQ(theme->saved, (std::vector<std::string>{"Dark", "Light"}));
    EXPECT_EQ(applied, (std::vector<bool>{true, false}));
    EXPECT_EQ(Main().CurrentTheme(), "Light");
}

TEST_F(MainViewModelTest, TheThemeFlagAnnouncesOnlyARealChange) {
    int changes = 0;
    QObject::connect(&Main(), &MainViewModel::IsDarkThemeChanged, [&] { ++changes; });
    // Light is already the starting value, so nothing may be announced.
    Main().SetIsDarkTheme(false);
    EXPECT_EQ(changes, 0);
    // Qt returns true here only for a declared property; for an unknown name it would add a
    // dynamic one and return false.
    EXPECT_TRUE(Main().setProperty("IsDarkTheme", QVariant(true))) << "writable by its name too";
    // Repeats the value just set through the property, so there is still one signal and one save.
    Main().SetIsDarkTheme(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(theme->saved, std::vector<std::string>{"Dark"});
}

TEST_F(MainViewModelTest, UpdateNoticeAppearsOnlyForANewerVersion) {
    std::vector<std::string> opened;
    platform.OpenUrl = [&](const std::string& url) { opened.push_back(url); };
    UpdateFound update;
    update.current = true;
    Main().SetUpdateStatus(update);
    EXPECT_EQ(Main().UpdateMessage(), "");
    EXPECT_FALSE(Main().OpenUpdatePageCmd().CanExecute());

    update.current = false;
    // With no page address the notice still appears, but executing the command must not call
    // OpenUrl.
    update.page.clear();
    Main().SetUpdateStatus(update);
    EXPECT_EQ(Main().UpdateMessage(), "Version 2.1.0 is available");
    Main().OpenUpdatePageCmd().Execute();
    EXPECT_TRUE(opened.empty());
}

TEST_F(MainViewModelTest, ReplacingTheWorkspaceDisposesTheOldOneOnlyWhenItChanges) {
    auto first = Main().WorkspaceViewModel();
    // The study makes disposal visible: disposing a workspace empties its list of studies.
    repository->workspaces.AddStudy(*first, "Mars");
    int notifications = 0;
    CountChanges(Main(), notifications);
    // Setting the same workspace again must do nothing; disposing the old one here would destroy
    // the one still in use.
    Main().SetWorkspaceViewModel(first);
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(first->StudyViewModels().Count(), 1u) << "not disposed";

    auto second = repository->workspaces.Make();
    Main().SetWorkspaceViewModel(second);
    EXPECT_TRUE(first->StudyViewModels().Empty()) << "disposed";
    // The old workspace no longer reaches the commands.
    int raised = 0;
    // Connected after the replacement, so signals raised by the exchange itself are not counted.
    QObject::connect(&Main().SaveWorkspaceCmd(), &Ulzo::ObjectModel::CommandBase::canExecuteChanged, [&] { ++raised; });
    // `first` still owns the old workspace, so it can send a late notification; the count stays 0
    // because the view model no longer listens to it.
    first->SetIsDirty(true);
    EXPECT_EQ(raised, 0);
    second->SetIsDirty(true);
    EXPECT_EQ(raised, 1);
}

TEST_F(MainViewModelTest, WithoutDocumentationTheCommandSaysSoInsteadOfFailing) {
    documentation->available = false;
    Main().OpenDocumentationCmd().Execute();
    // The missing documentation is noticed before any attempt to open it, and the user gets an
    // information dialog instead of a failure report.
    EXPECT_EQ(documentation->opened, 0);
    EXPECT_TRUE(reporter->reports.empty());
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].kind, "info");
    EXPECT_EQ(dialogs->shown[0].message, "No documentation is available for this version.");
}

TEST_F(MainViewModelTest, DocumentationFailuresAreReported) {
    // The fake throws from OpenDocumentation; the exception must end in the reporter, not escape
    // from Execute.
    documentation->fail = true;
    Main().OpenDocumentationCmd().Execute();
    ASSERT_EQ(reporter->reports.size(), 1u);
    EXPECT_EQ(reporter->reports[0].operation, "opening the documentation");
}

// Closing the window while a study runs asks first: No keeps the run going;
// Yes cancels it and, once it has stopped, exits after the usual question
// about unsaved changes.
TEST_F(MainViewModelTest, ClosingTheWindowDuringARunAsksThenCancelsTheRunAndExitsOnYes) {
    using Ulzo::FailureReporting::MessageDialogResponse;
    auto& harness = *repository->workspaces.harness;
    auto runner = repository->workspaces.AddStudy(Workspace(), "Runner");
    auto& study = dynamic_cast<ShellTest::ScriptedStudy&>(runner->GeneratorStudy());
    // Must be set before the run starts, so that the study keeps running until it is cancelled.
    study.WaitForCancellation = true;
    runner->GenerateCmd().Execute();
    // Waits until the work has really begun, so that the close request meets a live run.
    ASSERT_TRUE(harness.PumpUntil([&] { return study.Started.load(); }));
    ASSERT_TRUE(Workspace().IsAnyStudyRunning());
    // Gives the exit a second question to ask once the run has stopped.
    Workspace().SetIsDirty(true);

    dialogs->answers = {MessageDialogResponse::No};
    Main().RequestWindowClose();
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].kind, "yesno");
    EXPECT_EQ(dialogs->shown[0].title, "Confirmation Required");
    EXPECT_EQ(dialogs->shown[0].message, "A study is still running. Cancel it and exit?");
    EXPECT_TRUE(runner->IsRunning());
    EXPECT_EQ(closeRequests, 0);

    // Yes answers the question about the run, and No declines to save the changes, which still
    // lets the window close.
    dialogs->answers = {MessageDialogResponse::Yes, MessageDialogResponse::No};
    Main().RequestWindowClose();
    // The close comes only after the run has stopped, so the harness has to pump until then.
    ASSERT_TRUE(harness.PumpUntil([&] { return closeRequests == 1; }));
    EXPECT_FALSE(runner->IsRunning());
    // One dialog from the refused attempt and two from this one; index 2 is therefore the last
    // question asked.
    ASSERT_EQ(dialogs->shown.size(), 3u);
    EXPECT_EQ(dialogs->shown[2].title, "Unsaved Changes");
}
