/*
 * Drives a scripted study through its view model and checks what the grid, the commands, the
 * status messages and the study itself hold however a run ends: complete, empty, failed,
 * cancelled, abandoned or refused. Execute leaves the run going, so a test pumps the harness until
 * the command is no longer running and then looks at the result. Records a study is opened with go
 * into it before Make, and the script for a run is set before Execute. The last tests use the same
 * harness for unlocking, which deletes the records and so asks first, and for clearing.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "StudyViewModelTestSupport.h"
#include "core/Culture.h"

using namespace StudyTest;

namespace {

// Watches one study's run: the grid's batches and the run's events.
struct RunWatch {
    // Kept in order of arrival, so front and back are the first and the last batch of the run.
    std::vector<std::size_t> batchSizes;
    int started = 0;
    int stopped = 0;
    // Receiver of the connections, whose lambdas capture this. Declared last, it is destroyed
    // first and takes the connections with it, so no signal reaches counters that are gone.
    QObject context;

    // Each batch is one insertion of exactly its rows.
    explicit RunWatch(TestStudyViewModel& vm) {
        QObject::connect(&vm.Records(), &QAbstractItemModel::rowsInserted, &context,
                         [this](const QModelIndex&, int first, int last) {
                             // Both row numbers are inclusive, hence the added one: rows 100 to
                             // 149 are a batch of 50.
                             batchSizes.push_back(static_cast<std::size_t>(last - first + 1));
                         });
        QObject::connect(&vm, &TestStudyViewModel::GenerationStarted, &context, [this] { ++started; });
        QObject::connect(&vm, &TestStudyViewModel::GenerationStopped, &context, [this] { ++stopped; });
    }
};

// Waits on the command rather than on a fixed time. The result of PumpUntil is passed on for the
// caller to assert, since checks made on a run still under way would mean nothing.
bool RunToEnd(Harness& h, TestStudyViewModel& vm) {
    vm.GenerateCmd().Execute();
    return h.PumpUntil([&] { return !vm.GenerateCmd().IsRunning(); });
}

}  // namespace

TEST(GenerationRun, CopiesRecordsInBatchesAndShowsTheCount) {
    struct Case {
        std::size_t records;
        std::size_t batches;
        std::size_t firstBatch;
        std::size_t lastBatch;
        const char* count;
    };
    // The figures fit a batch of a twentieth of the records, rounded down, but at least 100. So
    // 2019 gives 100 and needs 21 batches, the last of 19, while 2020 gives 101 and comes out even
    // at 20; 150 falls under the minimum and splits into 100 and 50.
    for (const Case c : {Case{150, 2, 100, 50, "150"}, Case{2019, 21, 100, 19, "2,019"}, Case{2020, 20, 101, 101, "2,020"},
                         Case{50000, 20, 2500, 2500, "50,000"}}) {
        Harness h;
        h.study->RecordsToProduce = c.records;
        auto vm = h.Make();
        RunWatch watch(*vm);
        ASSERT_TRUE(RunToEnd(h, *vm));
        ASSERT_EQ(watch.batchSizes.size(), c.batches) << c.records;
        EXPECT_EQ(watch.batchSizes.front(), c.firstBatch) << c.records;
        EXPECT_EQ(watch.batchSizes.back(), c.lastBatch) << c.records;
        EXPECT_EQ(vm->RecordCount(), c.count);
    }
}

// Each insertion posts a job that counts the rows when it runs, not when it is posted. A job held
// up until after the next batch would read 5000 where 2500 is expected, so the exact multiples
// prove the turns alternate.
TEST(GenerationRun, TheWindowGetsItsTurnBetweenBatches) {
    Harness h;
    h.study->RecordsToProduce = 50000;
    auto vm = h.Make();
    // Whatever else the window has queued runs after the batch that was being
    // added when it was queued, and before the next one.
    std::vector<std::size_t> seenBetween;
    QObject::connect(&vm->Records(), &QAbstractItemModel::rowsInserted, vm.get(),
                     [&] { h.dispatcher->Post([&] { seenBetween.push_back(vm->Records().Count()); }); });
    ASSERT_TRUE(RunToEnd(h, *vm));
    // The job posted by the last batch can still be waiting when the command ends; without this
    // the list could be one short of 20.
    h.dispatcher->RunPending();
    ASSERT_EQ(seenBetween.size(), 20u);
    for (std::size_t i = 0; i < seenBetween.size(); ++i) EXPECT_EQ(seenBetween[i], (i + 1) * 2500) << i;
}

TEST(GenerationRun, CompletedRunEndsLockedCompleteDirtyAndReported) {
    Harness h;
    auto vm = h.Make();
    RunWatch watch(*vm);
    std::vector<int> percents;
    QObject::connect(vm.get(), &TestStudyViewModel::PercentCompleteChanged,
                     [&] { percents.push_back(vm->PercentComplete()); });
    vm->GenerateCmd().Execute();
    // These are read before any pumping: the lock and the state of the commands must change within
    // Execute itself, so that no second run or unlock can slip in before the first turn of the
    // window.
    EXPECT_TRUE(vm->IsLocked());
    EXPECT_TRUE(vm->IsRunning());
    EXPECT_FALSE(vm->GenerateCmd().CanExecute());
    EXPECT_TRUE(vm->CancelGenerationCmd().CanExecute());
    EXPECT_FALSE(vm->UnlockStudyCmd().CanExecute());
    ASSERT_TRUE(h.PumpUntil([&] { return !vm->GenerateCmd().IsRunning(); }));

    EXPECT_FALSE(vm->IsRunning());
    EXPECT_TRUE(vm->IsLocked());
    EXPECT_TRUE(vm->IsRunComplete());
    EXPECT_EQ(vm->PercentComplete(), 0);
    // The scripted run reports 50 on its way and the end puts the figure back to 0, so a complete
    // run is told by IsRunComplete and not by a percentage of 100.
    EXPECT_EQ(percents, (std::vector<int>{50, 0}));
    EXPECT_TRUE(vm->IsDirty());
    EXPECT_EQ(watch.started, 1);
    EXPECT_EQ(watch.stopped, 1);
    EXPECT_EQ(vm->Records().Count(), 3u);
    // The whole list is compared, so an extra message, such as one for each batch, would fail here
    // too.
    EXPECT_EQ(h.activity->Calls,
              (std::vector<std::string>{"Transient:Generation Started", "Transient:Generation Complete"}));
    EXPECT_TRUE(vm->ExportToCsvCmd().CanExecute({}));
}

TEST(GenerationRun, TheCountIsGroupedWithTheCulturesOwnMark) {
    // The current culture outlives the test, so its values are copied here and put back at the
    // end. The checks in the loop are EXPECT, not ASSERT, because an early return would leave the
    // changed culture to the tests that follow.
    const auto saved = *Ulzo::Core::Culture::Current();
    struct Case {
        char decimal;
        // A string and not a char, because a mark such as U+202F takes several bytes in UTF-8.
        const char* group;
        const char* expected;
    };
    for (const Case c : {Case{'.', ",", "1,234,567"}, Case{',', ".", "1.234.567"},
                         Case{',', "\u202f", "1\u202f234\u202f567"}, Case{'.', "'", "1'234'567"}}) {
        Ulzo::Core::Culture culture = saved;
        culture.DecimalSeparator = c.decimal;
        culture.GroupSeparator = c.group;
        Ulzo::Core::Culture::SetCurrent(culture);
        EXPECT_EQ(VM::EphemeridesStudyViewModel::FormatRecordCount(1234567), c.expected) << c.group;
        // Three digits make a single group, so no mark may appear whatever the culture.
        EXPECT_EQ(VM::EphemeridesStudyViewModel::FormatRecordCount(999), "999");
    }
    Ulzo::Core::Culture::SetCurrent(saved);
}

TEST(GenerationRun, EmptyRunShowsZero) {
    Harness h;
    h.study->RecordsToProduce = 0;
    auto vm = h.Make();
    ASSERT_TRUE(RunToEnd(h, *vm));
    EXPECT_EQ(vm->Records().Count(), 0u);
    EXPECT_EQ(vm->RecordCount(), "0");
}

TEST(GenerationRun, RunningAgainReplacesTheRecords) {
    Harness h;
    // Five records are there before the run and two come out of it; a run that appended to the old
    // ones would leave seven in the grid or the study.
    for (int i = 0; i < 5; ++i) h.study->Records.push_back(ScriptedStudy::MakeRecord(i));
    auto vm = h.Make();
    h.study->RecordsToProduce = 2;
    ASSERT_TRUE(RunToEnd(h, *vm));
    EXPECT_EQ(vm->Records().Count(), 2u);
    EXPECT_EQ(h.study->Records.size(), 2u);
}

TEST(GenerationRun, FailedRunEndsUnlockedWithOneReport) {
    Harness h;
    h.study->Failure = [] { throw std::runtime_error("no data files"); };
    auto vm = h.Make();
    RunWatch watch(*vm);
    ASSERT_TRUE(RunToEnd(h, *vm));
    EXPECT_FALSE(vm->IsLocked());
    EXPECT_FALSE(vm->IsRunning());
    EXPECT_FALSE(vm->IsRunComplete());
    // A failure takes the lock off again but still leaves the study marked as changed, as a
    // complete run does.
    EXPECT_TRUE(vm->IsDirty());
    ASSERT_EQ(h.reporter->Reports.size(), 1u);
    EXPECT_EQ(h.reporter->Reports[0].Operation, "generating the records");
    EXPECT_EQ(h.activity->Calls.back(), "Transient:Generation Failed");
    EXPECT_EQ(watch.stopped, 1);
}

// The error came back in the executor's continuation, where a rethrow was
// kept in a future nobody read: neither failure was seen anywhere.
TEST(GenerationRun, AFailureTheReporterCannotShowIsLoggedAndTheRunStillEnds) {
    const auto log = LogCapture::Install();
    Harness h;
    h.study->Failure = [] { throw std::runtime_error("no data files"); };
    h.reporter->Fail = true;
    auto vm = h.Make();
    ASSERT_TRUE(RunToEnd(h, *vm));
    EXPECT_FALSE(vm->IsLocked());
    EXPECT_FALSE(vm->IsRunning());
    EXPECT_TRUE(vm->GenerateCmd().CanExecute());
    EXPECT_EQ(h.activity->Calls.back(), "Transient:Generation Failed");
    // The order matters: the reporter's own failure is logged first, then the error it was meant
    // to show, so the cause of the failed run is not lost.
    EXPECT_EQ(log->Messages(Ulzo::Core::LogLevel::Error),
              (std::vector<std::string>{"Reporting a failure failed", "Generating the records failed"}));
    LogCapture::Uninstall();
}

TEST(GenerationRun, CancelDiscardsEverythingAndUnlocks) {
    Harness h;
    h.study->WaitForCancellation = true;
    auto vm = h.Make();
    RunWatch watch(*vm);
    vm->GenerateCmd().Execute();
    // Waiting for Started makes the cancel meet a run in progress. A cancel that comes before the
    // work begins is a case of its own further down.
    ASSERT_TRUE(h.PumpUntil([&] { return h.study->Started.load(); }));
    vm->CancelGenerationCmd().Execute();
    ASSERT_TRUE(h.PumpUntil([&] { return !vm->GenerateCmd().IsRunning(); }));
    EXPECT_FALSE(vm->IsLocked());
    EXPECT_EQ(vm->Records().Count(), 0u);
    EXPECT_TRUE(h.study->Records.empty());
    EXPECT_TRUE(h.reporter->Reports.empty()) << "cancelling is no failure";
    EXPECT_EQ(h.activity->Calls.back(), "Transient:Generation Canceled");
    EXPECT_EQ(watch.started, 1);
    EXPECT_EQ(watch.stopped, 1);
}

// The study opens with three records that could be exported. Starting a run gives them up, and
// neither way of breaking off brings them back, so the commands that need records must be off
// again while Run stays on.
TEST(GenerationRun, ARerunThatDoesNotCompleteLeavesNothingToExportOrCopy) {
    enum class End { Cancelled, Failed };
    for (const End end : {End::Cancelled, End::Failed}) {
        SCOPED_TRACE(end == End::Cancelled ? "cancelled" : "failed");
        Harness h;
        for (int i = 0; i < 3; ++i) h.study->Records.push_back(ScriptedStudy::MakeRecord(i));
        auto vm = h.Make();
        h.dispatcher->RunPending();
        ASSERT_TRUE(vm->ExportToCsvCmd().CanExecute({}));
        if (end == End::Cancelled)
            h.study->WaitForCancellation = true;
        else
            h.study->Failure = [] { throw std::runtime_error("no data files"); };

        vm->GenerateCmd().Execute();
        if (end == End::Cancelled) {
            // Only the run to be cancelled has to be waited for here; the failing one ends by
            // itself.
            ASSERT_TRUE(h.PumpUntil([&] { return h.study->Started.load(); }));
            vm->CancelGenerationCmd().Execute();
        }
        ASSERT_TRUE(h.PumpUntil([&] { return !vm->GenerateCmd().IsRunning(); }));

        EXPECT_FALSE(vm->IsRunComplete());
        EXPECT_FALSE(vm->ExportToCsvCmd().CanExecute({}));
        EXPECT_FALSE(vm->CopyRecordDateCmd().CanExecute(ScriptedStudy::MakeRecord(0)));
        // The bar offers Run again, which an unlocked, incomplete study can do.
        EXPECT_FALSE(vm->IsLocked());
        EXPECT_TRUE(vm->GenerateCmd().CanExecute());
    }
}

TEST(GenerationRun, ARunIsJoinedByTheExecutorItRunsOn) {
    Harness h;
    h.study->WaitForCancellation = true;
    auto vm = h.Make();
    vm->GenerateCmd().Execute();
    ASSERT_TRUE(h.PumpUntil([&] { return h.study->Started.load(); }));
    EXPECT_EQ(h.executor->RunningCount(), 1u);

    // The cancel comes before Shutdown because the scripted run is set to wait for it, and
    // Shutdown waits for the run.
    vm->CancelGenerationCmd().Execute();
    h.executor->Shutdown();
    // Read straight after Shutdown with no pumping between, so a count of 0 shows that Shutdown
    // itself saw the run out. The view model's side of the end is awaited separately below.
    EXPECT_EQ(h.executor->RunningCount(), 0u);
    ASSERT_TRUE(h.PumpUntil([&] { return !vm->GenerateCmd().IsRunning(); }));
    EXPECT_EQ(h.activity->Calls.back(), "Transient:Generation Canceled");
}

// The view model goes mid-run: the run is cancelled and still joined at
// shutdown, and its end reaches nobody.
TEST(GenerationRun, AViewModelDestroyedDuringItsRunIsNotCalledBack) {
    Harness h;
    h.study->WaitForCancellation = true;
    auto vm = h.Make();
    vm->GenerateCmd().Execute();
    ASSERT_TRUE(h.PumpUntil([&] { return h.study->Started.load(); }));
    // Messages from before the destruction stay in the list, so the check compares with this count
    // and not with zero.
    const auto reported = h.activity->Calls.size();

    vm.reset();
    h.executor->Shutdown();
    EXPECT_EQ(h.executor->RunningCount(), 0u);
    // Both queues are emptied, Qt's posted events and the dispatcher's jobs, so that a late
    // callback would have happened by the time of the check.
    QCoreApplication::sendPostedEvents();
    h.dispatcher->RunPending();
    EXPECT_EQ(h.activity->Calls.size(), reported) << "no end of the run from a view model that is gone";
}

// A start the executor no longer accepts must end as a failure the user can see, not as a command
// that runs for ever. The study has one record, so that the export has something to write and
// fails for want of the executor alone.
TEST(GenerationRun, NothingStartsOnceTheExecutorHasShutDown) {
    struct Case {
        const char* name;
        std::function<void(Harness&, TestStudyViewModel&)> start;
        const char* status;
    };
    const Case cases[] = {
        {"run", [](Harness&, TestStudyViewModel& vm) { vm.GenerateCmd().Execute(); }, "Transient:Generation Failed"},
        {"export",
         [](Harness& h, TestStudyViewModel& vm) {
             h.studyDialogs->SavePath = "/tmp/out.csv";
             vm.ExportToCsvCmd().Execute({});
         },
         "Idle:Export Failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.study->Records.push_back(ScriptedStudy::MakeRecord(0));
        auto vm = h.Make();
        h.dispatcher->RunPending();
        h.executor->Shutdown();
        c.start(h, *vm);
        h.dispatcher->RunPending();
        EXPECT_EQ(h.study->Runs.load(), 0);
        EXPECT_TRUE(h.exporter->Calls.empty());
        EXPECT_EQ(h.activity->Calls.back(), c.status);
        EXPECT_FALSE(vm->IsRunning());
    }
}

TEST(GenerationRun, CancelBeforeTheWorkerStartsComputesNothing) {
    Harness h;
    h.study->HoldAtStart.Close();
    auto vm = h.Make();
    vm->GenerateCmd().Execute();
    vm->CancelGenerationCmd().Execute();
    // Opened only after the cancel. The other way round the worker could begin first, and Runs
    // would be 1 on some machines and 0 on others.
    h.study->HoldAtStart.Open();
    ASSERT_TRUE(h.PumpUntil([&] { return !vm->GenerateCmd().IsRunning(); }));
    EXPECT_EQ(h.study->Runs.load(), 0);
    EXPECT_EQ(vm->Records().Count(), 0u);
    EXPECT_EQ(h.activity->Calls.back(), "Transient:Generation Canceled");
}

TEST(GenerationRun, DisposingDuringARunCancelsIt) {
    Harness h;
    h.study->WaitForCancellation = true;
    auto vm = h.Make();
    vm->GenerateCmd().Execute();
    ASSERT_TRUE(h.PumpUntil([&] { return h.study->Started.load(); }));
    vm->Dispose();
    // The view model is disposed but still alive here, unlike in the test that resets it, so its
    // own IsRunning can be watched until the run has ended.
    ASSERT_TRUE(h.PumpUntil([&] { return !vm->IsRunning(); }));
    EXPECT_TRUE(h.study->Records.empty());
}

TEST(UnlockStudy, AsksFirstAndOnlyYesUnlocks) {
    Harness h;
    // A study opened with a record starts out locked, which gives the unlock something to ask
    // about.
    h.study->Records.push_back(ScriptedStudy::MakeRecord(1));
    auto vm = h.Make();
    h.dispatcher->RunPending();

    vm->UnlockStudyCmd().Execute();  // closed without an answer: No
    ASSERT_EQ(h.dialogs->Dialogs.size(), 1u);
    EXPECT_EQ(h.dialogs->Dialogs[0].Title, "Confirmation Request");
    EXPECT_EQ(h.dialogs->Dialogs[0].Message,
              "Unlock the study? The records for the study will be deleted when the study is unlocked.");
    EXPECT_TRUE(vm->IsLocked());
    EXPECT_EQ(vm->Records().Count(), 1u);
    EXPECT_FALSE(vm->IsDirty());

    h.dialogs->Answers.push_back(Response::Yes);
    vm->UnlockStudyCmd().Execute();
    EXPECT_FALSE(vm->IsLocked());
    EXPECT_FALSE(vm->IsRunComplete());
    EXPECT_TRUE(vm->IsDirty());
    EXPECT_EQ(vm->Records().Count(), 0u);
    EXPECT_TRUE(h.study->Records.empty());
    // An unlocked study shows no count at all, whereas a run that made no records shows "0".
    EXPECT_EQ(vm->RecordCount(), "");
    EXPECT_EQ(h.activity->Calls.back(), "Idle:Study Unlocked");
}

TEST(UnlockStudy, ARunStartedWhileTheQuestionWasOpenKeepsItsRecordsAndLock) {
    Harness h;
    h.study->Records.push_back(ScriptedStudy::MakeRecord(1));
    h.study->RecordsToProduce = 4;
    auto vm = h.Make();
    h.dispatcher->RunPending();
    h.dialogs->Answers.push_back(Response::Yes);
    // Starts a run while the question is open, so the Yes answers for a state that has passed. The
    // unlock has to look again after the answer; otherwise it would delete the records of the run
    // now under way. The single old record gives way to the run's four.
    h.dialogs->WhileAsking = [&] { vm->GenerateCmd().Execute(); };

    vm->UnlockStudyCmd().Execute();
    EXPECT_TRUE(vm->IsLocked());
    EXPECT_TRUE(vm->IsRunning());

    ASSERT_TRUE(h.PumpUntil([&] { return !vm->GenerateCmd().IsRunning(); }));
    EXPECT_TRUE(vm->IsLocked());
    EXPECT_TRUE(vm->IsRunComplete());
    EXPECT_EQ(vm->Records().Count(), 4u);
}

TEST(ClearResults, LeavesTheCountAloneWhenThereIsNothingToClear) {
    Harness h;
    auto vm = h.Make();
    // A marker no run produced: it survives only if clearing an empty study returns without
    // touching the text.
    vm->SetRecordCount("7");
    vm->ClearResults();
    EXPECT_EQ(vm->RecordCount(), "7");
}
