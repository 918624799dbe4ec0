/*
 * Checks the default-settings editor against fakes. Its two sides, the application's defaults and
 * the workspace's, are edited in working copies that reach the held settings on save. The
 * workspace side goes into the workspace and marks it changed; the application side goes through
 * the settings service, whose failure is reported and undone. Closing with unsaved edits asks
 * first, and after a Yes the editor closes only if the save succeeds. Without an executor a save
 * has ended when Execute returns; with one, its outcome comes back through the event queue.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <thread>

#include "ShellAppFakes.h"
#include "ShellTestSupport.h"
#include "app_viewmodels/DefaultSettingsEditorViewModel.h"
#include "services/BackgroundExecutor.h"

using namespace ShellAppTests;
using namespace Ulzo::EphemerisEngine;
using Ulzo::WorkspaceModels::DefaultSettingsModel;

namespace {

// The window as the editor's commands take it.
Ulzo::StudyViewModels::DialogOwner OwnerOf(QWidget& window) {
    return Ulzo::StudyViewModels::DialogOwner([&window] { return &window; });
}

using Model = Ulzo::WorkspaceModels::DefaultSettingsModel;

// Lets the window close while the write is under way, as it can from the
// event loop of a dialog shown during the save.
struct InterruptedSettingsService final : Ulzo::WorkspaceModels::IDefaultSettingsServiceOf<Model> {
    std::shared_ptr<FakeSettingsService<Model>> inner;
    std::function<void()> during;
    std::shared_ptr<Model> GetSettings() override { return inner->GetSettings(); }
    void Save() override {
        // Runs after Save has begun and before the write has an outcome, on the thread that called
        // Save.
        if (during) during();
        inner->Save();
    }
};

// Notes the thread that writes the file.
struct ThreadNotingSettingsService final : Ulzo::WorkspaceModels::IDefaultSettingsServiceOf<Model> {
    std::shared_ptr<FakeSettingsService<Model>> inner;
    std::thread::id savedOn;
    std::shared_ptr<Model> GetSettings() override { return inner->GetSettings(); }
    void Save() override {
        // Noted before the write, so a failing one is recorded too. The test reads it only once
        // the executor has shut down, which is why it needs no lock.
        savedOn = std::this_thread::get_id();
        inner->Save();
    }
};

using Ulzo::AppViewModels::DefaultSettingsEditorViewModel;
using Ulzo::WorkspaceViewModels::WorkspaceViewModel;

class DefaultSettingsEditorTest : public ::testing::Test {
protected:
    // 7 for the application and 3 for the workspace: a save that went to the wrong side would
    // show.
    DefaultSettingsEditorTest() {
        service->settings->Interval = 7;
        workspace->DefaultSettingsModel()->Interval = 3;
    }

    // Built on first use, so a test can change the service or swap the workspace before the editor
    // copies from them. References to its sides die with editor.reset().
    DefaultSettingsEditorViewModel& Editor() {
        if (!editor)
            editor = std::make_unique<DefaultSettingsEditorViewModel>(service, workspace, dialogs, reporter);
        return *editor;
    }
    // Connects on the first call and counts from there, so it has to be called before the close
    // that is to be counted, as Close() does. After editor.reset() the flag must be cleared, or
    // the new editor is never listened to.
    int CloseRequests() {
        Editor();
        if (!closeConnected)
            QObject::connect(editor.get(), &DefaultSettingsEditorViewModel::closeRequested, [this] { ++closeRequests; });
        closeConnected = true;
        return closeRequests;
    }
    void Close() {
        CloseRequests();
        Editor().CloseCommand().Execute(OwnerOf(window));
    }

    std::shared_ptr<FakeSettingsService<DefaultSettingsModel>> service =
        std::make_shared<FakeSettingsService<DefaultSettingsModel>>();
    // The workspace shows what the editor does to it; its services give the
    // locations the settings sides offer.
    ShellTest::ShellHarness harness;
    std::shared_ptr<WorkspaceViewModel> workspace = harness.MakeWorkspace();
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeReporter> reporter = std::make_shared<FakeReporter>();
    // A window only by address: the editor hands its owner on, never uses it,
    // and these tests run without an application object to build a real one.
    alignas(std::max_align_t) char windowPlace[1] = {};
    QWidget& window = *reinterpret_cast<QWidget*>(windowPlace);
    std::unique_ptr<DefaultSettingsEditorViewModel> editor;
    bool closeConnected = false;
    int closeRequests = 0;
};

}  // namespace

TEST_F(DefaultSettingsEditorTest, EditsStayInTheWorkingCopyUntilSaved) {
    auto& side = Editor().ApplicationSettings();
    EXPECT_FALSE(Editor().SaveCommand().CanExecute({}));
    side.SetInterval(12);
    side.ZodiacSystemChoice().SetValue(ZodiacSystem::Sidereal);
    EXPECT_TRUE(Editor().IsDirty());
    EXPECT_TRUE(Editor().SaveCommand().CanExecute({}));
    // The service's own settings still hold 7 and Tropical: both edits went only to the working
    // copy.
    EXPECT_EQ(service->settings->Interval, 7);
    EXPECT_EQ(service->settings->ZodiacSystem, ZodiacSystem::Tropical);
}

// An edit announces its property; the first one of either side turns the
// side, and with it the editor, dirty, and a save turns them clean again.
TEST_F(DefaultSettingsEditorTest, EditsAnnounceTheirPropertyAndTheEditorFollowsTheSidesDirtiness) {
    using Side = Ulzo::AppViewModels::DefaultSettingsViewModel;
    auto& side = Editor().WorkspaceSettings();
    int intervals = 0, sideDirty = 0, editorDirty = 0;
    QObject::connect(&side, &Side::IntervalChanged, [&] { ++intervals; });
    QObject::connect(&side, &Side::IsDirtyChanged, [&] { ++sideDirty; });
    QObject::connect(&Editor(), &DefaultSettingsEditorViewModel::IsDirtyChanged, [&] { ++editorDirty; });

    side.SetInterval(3);  // the value it has
    EXPECT_EQ(intervals + sideDirty + editorDirty, 0);
    side.SetInterval(4);
    side.SetInterval(5);
    Editor().ApplicationSettings().SetInterval(9);
    // The two real edits, 4 and 5, each announce the interval, but only the first turns the side
    // dirty. The edit to 9 on the other side makes the editor announce again although it was dirty
    // already.
    EXPECT_EQ(intervals, 2);
    EXPECT_EQ(sideDirty, 1);
    EXPECT_EQ(editorDirty, 2) << "once for each side";
    Editor().SaveCommand().Execute(OwnerOf(window));
    // The save cleans both sides: this one's count goes from 1 to 2, and the editor's, which
    // follows each side, from 2 to 4.
    EXPECT_EQ(sideDirty, 2);
    EXPECT_EQ(editorDirty, 4);
    EXPECT_FALSE(Editor().IsDirty());
}

// The settings studies gained later are edited as a study's are, refused
// where a study's would be, and reach the workspace's defaults on save.
TEST_F(DefaultSettingsEditorTest, TheLaterSettingsFollowAStudysRulesAndAreSavedWithTheRest) {
    auto& side = Editor().WorkspaceSettings();
    EXPECT_TRUE(workspace->DefaultSettingsModel()->BeyondSchema2.IsDefault()) << "today's behaviour";
    side.TimeUnitChoice().SetValue(Ulzo::EphemerisEngine::TimeUnit::Days);
    EXPECT_TRUE(side.KeepClockTimeApplies()) << "local time, daily steps";
    // Set while it applies and kept when it no longer does: the change to UT1 leaves the flag
    // true, as the saved value shows.
    side.SetKeepClockTime(true);
    side.TimeScaleChoice().SetValue(Ulzo::EphemerisEngine::TimeScale::Ut1);
    EXPECT_FALSE(side.KeepClockTimeApplies()) << "UT1 has no zone";
    side.AyanamsaAndFormat().SetAyanamsa({1});
    // 9999 is no known mode, so the call leaves the 1 set above.
    side.AyanamsaAndFormat().SetAyanamsa({9999});
    side.AyanamsaAndFormat().SetDecimals(3);
    side.SetTimeColumns({true, true, false});
    EXPECT_TRUE(side.IsDirty());
    Editor().SaveCommand().Execute(OwnerOf(window));

    const auto& saved = workspace->DefaultSettingsModel()->BeyondSchema2;
    EXPECT_TRUE(saved.KeepClockTime);
    EXPECT_EQ(saved.TimeScale, Ulzo::EphemerisEngine::TimeScale::Ut1);
    EXPECT_EQ(saved.Ayanamsa.Mode, 1) << "an unknown mode is refused";
    EXPECT_EQ(saved.CellFormat.Decimals, 3);
    EXPECT_EQ(saved.TimeColumns, (Ulzo::Records::TimeColumns{true, true, false}));
    EXPECT_TRUE(workspace->DefaultSettingsModel()->UsesSettingsBeyondSchema2());
}

TEST_F(DefaultSettingsEditorTest, ChangingAValueBackStillLeavesTheSideDirty) {
    auto& side = Editor().WorkspaceSettings();
    // 3 to 4 and back to 3: dirtiness is a flag that an edit sets and a save clears, not a
    // comparison with the stored settings.
    side.SetInterval(4);
    side.SetInterval(3);
    EXPECT_TRUE(side.IsDirty());
}

TEST_F(DefaultSettingsEditorTest, SavingOnlyTheWorkspaceSideMarksTheWorkspaceAndWritesNoFile) {
    Editor().WorkspaceSettings().SetInterval(5);
    Editor().SaveCommand().Execute(OwnerOf(window));
    EXPECT_EQ(workspace->DefaultSettingsModel()->Interval, 5);
    EXPECT_TRUE(workspace->IsDirty());
    EXPECT_EQ(service->saves, 0);
    EXPECT_FALSE(Editor().IsDirty());
    EXPECT_FALSE(Editor().SaveCommand().CanExecute({}));
}

TEST_F(DefaultSettingsEditorTest, SavingOnlyTheApplicationSideWritesTheFileAndLeavesTheWorkspaceClean) {
    Editor().ApplicationSettings().SetInterval(9);
    Editor().SaveCommand().Execute(OwnerOf(window));
    EXPECT_EQ(service->settings->Interval, 9);
    EXPECT_EQ(service->saves, 1);
    EXPECT_FALSE(workspace->IsDirty());
}

TEST_F(DefaultSettingsEditorTest, AFailedWriteRestoresTheHeldDefaultsAndKeepsTheEdits) {
    // Save() takes no settings, so the edited 9 has to go into the service's held object before
    // the write. When the write fails, that object must go back to 7, or the application would go
    // on with values no file holds.
    service->failSave = true;
    Editor().WorkspaceSettings().SetInterval(5);
    Editor().ApplicationSettings().SetInterval(9);
    Editor().SaveCommand().Execute(OwnerOf(window));

    ASSERT_EQ(reporter->reports.size(), 1u);
    EXPECT_EQ(reporter->reports[0].operation, "saving the default settings");
    EXPECT_EQ(reporter->reports[0].owner, &window);
    EXPECT_EQ(service->settings->Interval, 7);
    EXPECT_NE(service->settings->Location, nullptr);
    // The edits stay in the working copy and the side stays dirty, so Save can be tried again.
    EXPECT_EQ(Editor().ApplicationSettings().Interval(), 9);
    EXPECT_TRUE(Editor().ApplicationSettings().IsDirty());
    EXPECT_TRUE(Editor().SaveCommand().CanExecute({}));
    // The workspace side is not taken back by the failed file write.
    EXPECT_EQ(workspace->DefaultSettingsModel()->Interval, 5);
    EXPECT_FALSE(Editor().WorkspaceSettings().IsDirty());
}

TEST_F(DefaultSettingsEditorTest, AStoredSecondsUnitShowsAsDaysWithoutBecomingDirty) {
    // Stored settings may hold Seconds, but the five units offered start at Minutes. The side
    // shows Days instead without counting it as an edit, and the held settings keep Seconds for
    // now.
    service->settings->TimeUnit = TimeUnit::Seconds;
    auto& side = Editor().ApplicationSettings();
    EXPECT_EQ(side.TimeUnitChoice().Value(), TimeUnit::Days);
    EXPECT_FALSE(side.IsDirty());
    ASSERT_EQ(side.TimeUnitChoice().Items().size(), 5u);
    EXPECT_EQ(side.TimeUnitChoice().Items().front()->Value(), TimeUnit::Minutes);
    EXPECT_EQ(service->settings->TimeUnit, TimeUnit::Seconds);

    // The edit to the interval makes the side dirty, and the save then writes Days, the unit
    // shown, over the stored Seconds.
    side.SetInterval(2);
    Editor().SaveCommand().Execute({});
    EXPECT_EQ(service->settings->TimeUnit, TimeUnit::Days);
}

TEST_F(DefaultSettingsEditorTest, ChoosingALocationCopiesItIntoTheWorkingCopy) {
    auto& side = Editor().WorkspaceSettings();
    // The initial location is the working copy's own object, in no list.
    EXPECT_EQ(side.SelectedLocation()->Name, workspace->DefaultSettingsModel()->Location->Name);

    auto chosen = std::make_shared<Location>("Paris", "Europe/Paris", 48.85, 2.35, 100);
    side.SetSelectedLocation(chosen);
    // A null choice is ignored: Paris is still what the save stores.
    side.SetSelectedLocation(nullptr);
    EXPECT_TRUE(side.IsDirty());
    Editor().SaveCommand().Execute({});
    ASSERT_NE(workspace->DefaultSettingsModel()->Location, chosen);
    EXPECT_EQ(workspace->DefaultSettingsModel()->Location->Name, "Paris");
    chosen->Name = "Renamed";
    EXPECT_EQ(workspace->DefaultSettingsModel()->Location->Name, "Paris");
}

TEST_F(DefaultSettingsEditorTest, ASideNeedsTheLocations) {
    auto& h = harness;
    // Replaced before the first Editor() call, with services that carry no locations, so building
    // the editor throws.
    workspace = std::make_shared<WorkspaceViewModel>(
        "Work", ShellTest::ShellHarness::Defaults(),
        std::make_shared<ShellTest::VM::ViewModelServices>(
            h.dialogs, h.studyDialogs, h.activity, h.exporter, h.clipboard, nullptr, h.ephemerisDefaults,
            h.bodyDefaults, Ulzo::Presets::RecordStudyCapabilities{}, nullptr, h.reporter, h.dispatcher));
    EXPECT_THROW(Editor(), Ulzo::Core::ArgumentException);
}

TEST_F(DefaultSettingsEditorTest, CloseWithoutChangesAsksNothing) {
    Close();
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_EQ(CloseRequests(), 1);
}

TEST_F(DefaultSettingsEditorTest, CloseAnswersDecideWhetherTheEditorCloses) {
    // One way of closing with an unsaved edit from 7 to 8: the answers given in turn, whether the
    // write fails, and what must follow. expectedInterval is the service's value, 8 only when a
    // save went through.
    struct Case {
        std::vector<MessageDialogResponse> answers;
        bool failSave;
        int expectedQuestions;
        int expectedCloses;
        int expectedInterval;
    };
    const std::vector<Case> cases = {
        {{MessageDialogResponse::No}, false, 1, 1, 7},
        {{MessageDialogResponse::Cancel}, false, 1, 0, 7},
        {{}, false, 1, 0, 7},  // the question closed without a button
        {{MessageDialogResponse::Yes}, false, 1, 1, 8},
        // A failed save keeps the editor open with the edits, asked once.
        {{MessageDialogResponse::Yes, MessageDialogResponse::Yes}, true, 1, 0, 7},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // A new editor for each case, with the listening state set back so that CloseRequests()
        // connects to it.
        editor.reset();
        closeConnected = false;
        closeRequests = 0;
        dialogs->shown.clear();
        service->failSave = cases[i].failSave;
        // A case that saved leaves 8 behind. It must be 7 again before Editor() copies it, or the
        // edit to 8 would change nothing and no question would come.
        service->settings->Interval = 7;
        // The failing case queues a second Yes, so that a repeated question would be answered and
        // counted as 2.
        dialogs->answers.assign(cases[i].answers.begin(), cases[i].answers.end());
        Editor().ApplicationSettings().SetInterval(8);
        Close();
        int questions = 0;
        for (const auto& shown : dialogs->shown) {
            EXPECT_EQ(shown.title, "Unsaved Changes");
            EXPECT_EQ(shown.message, "Would you like to save your changes before closing?");
            EXPECT_EQ(shown.owner, &window);
            ++questions;
        }
        EXPECT_EQ(questions, cases[i].expectedQuestions);
        EXPECT_EQ(CloseRequests(), cases[i].expectedCloses);
        EXPECT_EQ(service->settings->Interval, cases[i].expectedInterval);
        if (cases[i].failSave) {
            EXPECT_EQ(Editor().ApplicationSettings().Interval(), 8) << "the edits are kept";
        }
        EXPECT_FALSE(Editor().CloseCommand().IsRunning());
    }
}

TEST_F(DefaultSettingsEditorTest, CloseDuringASaveWaitsForItsOutcome) {
    for (const bool failSave : {false, true}) {
        SCOPED_TRACE(failSave);
        service->failSave = failSave;
        auto interrupted = std::make_shared<InterruptedSettingsService>();
        interrupted->inner = service;
        // Built without an executor, so the save, and the hook inside it, runs before Execute
        // returns.
        DefaultSettingsEditorViewModel subject(interrupted, workspace, dialogs, reporter);
        int closes = 0;
        QObject::connect(&subject, &DefaultSettingsEditorViewModel::closeRequested, [&] { ++closes; });
        // Set after subject because it captures it. A close asked for in the middle of the save is
        // held: no closeRequested yet and no question, since the edits are already being saved.
        interrupted->during = [&] {
            EXPECT_FALSE(subject.CanCloseWithoutAsking());
            subject.CloseCommand().Execute(OwnerOf(window));
            EXPECT_EQ(closes, 0);
        };
        subject.ApplicationSettings().SetInterval(8);
        subject.SaveCommand().Execute(OwnerOf(window));

        EXPECT_TRUE(dialogs->shown.empty());
        EXPECT_EQ(closes, failSave ? 0 : 1);
        EXPECT_FALSE(subject.CloseCommand().IsRunning());
    }
}

// The file is written on a worker while Save runs; the outcome is taken on the
// editor's thread, and a close answered Yes waits for it: a failed write keeps
// the editor open with its edits, without asking again.
TEST_F(DefaultSettingsEditorTest, TheFileIsWrittenOnAWorkerAndAClosingWaitsForTheOutcome) {
    for (const bool failSave : {false, true}) {
        SCOPED_TRACE(failSave);
        service->failSave = failSave;
        // The round that succeeds leaves 8 here; without the reset the next SetInterval(8) would
        // be no edit and the close would start no save.
        service->settings->Interval = 7;
        dialogs->shown.clear();
        dialogs->answers = {MessageDialogResponse::Yes, MessageDialogResponse::Yes};
        auto executor = std::make_shared<Ulzo::Services::BackgroundExecutor>();
        auto noting = std::make_shared<ThreadNotingSettingsService>();
        noting->inner = service;
        DefaultSettingsEditorViewModel subject(noting, workspace, dialogs, reporter, executor);
        int closes = 0;
        QObject::connect(&subject, &DefaultSettingsEditorViewModel::closeRequested, [&] { ++closes; });
        subject.ApplicationSettings().SetInterval(8);

        subject.CloseCommand().Execute(OwnerOf(window));
        // Yes was answered within Execute and started the save, but neither command can end yet:
        // the outcome has to come back through this thread's event queue.
        EXPECT_TRUE(subject.SaveCommand().IsRunning());
        EXPECT_TRUE(subject.CloseCommand().IsRunning());
        executor->Shutdown();  // the write has ended; its outcome waits in the queue
        EXPECT_NE(noting->savedOn, std::this_thread::get_id());
        EXPECT_EQ(closes, 0);

        // No event loop runs here, so the queued outcome is delivered by hand. Taking it ends the
        // save, and then the close that waited for it.
        QCoreApplication::sendPostedEvents();
        EXPECT_FALSE(subject.SaveCommand().IsRunning());
        EXPECT_FALSE(subject.CloseCommand().IsRunning());
        EXPECT_EQ(closes, failSave ? 0 : 1);
        EXPECT_EQ(dialogs->shown.size(), 1u) << "asked once";
        EXPECT_EQ(subject.IsDirty(), failSave);
        EXPECT_EQ(subject.ApplicationSettings().Interval(), 8);
        // On failure the held settings are back at 7 while the working copy keeps 8; on success
        // both hold 8.
        EXPECT_EQ(service->settings->Interval, failSave ? 7 : 8);
    }
}
