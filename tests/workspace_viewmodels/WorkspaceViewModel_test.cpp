/*
 * Drives a WorkspaceViewModel through its commands, study list and properties and checks the
 * effect on the studies, the selection and the dirty, locked and running states. Tests mostly add
 * studies straight to the list, select one and execute a command, which acts on the selection,
 * asks through the harness's dialogs and leaves traces in the activity calls or error reports.
 * Studies in the list pass their changes and runs on to the workspace; a removed or disposed one
 * no longer does. Whatever finishes later is awaited with PumpUntil.
 */
#include <gtest/gtest.h>

#include <QVariant>
#include <map>
#include <optional>
#include <typeinfo>

#include "ShellTestSupport.h"
#include "StudyFixtures.h"
#include "services/BackgroundExecutor.h"
#include "services/IOException.h"
#include "workspace_models/StudyTypeCatalog.h"
#include "workspace_viewmodels/StudyViewModelForms.h"

using namespace ShellTest;
using Ulzo::StudyLayouts::ColumnLayout;
using namespace Ulzo::WorkspaceViewModels;

namespace {

// The workspace is made from the harness, so harness must be declared first; it is then also
// destroyed last, after the workspace that uses its services.
struct WorkspaceFixture : testing::Test {
    ShellHarness harness;
    std::shared_ptr<WorkspaceViewModel> workspace = harness.MakeWorkspace();

    // Adds through the list, not through NewStudyCmd, so the workspace stays clean and nothing is
    // selected. A test whose command acts on the selection has to select the study itself.
    std::shared_ptr<GeocentricEphemeridesStudyViewModel> AddStudy(std::string name) {
        auto study = std::make_shared<GeocentricEphemeridesStudyViewModel>(MakeGeocentricStudy(std::move(name)),
                                                                           harness.services);
        workspace->StudyViewModels().Add(study);
        return study;
    }
    bool CanCopy() const { return workspace->CopyStudyCmd().CanExecute(); }
    bool CanDelete() const { return workspace->DeleteStudyCmd().CanExecute(); }
    bool CanCreate() const { return workspace->NewStudyCmd().CanExecute(nullptr); }
};

}  // namespace

TEST_F(WorkspaceFixture, ACopyKeepsSettingsAndLayoutButGetsANewIdNoRecordsAndIsOpen) {
    auto source = AddStudy("Geocentric Ephemeris");
    source->DataGridLayout()->ColumnLayouts().Add(std::make_shared<ColumnLayout>("DateTime", 0, true));
    workspace->SetSelectedStudyViewModel(source);
    // The source has to start out locked and run, or the checks that the copy is neither would
    // prove nothing.
    ASSERT_TRUE(source->IsLocked());
    ASSERT_TRUE(source->IsRunComplete());

    workspace->CopyStudyCmd().Execute();

    ASSERT_EQ(workspace->StudyViewModels().Count(), 2u);
    auto copy = std::dynamic_pointer_cast<GeocentricEphemeridesStudyViewModel>(workspace->StudyViewModels()[1]);
    ASSERT_TRUE(copy);
    EXPECT_EQ(workspace->SelectedStudyViewModel(), copy);
    EXPECT_EQ(copy->Name(), "Geocentric Ephemeris (copy)");
    EXPECT_NE(copy->Id(), source->Id());
    EXPECT_TRUE(copy->Records().Empty());
    EXPECT_TRUE(copy->Study()->Records.empty());
    EXPECT_FALSE(copy->IsLocked());
    EXPECT_FALSE(copy->IsRunComplete());
    EXPECT_EQ(copy->ZodiacSystem(), source->ZodiacSystem());
    EXPECT_EQ(copy->Interval(), source->Interval());
    EXPECT_EQ(copy->Study()->Bodies.size(), source->Study()->Bodies.size());
    ASSERT_EQ(copy->DataGridLayout()->ColumnLayouts().Count(), 1u);
    EXPECT_NE(copy->DataGridLayout(), source->DataGridLayout());
    // The source keeps everything.
    EXPECT_FALSE(source->Study()->Records.empty());
    EXPECT_TRUE(workspace->IsDirty());
    EXPECT_EQ(harness.activity->Calls.back(), "Transient:Study Copied");
}

// However many records the source holds, copying it neither writes them out
// nor makes, copies or clears a single one: the copy starts from the settings.
TEST_F(WorkspaceFixture, ACopyOfAStudyWithRecordsTakesEverySettingAndTheLayoutButNoRecord) {
    auto model = MakeGeocentricStudy("Mars");
    // The study comes with one record, so this makes 1 + 1000 = 1001, the number the source must
    // still hold after the copy.
    for (int i = 0; i < 1000; ++i) model->Records.push_back(model->Records.front());
    auto source = std::make_shared<GeocentricEphemeridesStudyViewModel>(model, harness.services);
    workspace->StudyViewModels().Add(source);
    auto& columns = source->DataGridLayout()->ColumnLayouts();
    // The three columns have display indexes 0, 2 and 1, one is hidden and one has no identifier.
    // A copy that renumbered them, showed them all or dropped the unnamed one would differ below.
    columns.Add(std::make_shared<ColumnLayout>("DateTime", 0, true));
    columns.Add(std::make_shared<ColumnLayout>("Cell-1", 2, false));
    columns.Add(std::make_shared<ColumnLayout>(std::nullopt, 1, true));
    workspace->SetSelectedStudyViewModel(source);
    using Ulzo::Records::Record;
    // Both counters are read once the source is complete, since building it makes records too. Two
    // are needed: a block made and freed again during the copy would leave the live count
    // unchanged and show in the made count alone.
    const auto live = Record::LiveBlockCount();
    const auto made = Record::MadeBlockCount();

    workspace->CopyStudyCmd().Execute();

    EXPECT_EQ(Record::MadeBlockCount(), made) << "no record was read back, not even to be cleared";
    EXPECT_EQ(Record::LiveBlockCount(), live);
    ASSERT_EQ(workspace->StudyViewModels().Count(), 2u);
    auto copy = std::dynamic_pointer_cast<GeocentricEphemeridesStudyViewModel>(workspace->StudyViewModels()[1]);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Study()->Records.size(), 0u);
    EXPECT_EQ(copy->Records().Count(), 0u);
    EXPECT_EQ(source->Study()->Records.size(), 1001u);
    EXPECT_EQ(copy->Name(), "Mars (copy)");
    EXPECT_NE(copy->Id(), source->Id());
    EXPECT_NE(copy->Study(), model);

    // The models are compared field by field, so a setting lost in copying is found even if the
    // view model does not show it. A setting added to the study is not covered here until it gets
    // a line of its own.
    const auto& from = *model;
    const auto& to = *copy->Study();
    ASSERT_TRUE(to.Location);
    EXPECT_EQ(to.Location->Name, from.Location->Name);
    EXPECT_EQ(to.Location->TimeZoneId, from.Location->TimeZoneId);
    EXPECT_EQ(to.Location->Latitude, from.Location->Latitude);
    EXPECT_EQ(to.Location->Longitude, from.Location->Longitude);
    EXPECT_EQ(to.Location->Height, from.Location->Height);
    EXPECT_EQ(to.ZodiacSystem, from.ZodiacSystem);
    EXPECT_EQ(to.CoordinateOrigin(), from.CoordinateOrigin());
    EXPECT_EQ(to.ReferencePlane, from.ReferencePlane);
    EXPECT_EQ(to.StartDateTime, from.StartDateTime);
    EXPECT_EQ(to.EndDateTime, from.EndDateTime);
    EXPECT_EQ(to.StartTime, from.StartTime);
    EXPECT_EQ(to.Interval, from.Interval);
    EXPECT_EQ(to.TimeUnit, from.TimeUnit);
    EXPECT_EQ(to.Bodies, from.Bodies);
    EXPECT_EQ(to.Metrics, from.Metrics);
    // What the view model shows of them.
    EXPECT_EQ(copy->Location().Name, source->Location().Name);
    EXPECT_EQ(copy->Interval(), source->Interval());
    EXPECT_EQ(copy->StartTime(), source->StartTime());

    const auto& copied = copy->DataGridLayout()->ColumnLayouts();
    // Stops the test if the counts differ, because the loop indexes both lists by the same i.
    ASSERT_EQ(copied.Count(), columns.Count());
    for (std::size_t i = 0; i < columns.Count(); ++i) {
        EXPECT_NE(copied[i], columns[i]) << i;
        EXPECT_EQ(copied[i]->Identifier(), columns[i]->Identifier()) << i;
        EXPECT_EQ(copied[i]->DisplayIndex(), columns[i]->DisplayIndex()) << i;
        EXPECT_EQ(copied[i]->IsVisible(), columns[i]->IsVisible()) << i;
    }
    // The copy's columns move apart from the source's.
    copied[1]->SetIsVisible(true);
    EXPECT_FALSE(columns[1]->IsVisible());
}

TEST_F(WorkspaceFixture, EachKindIsCopiedAsItsOwnKind) {
    const auto defaults = ShellHarness::Defaults();
    for (const auto* kind : {&Ulzo::WorkspaceModels::StudyTypeCatalog::GeocentricEphemerides(),
                             &Ulzo::WorkspaceModels::StudyTypeCatalog::TopocentricEphemerides(),
                             &Ulzo::WorkspaceModels::StudyTypeCatalog::HeliocentricEphemerides()}) {
        SCOPED_TRACE(kind->DisplayName());
        auto source = kind->CreateViewModel(kind->CreateModel(*defaults), harness.services);
        // The workspace is not emptied between kinds: each pass adds a source and its copy. The
        // copy is therefore found through the selection, which copying moves to it, and not by a
        // fixed index.
        workspace->StudyViewModels().Add(source);
        workspace->SetSelectedStudyViewModel(source);
        workspace->CopyStudyCmd().Execute();
        const auto& copy = workspace->SelectedStudyViewModel();
        ASSERT_NE(copy, source);
        // typeid of a dereferenced pointer gives the class of the object itself, so a copy made as
        // a base class or as another kind fails here, where a cast to a common base would pass.
        // The models are compared in the same way.
        EXPECT_EQ(typeid(*copy), typeid(*source));
        const auto copyModel = Ulzo::WorkspaceViewModels::StudyViewModelForms::ModelOf(*copy);
        EXPECT_EQ(typeid(*copyModel), typeid(*Ulzo::WorkspaceViewModels::StudyViewModelForms::ModelOf(*source)));
        EXPECT_EQ(std::dynamic_pointer_cast<VM::EphemeridesStudyViewModel>(copy)->CoordinateOrigin(),
                  source->CoordinateOrigin());
    }
}

TEST_F(WorkspaceFixture, TheCopyMarkIsAddedOnlyToNamesWithoutItCaseSensitively) {
    // A name that already has the mark stays as it is, so copying "Mars (copy)" gives a second
    // study of that name. Names are thus not unique, and it is the new id that tells a copy from
    // its source.
    const struct {
        const char* name;
        const char* copied;
    } cases[] = {
        {"Mars", "Mars (copy)"},
        {"Mars (copy)", "Mars (copy)"},
        {"Mars (Copy)", "Mars (Copy) (copy)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        workspace->SetSelectedStudyViewModel(AddStudy(c.name));
        workspace->CopyStudyCmd().Execute();
        EXPECT_EQ(workspace->SelectedStudyViewModel()->Name(), c.copied);
    }
}

TEST_F(WorkspaceFixture, AFailedCopyIsReportedAndAddsNothing) {
    // A study of no stored kind cannot be written.
    auto foreign = std::make_shared<EventfulStudyViewModel>(harness.study, harness.services);
    workspace->StudyViewModels().Add(foreign);
    workspace->SetSelectedStudyViewModel(foreign);

    workspace->CopyStudyCmd().Execute();

    // The error does not leave Execute. It ends up as one report, while the list and the dirty
    // state stay as they were and no activity message claims success.
    EXPECT_EQ(workspace->StudyViewModels().Count(), 1u);
    EXPECT_FALSE(workspace->IsDirty());
    ASSERT_EQ(harness.reporter->Reports.size(), 1u);
    EXPECT_EQ(harness.reporter->Reports[0].Operation, "copying the study");
    EXPECT_TRUE(harness.activity->Calls.empty());
    foreign->Dispose();
}

TEST_F(WorkspaceFixture, DeletingSelectsThePrecedingStudyOrTheNewFirst) {
    // Each row holds the number of studies, the index deleted and the index selected afterwards.
    // With {3, 2, 1} the last of three goes and index 1, the one before it, is selected. With {3,
    // 0, 0} there is none before, so the new first is taken. With {1, 0, std::nullopt} the list is
    // empty and the selection becomes null.
    const struct {
        std::size_t count, deleted;
        std::optional<std::size_t> selectedAfter;  // index among the remaining
    } cases[] = {{3, 0, 0}, {3, 2, 1}, {3, 1, 0}, {1, 0, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " studies, deleting " << c.deleted);
        // Each row gets a workspace of its own but shares the harness, whose dialogs and calls
        // pile up. That is why the checks look at back() and not at a fixed position.
        auto ws = harness.MakeWorkspace();
        std::vector<std::shared_ptr<GeocentricEphemeridesStudyViewModel>> studies;
        for (std::size_t i = 0; i < c.count; ++i) {
            studies.push_back(std::make_shared<GeocentricEphemeridesStudyViewModel>(MakeGeocentricStudy(), harness.services));
            ws->StudyViewModels().Add(studies.back());
        }
        ws->SetSelectedStudyViewModel(studies[c.deleted]);
        // Set again for each row, because an answer is used up by the question it answers.
        harness.dialogs->Answers = {Response::Yes};

        ws->DeleteStudyCmd().Execute();

        EXPECT_EQ(harness.dialogs->Dialogs.back().Title, "Confirmation Request");
        EXPECT_EQ(harness.dialogs->Dialogs.back().Message, "Delete the selected study?");
        ASSERT_EQ(ws->StudyViewModels().Count(), c.count - 1);
        // The deleted study let go of its records, in the model as well.
        EXPECT_TRUE(studies[c.deleted]->Study()->Records.empty());
        if (c.selectedAfter)
            EXPECT_EQ(ws->SelectedStudyViewModel(), ws->StudyViewModels()[*c.selectedAfter]);
        else
            EXPECT_EQ(ws->SelectedStudyViewModel(), nullptr);
        EXPECT_TRUE(ws->IsDirty());
        EXPECT_EQ(harness.activity->Calls.back(), "Transient:Study Deleted");
        ws->Dispose();
    }
}

TEST_F(WorkspaceFixture, DeletingAnsweredNoOrClosedDeletesNothing) {
    auto study = AddStudy("Keep");
    workspace->SetSelectedStudyViewModel(study);
    // One answer for two executions: the first question gets the No, and the second finds no
    // answer left.
    harness.dialogs->Answers = {Response::No};
    workspace->DeleteStudyCmd().Execute();
    workspace->DeleteStudyCmd().Execute();  // closed: answers No
    EXPECT_EQ(workspace->StudyViewModels().Count(), 1u);
    // The records are still there, so nothing of the study was let go before the answer was known.
    EXPECT_FALSE(study->Study()->Records.empty());
    EXPECT_FALSE(workspace->IsDirty());
}

TEST_F(WorkspaceFixture, AStudyThatStartedRunningWhileDeleteWasAskedIsKept) {
    auto model = std::make_shared<ScriptedStudy>();
    // The run lasts until it is cancelled, so the study is still running when the answer to the
    // question arrives.
    model->WaitForCancellation = true;
    auto study = std::make_shared<EventfulStudyViewModel>(model, harness.services);
    workspace->StudyViewModels().Add(study);
    workspace->SetSelectedStudyViewModel(study);
    harness.dialogs->Answers = {Response::Yes};
    // Starts the run after the command was found available and before Yes is returned. A check
    // made before asking cannot notice this, so the command has to look again once it has the
    // answer.
    harness.dialogs->WhileAsking = [&] { study->GenerateCmd().Execute(); };

    workspace->DeleteStudyCmd().Execute();

    ASSERT_EQ(workspace->StudyViewModels().Count(), 1u);
    EXPECT_EQ(workspace->SelectedStudyViewModel(), study);
    EXPECT_TRUE(study->IsRunning());
    EXPECT_FALSE(workspace->IsDirty());
    // The first dialog is the question and the second tells why nothing was deleted despite the
    // Yes.
    ASSERT_EQ(harness.dialogs->Dialogs.size(), 2u);
    EXPECT_EQ(harness.dialogs->Dialogs[1].Title, "Study Running");
    EXPECT_EQ(harness.dialogs->Dialogs[1].Message, "The study is running. Cancel its run before deleting it.");

    // The run still reaches the workspace when it ends.
    study->CancelGenerationCmd().Execute();
    ASSERT_TRUE(harness.PumpUntil([&] { return !study->GenerateCmd().IsRunning(); }));
    EXPECT_FALSE(workspace->IsAnyStudyRunning());
    workspace->Dispose();
}

// The question runs no event loop inside the command: what arrives while it
// is open runs beside it, and the command, still under way, is not started
// a second time by it.
TEST_F(WorkspaceFixture, ACompletionArrivingWhileDeleteIsAskedDoesNotAskAgain) {
    auto study = AddStudy("A");
    workspace->SetSelectedStudyViewModel(study);
    // The question stays open, so Execute returns with the command still under way and nothing
    // deleted. The command goes on when Answer is called.
    harness.dialogs->HoldQuestions = true;
    workspace->DeleteStudyCmd().Execute();
    ASSERT_EQ(harness.dialogs->OpenQuestions(), 1u);
    // While under way the command is not available, and this is what keeps the second Execute
    // below from opening another question.
    EXPECT_FALSE(CanDelete());

    Ulzo::Services::BackgroundExecutor executor;
    QObject awaiting;
    bool arrived = false;
    // The work itself is empty; what matters is its completion, which is delivered while the
    // question is open and executes the delete once more. The arrived flag shows that this really
    // happened before the counts are checked.
    executor.Run([] {}, &awaiting,
                 [&](std::exception_ptr) {
                     arrived = true;
                     workspace->DeleteStudyCmd().Execute();
                 });
    ASSERT_TRUE(harness.PumpUntil([&] { return arrived; }));
    EXPECT_EQ(harness.dialogs->Dialogs.size(), 1u);
    EXPECT_EQ(workspace->StudyViewModels().Count(), 1u);

    // Now the first command goes on and deletes the study. The dialog count is still one, so the
    // attempt made in between was dropped and not queued for later.
    harness.dialogs->Answer(Response::Yes);
    EXPECT_EQ(workspace->StudyViewModels().Count(), 0u);
    EXPECT_EQ(harness.dialogs->Dialogs.size(), 1u);
    EXPECT_EQ(harness.activity->Calls.back(), "Transient:Study Deleted");
}

// A question that failed passed for one closed unanswered: its error went
// unseen and Delete stayed disabled until the application was restarted.
TEST_F(WorkspaceFixture, AFailedDeleteQuestionIsReportedAndDeleteRunsAgain) {
    auto study = AddStudy("A");
    workspace->SetSelectedStudyViewModel(study);
    harness.dialogs->HoldQuestions = true;
    workspace->DeleteStudyCmd().Execute();
    EXPECT_FALSE(CanDelete());

    harness.dialogs->Fail("no window to ask over");
    // The command does not have to be available again as soon as Fail returns, so the test pumps
    // until it is.
    ASSERT_TRUE(harness.PumpUntil([&] { return CanDelete(); }));
    ASSERT_EQ(harness.reporter->Reports.size(), 1u);
    EXPECT_EQ(harness.reporter->Reports[0].Operation, "deleting the study");
    // A question that failed gives no consent, so the study stays.
    EXPECT_EQ(workspace->StudyViewModels().Count(), 1u);
}

TEST_F(WorkspaceFixture, UnsavedChangesFollowMovesAndDirtyStudiesUntilReset) {
    auto first = AddStudy("A");
    auto second = AddStudy("B");
    EXPECT_FALSE(workspace->IsDirty()) << "adding through the collection alone is no change";

    workspace->StudyViewModels().Move(1, 0);
    EXPECT_EQ(workspace->StudyViewModels()[0], second);
    EXPECT_TRUE(workspace->IsDirty());

    // Cleared first, so that the next dirty state can come from nothing but the study's own
    // change.
    workspace->SetIsDirty(false);
    second->SetInterval(12);
    EXPECT_TRUE(second->IsDirty());
    EXPECT_TRUE(workspace->IsDirty());

    second->SetIsDirty(false);
    EXPECT_TRUE(workspace->IsDirty()) << "a study turning clean leaves the workspace dirty";

    first->SetName("A2");
    // Reaches the studies as well: the first one was made dirty by its new name on the line before
    // and is clean afterwards.
    workspace->ResetIsDirty();
    EXPECT_FALSE(workspace->IsDirty());
    EXPECT_FALSE(first->IsDirty());

    // A study that left the list no longer reaches the workspace.
    workspace->StudyViewModels().RemoveAt(0);  // "B", moved to the front
    first->SetName("A3");
    EXPECT_EQ(workspace->StudyViewModels()[0], first);
    EXPECT_TRUE(workspace->IsDirty());
    // Cleared again, so that a change passed on by the removed study would be seen.
    workspace->SetIsDirty(false);
    second->SetName("gone");
    EXPECT_FALSE(workspace->IsDirty());
    second->Dispose();
}

TEST_F(WorkspaceFixture, StudyCommandsFollowLockSelectionAndTheSelectedRun) {
    EXPECT_FALSE(CanCopy());
    EXPECT_FALSE(CanDelete());
    // Creating needs no selection and does not wait for a run; in this test it is the lock alone
    // that turns it off. Copying and deleting are turned off by each of the three: no selection, a
    // running selected study and the lock.
    EXPECT_TRUE(CanCreate());

    auto study = AddStudy("A");
    workspace->SetSelectedStudyViewModel(study);
    EXPECT_TRUE(CanCopy());
    EXPECT_TRUE(CanDelete());

    int deleteChanges = 0;
    QObject::connect(&workspace->DeleteStudyCmd(), &Ulzo::ObjectModel::CommandBase::canExecuteChanged,
                     [&] { ++deleteChanges; });
    // The flag is set by hand, without a real run, which is enough to make the workspace look at
    // its commands again.
    study->SetIsRunning(true);
    EXPECT_GT(deleteChanges, 0) << "the selected study's run re-evaluates the commands";
    EXPECT_FALSE(CanCopy());
    EXPECT_FALSE(CanDelete());
    EXPECT_TRUE(CanCreate()) << "new studies do not wait for runs";
    study->SetIsRunning(false);

    // The run is over and the study is still selected, so the three refusals below can come from
    // the lock alone.
    workspace->SetIsLocked(true);
    EXPECT_FALSE(CanCopy());
    EXPECT_FALSE(CanDelete());
    EXPECT_FALSE(CanCreate());
}

// While the workspace is opened or saved on a worker, which reads the
// studies' records, a study's own Run, Unlock and Export wait too, and say
// so when the lock comes and goes; a study added meanwhile waits as well.
TEST_F(WorkspaceFixture, AStudysRunUnlockAndExportWaitWhileTheWorkspaceIsLocked) {
    auto study = AddStudy("Held");
    ASSERT_TRUE(study->IsLocked()) << "it holds records";
    // Answers in the order run, unlock, export, so a single comparison with all or none covers the
    // three commands and a failure shows which one differs.
    const auto available = [](GeocentricEphemeridesStudyViewModel& s) {
        return std::vector<bool>{s.GenerateCmd().CanExecute(), s.UnlockStudyCmd().CanExecute(),
                                 s.ExportToCsvCmd().CanExecute({})};
    };
    const std::vector<bool> all(3, true), none(3, false);
    ASSERT_EQ(available(*study), all);
    int announced = 0;
    for (Ulzo::ObjectModel::CommandBase* command : std::initializer_list<Ulzo::ObjectModel::CommandBase*>{
             &study->GenerateCmd(), &study->UnlockStudyCmd(), &study->ExportToCsvCmd()})
        QObject::connect(command, &Ulzo::ObjectModel::CommandBase::canExecuteChanged, [&] { ++announced; });

    workspace->SetIsLocked(true);
    EXPECT_EQ(available(*study), none);
    // Each of the three commands announces the change once: 3 when the lock comes and 3 more when
    // it goes, 6 in all. The study added in between is not connected and does not count.
    EXPECT_EQ(announced, 3);
    auto added = AddStudy("Added meanwhile");
    // The lock was set before this study joined, so it has to take over the state on being added,
    // not just on the next change of the lock.
    EXPECT_EQ(available(*added), none);

    workspace->SetIsLocked(false);
    EXPECT_EQ(available(*study), all);
    EXPECT_EQ(available(*added), all);
    EXPECT_EQ(announced, 6);
}

TEST_F(WorkspaceFixture, AnyStudyRunningHoldsUntilEveryRunHasStopped) {
    auto one = std::make_shared<EventfulStudyViewModel>(std::make_shared<ScriptedStudy>(), harness.services);
    auto two = std::make_shared<EventfulStudyViewModel>(std::make_shared<ScriptedStudy>(), harness.services);
    workspace->StudyViewModels().Add(one);
    workspace->StudyViewModels().Add(two);
    int notices = 0;
    QObject::connect(workspace.get(), &WorkspaceViewModel::IsAnyStudyRunningChanged, [&] { ++notices; });

    one->NotifyGenerationStarted();
    two->NotifyGenerationStarted();
    one->NotifyGenerationStopped();
    EXPECT_TRUE(workspace->IsAnyStudyRunning());
    two->NotifyGenerationStopped();
    EXPECT_FALSE(workspace->IsAnyStudyRunning());
    // Two starts and two stops give four notices. The second start and the first stop count too,
    // although the answer is true both before and after them.
    EXPECT_EQ(notices, 4);
}

TEST_F(WorkspaceFixture, SelectedStudyParametersFollowTheSelection) {
    auto study = AddStudy("A");
    EXPECT_FALSE(workspace->IsSelectedStudyParametersDefined());
    workspace->SetSelectedStudyViewModel(study);
    EXPECT_TRUE(workspace->IsSelectedStudyParametersDefined());
    int notices = 0;
    QObject::connect(workspace.get(), &WorkspaceViewModel::IsSelectedStudyParametersDefinedChanged, [&] { ++notices; });
    // An interval of 0 leaves the parameters undefined. The signal was connected after the
    // selection was made, so the one notice comes from this change.
    study->SetInterval(0);
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(workspace->IsSelectedStudyParametersDefined());
}

TEST_F(WorkspaceFixture, DisposingDisposesEveryStudyOnce) {
    auto study = AddStudy("A");
    workspace->SetSelectedStudyViewModel(study);
    workspace->Dispose();
    EXPECT_EQ(workspace->SelectedStudyViewModel(), nullptr);
    EXPECT_TRUE(workspace->StudyViewModels().Empty());
    EXPECT_TRUE(study->Study()->Records.empty());
    // Repeats the call on a workspace whose list is already empty, which must be accepted without
    // an error.
    workspace->Dispose();
    // A disposed study reaches the workspace no more.
    study->SetName("after");
    EXPECT_FALSE(workspace->IsDirty());
}

TEST_F(WorkspaceFixture, TheFileConstructorNamesWhatIsMissingWorkspaceFirst) {
    using Studies = std::optional<WorkspaceViewModel::StudyViewModelList>;
    const struct {
        bool workspace, studies;
        const char* message;
    } cases[] = {
        {false, true, "The file is not an Ulzo workspace: it holds no Workspace."},
        {true, false, "The file is not an Ulzo workspace: it holds no StudyViewModels."},
        {false, false, "The file is not an Ulzo workspace: it holds no Workspace."},
    };
    for (const auto& c : cases) {
        try {
            // A null pointer stands for a missing workspace and an empty optional for missing
            // studies. Studies(std::in_place) is a list that is present but empty, so a workspace
            // without any study is still accepted.
            WorkspaceViewModel ws(c.workspace ? std::make_shared<Ulzo::WorkspaceModels::Workspace>("x") : nullptr,
                                  nullptr, c.studies ? Studies(std::in_place) : std::nullopt, harness.services);
            // Reached when nothing was thrown. An exception of another type is not caught here and
            // fails the test by itself.
            ADD_FAILURE() << "expected a JSON error";
        } catch (const Ulzo::Services::JsonException& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // Settings may be missing: the repository repairs them.
    WorkspaceViewModel ws(std::make_shared<Ulzo::WorkspaceModels::Workspace>("x"), nullptr, Studies(std::in_place),
                          harness.services);
    EXPECT_EQ(ws.DefaultSettingsModel(), nullptr);
}

TEST_F(WorkspaceFixture, RepairingSettingsCopiesWhatIsMissingFromTheApplicationDefaults) {
    const auto application = ShellHarness::Defaults();
    WorkspaceViewModel bare(std::make_shared<Ulzo::WorkspaceModels::Workspace>("x"), nullptr,
                            WorkspaceViewModel::StudyViewModelList{}, harness.services);
    // With no settings at all, the whole of the defaults is copied, and Location gets an object of
    // its own. Editing the workspace's location then leaves the application's alone.
    bare.RepairDefaultSettings(*application);
    ASSERT_TRUE(bare.DefaultSettingsModel());
    EXPECT_NE(bare.DefaultSettingsModel(), application);
    EXPECT_NE(bare.DefaultSettingsModel()->Location, application->Location);
    EXPECT_EQ(bare.DefaultSettingsModel()->Interval, application->Interval);

    auto own = ShellHarness::Defaults();
    own->Location = nullptr;
    own->Interval = 7;
    workspace->ReplaceDefaultSettings(own);
    // Here just Location is missing. The gap is filled in the object already held, so the pointer
    // is still own and its Interval stays 7 instead of taking the default.
    workspace->RepairDefaultSettings(*application);
    EXPECT_EQ(workspace->DefaultSettingsModel(), own);
    ASSERT_TRUE(own->Location);
    EXPECT_EQ(own->Location->Name, application->Location->Name);
    EXPECT_NE(own->Location, application->Location);
    EXPECT_EQ(own->Interval, 7);
    // Neither replacing nor repairing the settings counts as an unsaved change.
    EXPECT_FALSE(workspace->IsDirty());

    // The constructor takes null settings, to be repaired later, but replacing them with null is
    // refused.
    EXPECT_THROW(workspace->ReplaceDefaultSettings(nullptr), Ulzo::Core::ArgumentException);
}

// Each property announces itself through its own signal, and only when its
// value really changes; a new selection also announces what depends on it.
TEST_F(WorkspaceFixture, PropertiesAnnounceThemselvesOnlyOnARealChange) {
    auto study = AddStudy("A");
    std::map<std::string, int> heard;
    const std::vector<std::pair<std::string, void (WorkspaceViewModel::*)()>> announcements = {
        {"Name", &WorkspaceViewModel::NameChanged},
        {"IsDirty", &WorkspaceViewModel::IsDirtyChanged},
        {"IsLocked", &WorkspaceViewModel::IsLockedChanged},
        {"Selected", &WorkspaceViewModel::SelectedStudyViewModelChanged},
        {"Running", &WorkspaceViewModel::IsAnyStudyRunningChanged},
        {"ParametersDefined", &WorkspaceViewModel::IsSelectedStudyParametersDefinedChanged},
        {"Defaults", &WorkspaceViewModel::DefaultSettingsModelChanged}};
    // The init-capture gives each lambda its own copy of the string, so it does not depend on the
    // loop's structured binding.
    for (const auto& [name, changed] : announcements)
        QObject::connect(workspace.get(), changed, [&heard, name = name] { ++heard[name]; });

    // The second pass sets the same values again, and each count must stay at one.
    for (int pass = 0; pass < 2; ++pass) {
        workspace->SetName("Moon");
        workspace->SetIsDirty(true);
        workspace->SetIsLocked(true);
        workspace->SetSelectedStudyViewModel(study);
    }
    // Kept out of the loop because each call to Defaults makes a new object, which would be a real
    // change on both passes.
    workspace->ReplaceDefaultSettings(ShellHarness::Defaults());
    // Running and ParametersDefined are not set above; they are announced because the selection
    // changed. The map is compared whole, so a signal that stayed silent fails the check by its
    // missing entry, just as one too many does by its count.
    EXPECT_EQ(heard, (std::map<std::string, int>{{"Name", 1},
                                                 {"IsDirty", 1},
                                                 {"IsLocked", 1},
                                                 {"Selected", 1},
                                                 {"Running", 1},
                                                 {"ParametersDefined", 1},
                                                 {"Defaults", 1}}));
    EXPECT_EQ(workspace->property("Name").value<std::string>(), "Moon") << "readable by its name too";
}
