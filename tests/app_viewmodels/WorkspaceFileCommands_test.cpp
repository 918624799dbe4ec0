/*
 * Drives the file commands of MainViewModel against fakes and checks what the user is asked, what
 * reaches the repository and the recent list, and how failures end. The fixture builds the view
 * model on first use, so a test sets up the fakes first and can start afresh by resetting main.
 * File work goes through the background executor: after the fixture's Execute the outcome is read
 * at once, while a command started directly, or OpenWorkspaceFile, needs background.Settle()
 * first. Several tests also check that the workspace is unlocked afterwards, whether the operation
 * succeeded or not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <thread>

#include "MainViewModelFakes.h"
#include "core/Exceptions.h"

using namespace ShellAppTests;
using Ulzo::AppViewModels::ShellPlatform;

namespace {

class WorkspaceFileCommandsTest : public ::testing::Test {
protected:
    // Reads modalOpen at the time of the call, so a test can change the answer after the view
    // model has been built.
    WorkspaceFileCommandsTest() { platform.IsAnyModalDialogOpen = [this] { return modalOpen; }; }

    // Builds the view model on the first call and again after main.reset(), each time over the
    // same shared fakes, so what they recorded earlier stays until a test clears it.
    MainViewModel& Main() {
        if (!main) {
            main = std::make_unique<MainViewModel>(
                dialogs, windows, repository, recent, std::make_shared<FakeDocumentation>(), activity,
                std::make_shared<FakeTheme>(), Ulzo::Core::Logger{}, reporter, nullptr, background.executor, platform);
            // Connected anew for each view model, while the counter belongs to the fixture and
            // runs on until a test sets it to 0.
            QObject::connect(main.get(), &MainViewModel::closeRequested, [this] { ++closeRequests; });
        }
        return *main;
    }
    // Looked up on each call, so after an open this is the new workspace; a test that needs the
    // old one keeps its shared pointer.
    WorkspaceViewModel& Workspace() { return *Main().WorkspaceViewModel(); }
    // Param is deduced from the command and from the arguments, and both must agree, so a path has
    // to be passed as std::string and not as a literal.
    template <typename... Param>
    void Execute(Ulzo::ObjectModel::BasicCommand<Param...>& command, const Param&... parameter) {
        background.Execute(command, parameter...);
    }
    void BindToFileAndEdit() {
        // Builds the view model first, so that the path is set on a repository it has already
        // started from.
        Main();
        repository->activeFilePath = "/data/Moon.ulzo";
        Workspace().SetIsDirty(true);
    }
    // Picks out the yes/no/cancel dialogs, so information and error dialogs do not disturb a
    // comparison of questions.
    std::vector<std::string> Questions() const {
        std::vector<std::string> questions;
        for (const auto& shown : dialogs->shown)
            if (shown.kind == "yesnocancel") questions.push_back(shown.message);
        return questions;
    }

    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeWindowService> windows = std::make_shared<FakeWindowService>();
    std::shared_ptr<FakeRepository> repository = std::make_shared<FakeRepository>();
    std::shared_ptr<FakeRecentFiles> recent = std::make_shared<FakeRecentFiles>();
    std::shared_ptr<FakeActivity> activity = std::make_shared<FakeActivity>();
    std::shared_ptr<FakeReporter> reporter = std::make_shared<FakeReporter>();
    Background background;
    ShellPlatform platform;
    // Declared after the fakes, the executor and the platform, so it is destroyed before them.
    std::unique_ptr<MainViewModel> main;
    int closeRequests = 0;
    bool modalOpen = false;
};

}  // namespace

TEST_F(WorkspaceFileCommandsTest, UnsavedStudiesOfANeverSavedWorkspaceAreNotDroppedWithoutAsking) {
    struct Operation {
        const char* name;
        std::function<void()> run;
        // Tells whether the command got past the question, by a trace that differs for each
        // command.
        std::function<bool()> wentOn;
        const char* question;
    };
    // For "new" the trace is a count above 1, since one new workspace is allowed for building the
    // view model. For "open" it is that the open picker was reached; for "recent", the changed
    // active path; for "exit", the close request.
    const std::vector<Operation> operations = {
        {"new", [this] { Execute(Main().NewWorkspaceCmd()); }, [this] { return repository->newWorkspaces > 1; },
         MainViewModel::NewQuestion},
        {"open", [this] { Execute(Main().OpenWorkspaceCmd()); },
         [this] { return std::count(windows->pickers.begin(), windows->pickers.end(), "Open Workspace") > 0; },
         MainViewModel::OpenQuestion},
        {"recent", [this] { Execute(Main().OpenRecentFileCmd(), std::string("/data/Recent.ulzo")); },
         [this] { return repository->activeFilePath == "/data/Recent.ulzo"; }, MainViewModel::OpenQuestion},
        {"exit", [this] { Execute(Main().ExitApplicationCmd()); }, [this] { return closeRequests > 0; },
         MainViewModel::ExitQuestion},
    };
    struct Answer {
        std::vector<MessageDialogResponse> answers;
        // What the save picker returns; nullopt means the user cancelled it.
        std::optional<std::string> savePick;
        bool saved;
        bool goesOn;
    };
    // Yes goes on only if the save took place: with a cancelled picker nothing is saved, and going
    // on would lose the studies. No goes on without saving, and Cancel stops the command.
    const std::vector<Answer> answers = {
        {{MessageDialogResponse::Yes}, "/data/Kept.ulzo", true, true},  // saved through the save picker first
        {{MessageDialogResponse::Yes}, std::nullopt, false, false},     // the picker cancelled
        {{MessageDialogResponse::No}, std::nullopt, false, true},
        {{MessageDialogResponse::Cancel}, std::nullopt, false, false},
    };
    for (const auto& operation : operations) {
        for (std::size_t i = 0; i < answers.size(); ++i) {
            SCOPED_TRACE(std::string(operation.name) + " answer " + std::to_string(i));
            // Four commands with four answers make 16 rounds, each with a new view model. The old
            // one goes first, and the repository is then overwritten in place, because the
            // fixture's shared pointer is what the next view model receives.
            main.reset();
            *repository = FakeRepository{};
            dialogs->shown.clear();
            dialogs->answers.assign(answers[i].answers.begin(), answers[i].answers.end());
            windows->pickers.clear();
            windows->savePick = answers[i].savePick;
            closeRequests = 0;
            // The first use since the reset, so the view model is built here and the fakes have to
            // be ready above.
            Workspace().SetIsDirty(true);  // never saved: no file behind it

            operation.run();
            // Comparing the whole list also shows that the question is asked once and not
            // repeated.
            EXPECT_EQ(Questions(), std::vector<std::string>{operation.question});
            EXPECT_EQ(repository->saves, answers[i].saved ? std::vector<std::string>{"/data/Kept.ulzo"}
                                                           : std::vector<std::string>{});
            // The save picker has to be first: "open" shows its own picker as well, but after the
            // save.
            if (answers[i].answers[0] == MessageDialogResponse::Yes) {
                EXPECT_EQ(windows->pickers.at(0), "Save Workspace|New workspace|.ulzo");
            }
            EXPECT_EQ(operation.wentOn(), answers[i].goesOn);
        }
    }

    // A clean workspace is left without a question.
    main.reset();
    dialogs->shown.clear();
    Execute(Main().ExitApplicationCmd());
    EXPECT_TRUE(dialogs->shown.empty());
    // The last round was exit answered with Cancel, which left the counter at 0, so the 1 comes
    // from this exit alone.
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(WorkspaceFileCommandsTest, ExitOnABoundDirtyWorkspaceFollowsTheAnswer) {
    struct Case {
        std::vector<MessageDialogResponse> answers;
        bool failSave;
        int closes;
        std::vector<std::string> saves;
    };
    // Yes writes to the bound file and closes once. If that write fails, the window stays open and
    // nothing counts as saved. The last case queues no answer, so FakeDialogs returns Cancel, as
    // when the dialog is closed without a choice.
    const std::vector<Case> cases = {
        {{MessageDialogResponse::Yes}, false, 1, {"/data/Moon.ulzo"}},
        {{MessageDialogResponse::Yes}, true, 0, {}},
        {{MessageDialogResponse::No}, false, 1, {}},
        {{MessageDialogResponse::Cancel}, false, 0, {}},
        {{}, false, 0, {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        main.reset();
        closeRequests = 0;
        dialogs->shown.clear();
        reporter->reports.clear();
        repository->saves.clear();
        windows->pickers.clear();
        // The repository is kept from case to case here, so the null function is needed to remove
        // the throwing hook of the case before.
        repository->save = cases[i].failSave ? std::function<void(const std::string&)>(
                                                   [](const std::string&) { throw std::runtime_error("Disk full."); })
                                             : nullptr;
        dialogs->answers.assign(cases[i].answers.begin(), cases[i].answers.end());
        BindToFileAndEdit();
        Execute(Main().ExitApplicationCmd());

        // The wording is spelled out here, where the test above compares with the constant, so a
        // change of the text fails this test.
        EXPECT_EQ(Questions(), std::vector<std::string>{"Would you like to save your changes before exiting?"});
        EXPECT_EQ(closeRequests, cases[i].closes);
        EXPECT_EQ(repository->saves, cases[i].saves);
        // The workspace already has a file, so a save must not ask for one.
        EXPECT_TRUE(windows->pickers.empty());
        EXPECT_EQ(reporter->reports.size(), cases[i].failSave ? 1u : 0u);
        // Matters most after the failed save and after Cancel, where the user goes on working in
        // this workspace.
        EXPECT_FALSE(Workspace().IsLocked());
    }
}

TEST_F(WorkspaceFileCommandsTest, OpenRecentOfAVanishedFileRemovesItAndKeepsTheWorkspace) {
    // The shared pointer keeps the workspace alive, so it can be compared and inspected even if
    // the view model had replaced it.
    auto before = Main().WorkspaceViewModel();
    // An empty path is ignored: no dialog and no status.
    Execute(Main().OpenRecentFileCmd(), std::string());
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_TRUE(activity->statuses.empty());

    repository->open = [](const std::string& path) -> std::shared_ptr<WorkspaceViewModel> {
        throw Ulzo::Services::FileNotFoundException("Could not find file '" + path + "'.", path);
    };
    Execute(Main().OpenRecentFileCmd(), std::string("/data/Gone.ulzo"));
    // The complete list, so the status bar is not left on the loading text and no other status
    // comes between.
    EXPECT_EQ(activity->statuses, (std::vector<std::string>{"underway Loading Workspace", "idle Load Failed"}));
    EXPECT_EQ(recent->calls, std::vector<std::string>{"remove /data/Gone.ulzo"});
    // The user is told by one dialog, and the reporter stays unused, since a vanished recent file
    // is an expected case.
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].title, "Operation Cancelled");
    EXPECT_TRUE(reporter->reports.empty());
    EXPECT_EQ(Main().WorkspaceViewModel(), before);
    EXPECT_FALSE(before->IsLocked());
}

// The same exception as in the test above, but for a file chosen in the picker: it goes to the
// reporter, and the recent list is left alone.
TEST_F(WorkspaceFileCommandsTest, OpenOfAVanishedFileIsAnOrdinaryFailure) {
    windows->openPick = "/data/Gone.ulzo";
    repository->open = [](const std::string& path) -> std::shared_ptr<WorkspaceViewModel> {
        throw Ulzo::Services::FileNotFoundException("Could not find file '" + path + "'.", path);
    };
    Execute(Main().OpenWorkspaceCmd());
    ASSERT_EQ(reporter->reports.size(), 1u);
    EXPECT_EQ(reporter->reports[0].operation, "opening the workspace");
    EXPECT_TRUE(recent->calls.empty());
    EXPECT_EQ(activity->statuses.back(), "idle Load Failed");
    EXPECT_FALSE(Workspace().IsLocked());
}

// A step that failed back on the UI thread, after the worker, used to leave
// the workspace locked, the window busy and the command running, its error
// unseen.
TEST_F(WorkspaceFileCommandsTest, AFailureAfterTheWorkerIsReportedAndFreesTheWorkspace) {
    // Both pickers need an answer, or the commands would end before they reach the failing step.
    windows->openPick = "/data/Moon.ulzo";
    windows->savePick = "/data/Moon.ulzo";
    const auto fail = [] { throw std::runtime_error("The file could not be renamed into place."); };
    // Both hooks throw, so a command fails at whichever of them it reaches first.
    repository->commit = fail;
    repository->adopt = fail;
    // Both commands run on the same view model, so the open also shows that the failed save before
    // it left everything usable.
    for (auto* command : {&Main().SaveWorkspaceAsCmd(), &Main().OpenWorkspaceCmd()}) {
        reporter->reports.clear();
        Execute(*command);
        ASSERT_EQ(reporter->reports.size(), 1u);
        EXPECT_EQ(reporter->reports[0].operation,
                  command == &Main().OpenWorkspaceCmd() ? "opening the workspace" : "saving the workspace");
        EXPECT_FALSE(Workspace().IsLocked());
        EXPECT_FALSE(Main().IsBusy());
        // A command that still counted as running would refuse to execute again.
        EXPECT_TRUE(command->CanExecute());
    }
}

TEST_F(WorkspaceFileCommandsTest, OpeningSelectsTheFirstStudyAndRecordsTheFile) {
    auto opened = repository->workspaces.Make("Moon");
    // Added first, so this is the study that must be selected, not Venus.
    auto mars = repository->workspaces.AddStudy(*opened, "Mars");
    repository->workspaces.AddStudy(*opened, "Venus");
    repository->open = [&](const std::string&) { return opened; };
    auto old = Main().WorkspaceViewModel();
    // Without a study in the old workspace, the later check that its list is empty would pass even
    // if it had not been disposed.
    repository->workspaces.AddStudy(*old, "Sun");
    windows->openPick = "/data/Moon.ulzo";
    Execute(Main().OpenWorkspaceCmd());

    EXPECT_EQ(Main().WorkspaceViewModel(), opened);
    EXPECT_EQ(opened->SelectedStudyViewModel(), mars);
    EXPECT_FALSE(opened->IsLocked());
    EXPECT_TRUE(old->StudyViewModels().Empty()) << "disposed";
    EXPECT_EQ(recent->calls, std::vector<std::string>{"add /data/Moon.ulzo"});
    EXPECT_EQ(activity->statuses.back(), "idle Load Complete");

    // A workspace without studies must open too, with no selection. The picker still returns the
    // earlier path; only the hook's result differs.
    auto empty = repository->workspaces.Make("Empty");
    repository->open = [&](const std::string&) { return empty; };
    Execute(Main().OpenWorkspaceCmd());
    EXPECT_FALSE(empty->SelectedStudyViewModel());
}

TEST_F(WorkspaceFileCommandsTest, SaveUsesTheBoundFileAndSaveAsAlwaysAsks) {
    windows->savePick = "/data/New.ulzo";
    Workspace().SetIsDirty(true);
    Execute(Main().SaveWorkspaceCmd());
    EXPECT_EQ(windows->pickers, std::vector<std::string>{"Save Workspace|New workspace|.ulzo"});
    EXPECT_EQ(repository->saves, std::vector<std::string>{"/data/New.ulzo"});
    EXPECT_FALSE(Workspace().IsDirty());

    // The first save bound the workspace to the picked file, so this one writes there and the
    // picker count stays at 1.
    Workspace().SetIsDirty(true);
    Execute(Main().SaveWorkspaceCmd());
    EXPECT_EQ(windows->pickers.size(), 1u);

    windows->savePick = std::nullopt;
    // Emptied so that the last check shows the cancelled command set no status at all.
    activity->statuses.clear();
    Execute(Main().SaveWorkspaceAsCmd());
    // Save as asks although a file is bound, which makes two pickers. The cancelled one adds no
    // save, so the two saves are those from before.
    EXPECT_EQ(windows->pickers.size(), 2u);
    EXPECT_EQ(repository->saves.size(), 2u);
    EXPECT_TRUE(activity->statuses.empty());
}

TEST_F(WorkspaceFileCommandsTest, AFailedRecentFilesUpdateDoesNotUndoTheSave) {
    // The list is updated after the file has been written, so its failure is reported separately
    // and the save still counts: complete status, no longer dirty, unlocked.
    recent->fail = true;
    windows->savePick = "/data/New.ulzo";
    Workspace().SetIsDirty(true);
    Execute(Main().SaveWorkspaceCmd());
    ASSERT_EQ(reporter->reports.size(), 1u);
    EXPECT_EQ(reporter->reports[0].operation, "updating the recent files list");
    EXPECT_EQ(activity->statuses.back(), "idle Save Complete");
    EXPECT_FALSE(Workspace().IsDirty());
    EXPECT_FALSE(Workspace().IsLocked());
}

TEST_F(WorkspaceFileCommandsTest, AnExternalRequestWhileBusyIsRefusedNamingTheFile) {
    // An open modal dialog is the first of two reasons to refuse; the running study below is the
    // second.
    modalOpen = true;
    Main().OpenWorkspaceFile("/data/Moon.ulzo");
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].title, "Workspace Not Opened");
    // Names the file without its folder: /data/Moon.ulzo becomes Moon.ulzo.
    EXPECT_EQ(dialogs->shown[0].message,
              "Ulzo is busy, so Moon.ulzo was not opened. Finish what is in progress, then open the file again.");
    EXPECT_TRUE(activity->statuses.empty());

    modalOpen = false;
    repository->workspaces.SetIsAnyStudyRunning(Workspace(), true);
    Main().OpenWorkspaceFile("/data/Moon.ulzo");
    // One more dialog than before, so this request was refused as well.
    EXPECT_EQ(dialogs->shown.size(), 2u);

    repository->workspaces.SetIsAnyStudyRunning(Workspace(), false);
    Main().OpenWorkspaceFile("/data/Moon.ulzo");
    // OpenWorkspaceFile returns before the file has been opened, so the path can be checked only
    // after this.
    background.Settle();
    EXPECT_EQ(repository->activeFilePath, "/data/Moon.ulzo");
}

// The worker reads plain data; the view models are made back on the UI thread.
TEST_F(WorkspaceFileCommandsTest, AnOpenedWorkspaceIsBuiltOnTheUiThread) {
    auto opened = repository->workspaces.Make("Moon");
    std::thread::id builder;
    // Called in place of the normal building step, and notes the thread it runs on.
    repository->build = [&] {
        builder = std::this_thread::get_id();
        return opened;
    };
    Main().OpenWorkspaceFile("/data/Moon.ulzo");
    background.Settle();
    // The test body runs on the UI thread, so the two ids must be equal.
    EXPECT_EQ(builder, std::this_thread::get_id());
    EXPECT_EQ(Main().WorkspaceViewModel(), opened);
    EXPECT_EQ(repository->activeFilePath, "/data/Moon.ulzo");

    // A workspace that cannot be built is a failed open.
    repository->build = []() -> std::shared_ptr<WorkspaceViewModel> {
        throw Ulzo::Core::InvalidDataException("no view model");
    };
    Main().OpenWorkspaceFile("/data/Sun.ulzo");
    background.Settle();
    EXPECT_EQ(Main().WorkspaceViewModel(), opened);
    EXPECT_EQ(activity->statuses.back(), "idle Load Failed");
    // Counts the successful open as well, which must have reported nothing.
    EXPECT_EQ(reporter->reports.size(), 1u);
    // The path of the failed file must not be taken over, or a later save of Moon would write to
    // Sun.ulzo.
    EXPECT_EQ(repository->activeFilePath, "/data/Moon.ulzo");
    EXPECT_FALSE(opened->IsLocked());
}

TEST_F(WorkspaceFileCommandsTest, OpeningAndSavingRunOnAWorkerWhileTheWorkspaceIsLockedAndBusy) {
    // Holds the worker inside the read until the test lets it go, so the busy state can be checked
    // without a race.
    std::promise<void> release;
    // Shared because the hook is stored in a std::function, which needs a copyable callable, and a
    // plain std::future can only be moved.
    std::shared_future<void> released = release.get_future().share();
    std::thread::id worker;
    auto opened = repository->workspaces.Make("Moon");
    repository->open = [&, released](const std::string&) {
        worker = std::this_thread::get_id();
        released.wait();
        return opened;
    };
    std::vector<std::string> busy;
    // Notes the state at each change signal, so the order and number of changes can be checked at
    // the end.
    QObject::connect(&Main(), &MainViewModel::IsBusyChanged,
                     [&] { busy.push_back(Main().IsBusy() ? "busy" : "idle"); });
    auto old = Main().WorkspaceViewModel();
    windows->openPick = "/data/Moon.ulzo";

    // Started directly and not through the fixture's Execute, whose callers expect a finished
    // command; this one cannot finish before the release below.
    Main().OpenWorkspaceCmd().Execute();
    // The command has returned; the file is still being read.
    EXPECT_TRUE(Main().IsBusy());
    EXPECT_TRUE(old->IsLocked());
    EXPECT_EQ(activity->statuses.back(), "underway Loading Workspace");
    // None of these may start while a file is being read, since each would replace, write or leave
    // the locked workspace.
    for (auto* command : {&Main().NewWorkspaceCmd(), &Main().OpenWorkspaceCmd(), &Main().SaveWorkspaceAsCmd(),
                          &Main().ExitApplicationCmd()})
        EXPECT_FALSE(command->CanExecute());

    // Must come before Settle, which would otherwise wait for a read that cannot end.
    release.set_value();
    background.Settle();
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(Main().WorkspaceViewModel(), opened);
    EXPECT_FALSE(Main().IsBusy());
    EXPECT_FALSE(opened->IsLocked());
    // Exactly one change each way, so the window does not flicker between busy and idle during the
    // open.
    EXPECT_EQ(busy, (std::vector<std::string>{"busy", "idle"}));

    // Saving writes on a worker too, and the workspace takes the file only afterwards.
    std::thread::id writer;
    repository->save = [&](const std::string&) { writer = std::this_thread::get_id(); };
    opened->SetIsDirty(true);
    Main().SaveWorkspaceCmd().Execute();
    EXPECT_TRUE(Main().IsBusy());
    EXPECT_TRUE(opened->IsLocked());
    // Nothing holds this writer back, so the check relies on the save being recorded no earlier
    // than Settle.
    EXPECT_TRUE(repository->saves.empty());
    background.Settle();
    EXPECT_NE(writer, std::this_thread::get_id());
    EXPECT_EQ(repository->saves, std::vector<std::string>{"/data/Moon.ulzo"});
    EXPECT_FALSE(opened->IsDirty());
    EXPECT_FALSE(Main().IsBusy());
}

TEST_F(WorkspaceFileCommandsTest, AnOutcomeArrivingAfterDisposalChangesNothing) {
    windows->openPick = "/data/Moon.ulzo";
    auto old = Main().WorkspaceViewModel();
    Main().OpenWorkspaceCmd().Execute();
    // Disposed while the open is under way, so its result arrives in Settle with nobody left to
    // take it.
    Main().Dispose();
    background.Settle();
    EXPECT_EQ(Main().WorkspaceViewModel(), old);
    // The workspace was never saved, so its path was empty before and must still be.
    EXPECT_EQ(repository->activeFilePath, "");
}
