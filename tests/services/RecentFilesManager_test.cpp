/*
 * Drives a list of recently used files through loading, adding, removing and saving. Reads and
 * writes of the JSON file run on the executor's workers, while changes of the list and the
 * callbacks belong to the test's thread. Settling waits for the workers and delivers what they
 * finished, so a test that looks at the file or a callback's outcome earlier may see the older
 * state. Several tests check both sides: what the manager lists and what a second manager reads
 * back from disk.
 */
#include "services/RecentFilesManager.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <chrono>
#include <thread>

#include "ServicesTestSupport.h"
#include "SettledBackground.h"

using namespace Ulzo::Services;
using namespace ServicesTest;
namespace fs = std::filesystem;

namespace {

using Paths = std::vector<std::string>;

// The test's thread plays the UI thread: the completions run when the test
// settles, and only then may the list change.
class RecentFilesManagerTest : public testing::Test {
protected:
    // Ends the background work while the members still exist; the data folder is removed only
    // after this body.
    ~RecentFilesManagerTest() override { executor->Shutdown(); }

    // Managers share the fixture's data service and executor, so a second one reads the file the
    // first one wrote.
    std::unique_ptr<RecentFilesManager> Make() {
        return std::make_unique<RecentFilesManager>(dataService, executor);
    }

    void Settle() { SettleBackgroundWork(*executor); }

    // Settles after the add, so its write has ended before the next step of the test.
    void Add(RecentFilesManager& manager, const std::string& path) {
        manager.AddOrUpdate(path, nullptr);
        Settle();
    }

    Paths Listed(RecentFilesManager& manager) {
        Paths paths;
        for (const auto& item : manager.RecentFilePaths()) paths.push_back(item.FilePath());
        return paths;
    }
    // Reads the disk through a fresh manager, so the list of the manager under test cannot hide a
    // missing write. Without the Settle the fresh list would still be empty.
    Paths Stored() {
        auto reader = Make();
        reader->Load(nullptr);
        Settle();
        return Listed(*reader);
    }

    // Declared first because the members below are built from it, and so destroyed last, after the
    // service and the executor that use the folder.
    TempFolder dataHome;
    Ulzo::Services::AppDataService dataService{dataHome.Path(), "Ulzo", std::string("VantelData")};
    fs::path file = dataHome / "Ulzo" / "RecentFiles.json";
    std::shared_ptr<BackgroundExecutor> executor = std::make_shared<BackgroundExecutor>();
};

}  // namespace

TEST_F(RecentFilesManagerTest, TheFileIsAnIndentedArrayOfFilePathObjectsNewestFirst) {
    auto manager = Make();
    Add(*manager, "/work/a.ulzo");
    Add(*manager, "/work/b.ulzo");
    EXPECT_EQ(ReadFile(file), "[\n  {\n    \"FilePath\": \"/work/b.ulzo\"\n  },\n  {\n    \"FilePath\": \"/work/a.ulzo\"\n  }\n]");
}

TEST_F(RecentFilesManagerTest, AddingMovesAnEntryToTheTopAndKeepsAtMostSeven) {
    auto manager = Make();
    for (const char* name : {"1", "2", "3", "4", "5"}) Add(*manager, std::string("/w/") + name);
    // The list is 5, 4, 3, 2, 1 at this point. Adding 3 again takes it out of the middle and puts
    // it in front, so there are still five entries.
    Add(*manager, "/w/3");
    EXPECT_EQ(Listed(*manager), (Paths{"/w/3", "/w/5", "/w/4", "/w/2", "/w/1"}));

    // Three more make eight, one over the limit, so the oldest entry, /w/1, falls off the end.
    for (const char* name : {"6", "7", "8"}) Add(*manager, std::string("/w/") + name);
    const Paths expected{"/w/8", "/w/7", "/w/6", "/w/3", "/w/5", "/w/4", "/w/2"};
    EXPECT_EQ(Listed(*manager), expected);
    EXPECT_EQ(Stored(), expected);

    Add(*manager, "/W/8");
    EXPECT_EQ(Listed(*manager).front(), "/W/8");
    EXPECT_EQ(Listed(*manager).at(1), "/w/8") << "paths that differ in case are two entries";
}

TEST_F(RecentFilesManagerTest, RemovingRewritesTheFileEvenWhenNothingWasRemoved) {
    auto manager = Make();
    Add(*manager, "/w/a");
    Add(*manager, "/w/b");
    manager->Remove("/w/a", nullptr);
    Settle();
    EXPECT_EQ(Stored(), Paths{"/w/b"});

    // Changes the file behind the manager's back. Removing a path that is not listed still has to
    // write the manager's own list, which brings /w/b back to disk.
    WriteFile(file, "[]");
    manager->Remove("/w/missing", nullptr);
    Settle();
    EXPECT_EQ(Stored(), Paths{"/w/b"});
}

TEST_F(RecentFilesManagerTest, EntriesThatAreNoUsablePathAreDroppedOnLoad) {
    fs::create_directories(file.parent_path());
    // The null element, the null or absent FilePath and the relative path are dropped without
    // failing the load. The unknown member Extra does not cost its entry the place, and the kept
    // ones stay in file order.
    WriteFile(file, R"([{"FilePath":"/w/kept"},{"FilePath":""},null,{"FilePath":null},{},{"FilePath":"relative/x.ulzo"},
                       {"FilePath":"/w/also kept","Extra":1}])");
    auto manager = Make();
    manager->Load(nullptr);
    Settle();
    EXPECT_EQ(Listed(*manager), (Paths{"/w/kept", "/w/also kept"}));
    Add(*manager, "/w/new");
    EXPECT_EQ(Stored(), (Paths{"/w/new", "/w/kept", "/w/also kept"}));
}

// The File menu is rebuilt from the list's changes, so the list may change
// only on the thread that owns it, however long the read takes.
TEST_F(RecentFilesManagerTest, TheFileIsReadOnAWorkerAndTheListFilledOnlyOnTheOwningThread) {
    fs::create_directories(file.parent_path());
    WriteFile(file, R"([{"FilePath":"/w/a"},{"FilePath":"/w/b"}])");
    auto manager = Make();
    std::vector<std::thread::id> changedOn;
    const auto noteThread = [&] { changedOn.push_back(std::this_thread::get_id()); };
    const auto& model = manager->RecentFilePaths();
    // Connected without a receiver object, the functor runs directly on the thread that emits the
    // signal, so the recorded id names the thread that changed the list. With a receiver, Qt could
    // queue the call to the receiver's thread and hide a change made on a worker.
    QObject::connect(&model, &QAbstractItemModel::modelReset, noteThread);
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, noteThread);
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, noteThread);
    std::vector<std::exception_ptr> outcomes;
    manager->Load([&](std::exception_ptr error) { outcomes.push_back(error); });
    manager->Load([&](std::exception_ptr error) { outcomes.push_back(error); });
    // Waits for the worker without settling, which holds the test at the moment between the read
    // and the handover.
    ASSERT_TRUE(PollUntil([&] { return executor->RunningCount() == 0; }));
    EXPECT_TRUE(manager->RecentFilePaths().Empty()) << "read, but not yet handed over";
    EXPECT_TRUE(outcomes.empty());

    Settle();
    EXPECT_EQ(Listed(*manager), (Paths{"/w/a", "/w/b"}));
    ASSERT_EQ(outcomes.size(), 2u) << "both callers learn of the one load";
    EXPECT_EQ(outcomes[0], nullptr);
    // Keeps the loop below from passing just because nothing was recorded.
    EXPECT_FALSE(changedOn.empty());
    for (const auto& thread : changedOn) EXPECT_EQ(thread, std::this_thread::get_id());

    const auto before = changedOn.size();
    manager->Load(nullptr);
    Settle();
    EXPECT_EQ(changedOn.size(), before) << "the file is read once";
}

TEST_F(RecentFilesManagerTest, ChangesMadeBeforeTheLoadEndedKeepTheFilesEntriesAndLandInOrder) {
    fs::create_directories(file.parent_path());
    WriteFile(file, R"([{"FilePath":"/w/a"},{"FilePath":"/w/b"}])");
    auto manager = Make();
    // Nothing settles before the last of these calls, so the load has not been handed over when
    // they are made. The file gives a, b; putting c to f on top one by one gives f, e, d, c, a, b,
    // and the removal then takes out a.
    manager->Load(nullptr);
    for (const char* name : {"/w/c", "/w/d", "/w/e", "/w/f"}) manager->AddOrUpdate(name, nullptr);
    manager->Remove("/w/a", nullptr);
    Settle();
    const Paths expected{"/w/f", "/w/e", "/w/d", "/w/c", "/w/b"};
    EXPECT_EQ(Listed(*manager), expected);
    EXPECT_EQ(Stored(), expected) << "the last change is the one on disk";
}

TEST_F(RecentFilesManagerTest, AFailedSaveReachesTheCallerOnTheOwningThreadAndTheListKeepsTheChange) {
    auto manager = Make();
    manager->Load(nullptr);
    Settle();
    fs::create_directories(file);  // nothing can be written in its place
    std::exception_ptr outcome;
    bool told = false;
    std::thread::id toldOn;
    manager->AddOrUpdate("/w/a", [&](std::exception_ptr error) {
        outcome = error;
        told = true;
        toldOn = std::this_thread::get_id();
    });
    // With the load finished, the list takes the change at once; only the write is still pending.
    EXPECT_EQ(Listed(*manager), Paths{"/w/a"});
    EXPECT_FALSE(told) << "the write runs on a worker";
    Settle();
    ASSERT_TRUE(told);
    EXPECT_NE(outcome, nullptr);
    EXPECT_EQ(toldOn, std::this_thread::get_id());
    EXPECT_EQ(Listed(*manager), Paths{"/w/a"});
}

// The menu reads the rows as the model announces them: every change is a row
// signal the model tester checks, and the display text is the path.
TEST_F(RecentFilesManagerTest, TheListIsAnItemModelWhoseRowsFollowEveryChange) {
    fs::create_directories(file.parent_path());
    WriteFile(file, R"([{"FilePath":"/w/a"},{"FilePath":"/w/b"}])");
    auto manager = Make();
    auto& model = manager->RecentFilePaths();
    // Fatal ends the run at the very change that breaks a model rule. The tester and the spies are
    // declared after the manager, so they are gone before its model is.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    manager->Load(nullptr);
    Settle();
    EXPECT_EQ(resets.count(), 1) << "the file's list arrives as one reset";
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(1).data().toString(), QStringLiteral("/w/b"));
    EXPECT_EQ(model.index(1).data(RecentFilesModel::FilePathRole).toString(), QStringLiteral("/w/b"));

    // Moving /w/b up from row 1 shows as one removed and one inserted row; the reset count checked
    // at the end proves that the list was not simply reset.
    Add(*manager, "/w/b");
    EXPECT_EQ(removed.count(), 1);
    ASSERT_EQ(inserted.count(), 1);
    // The arguments of rowsInserted are parent, first and last, so index 1 is the first inserted
    // row.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0) << "the entry moves to the top";
    // On top of b and a, six more make eight, so /w/a drops out and seven remain, from h down to
    // b.
    for (const char* name : {"/w/c", "/w/d", "/w/e", "/w/f", "/w/g", "/w/h"}) Add(*manager, name);
    EXPECT_EQ(model.rowCount(), static_cast<int>(RecentFilesManager::MaximumCount));
    EXPECT_EQ(model.index(0).data().toString(), QStringLiteral("/w/h"));
    manager->Remove("/w/e", nullptr);
    Settle();
    EXPECT_EQ(Listed(*manager), (Paths{"/w/h", "/w/g", "/w/f", "/w/d", "/w/c", "/w/b"}));
    EXPECT_EQ(resets.count(), 1);
}
