/*
 * Checks a store that keeps one value in a JSON file. A load answers an unusable file with no
 * value and a warning, and marks the store degraded unless the file was merely empty. That mark
 * links loading to saving: the next save first copies the bad file to .bak, and is refused if the
 * copy fails. The tests prepare the file on disk, run the store over it and compare the result,
 * the mark and the captured messages.
 */
#include "services/JsonFileStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "DeniedAccess.h"
#include "ServicesTestSupport.h"
#include "core/Exceptions.h"
#include "services/IOException.h"

using Ulzo::Core::CancellationSource;
using Ulzo::Core::CancellationToken;
using namespace Ulzo::Services;
using namespace ServicesTest;
using Ulzo::Core::LogLevel;
namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

class JsonFileStoreTest : public testing::Test {
protected:
    // Called by each test when it is ready, because the store takes path as it stands at that
    // moment.
    JsonFileStore<Names> MakeStore(std::uintmax_t maxBytes = JsonFileStoreCore::DefaultMaxFileBytes) {
        return JsonFileStore<Names>(path, DefaultJsonTypeInfo<Names>(2), logger, maxBytes);
    }
    std::string Quoted() const { return "'" + path.string() + "'"; }

    TempFolder folder;
    fs::path path = folder / "Names.json";
    std::pair<Ulzo::Core::Logger, std::shared_ptr<CapturedLog>> log = CapturedLog::Create();
    // Both references point into log, which therefore has to be declared before them.
    Ulzo::Core::Logger& logger = log.first;
    CapturedLog& captured = *log.second;
};

}  // namespace

TEST_F(JsonFileStoreTest, AMissingFileIsNoValueAndNothingIsLogged) {
    auto store = MakeStore();
    EXPECT_FALSE(store.Load());
    EXPECT_FALSE(store.LoadRetrying());
    EXPECT_TRUE(captured.Entries().empty());
}

TEST_F(JsonFileStoreTest, ASavedValueLoadsBackAndTheFolderIsCreated) {
    // Set before MakeStore, which passes the path on. The folder sub does not exist, so Save has
    // to create it.
    path = folder / "sub" / "Names.json";
    auto store = MakeStore();
    store.Save({"Alpha", "Beta"});
    EXPECT_EQ(ReadFile(path), "[\n  \"Alpha\",\n  \"Beta\"\n]");
    EXPECT_EQ(store.Load(), (Names{"Alpha", "Beta"}));
    // The text null is valid JSON that stands for no value, so the store is not degraded by it.
    WriteFile(path, "null");
    EXPECT_FALSE(store.Load());
    EXPECT_FALSE(store.IsDegraded());
}

TEST_F(JsonFileStoreTest, UnusableFilesAreAbsentWithTheirWarnings) {
    struct Case {
        const char* content;
        const char* message;
        bool degraded;
    };
    // An empty file has nothing to lose, so it does not mark the store. In the last case one wrong
    // element rejects the whole list; "ok" is not kept.
    const Case cases[] = {
        {"", "is empty; treating it as absent", false},
        {"{", "is malformed; treating it as absent", true},
        {"{\"not\": \"a list\"}", "is malformed; treating it as absent", true},
        {"[\"ok\", 1]", "is malformed; treating it as absent", true},
    };
    for (const auto& item : cases) {
        WriteFile(path, item.content);
        // A fresh log for each case, so the count of one below covers this case alone.
        auto log = CapturedLog::Create();
        JsonFileStore<Names> store(path, DefaultJsonTypeInfo<Names>(), log.first);
        EXPECT_FALSE(store.Load()) << item.content;
        ASSERT_EQ(log.second->Entries().size(), 1u) << item.content;
        const auto entry = log.second->Entries().front();
        EXPECT_EQ(entry.Level, LogLevel::Warning);
        EXPECT_EQ(entry.Message, "JSON file " + Quoted() + " " + item.message);
        EXPECT_EQ(entry.ErrorText.empty(), !item.degraded) << "malformed files log the parser's error";
        EXPECT_EQ(store.IsDegraded(), item.degraded) << item.content;
    }
}

TEST_F(JsonFileStoreTest, AfterAMalformedLoadTheNextSaveBacksTheFileUpFirst) {
    WriteFile(path, "{");
    WriteFile(folder / "Names.json.bak", "an older backup");
    auto store = MakeStore();
    EXPECT_FALSE(store.Load());

    store.Save({"New"});
    // The unusable file replaces the older backup, so .bak holds what the save was about to
    // overwrite.
    EXPECT_EQ(ReadFile(folder / "Names.json.bak"), "{");
    EXPECT_EQ(store.Load(), Names{"New"});
    // Entry 0 is the warning from the load, so the backup's message is entry 1.
    EXPECT_EQ(captured.Messages().at(1), "JSON file " + Quoted() + " was unusable when last loaded; backed it up to '" +
                                             path.string() + ".bak' before overwriting");

    // The backup is made once: the next save overwrites without another.
    WriteFile(folder / "Names.json.bak", "kept");
    store.Save({"Newer"});
    EXPECT_EQ(ReadFile(folder / "Names.json.bak"), "kept");
}

TEST_F(JsonFileStoreTest, AnEmptyFileOrAFileDeletedSinceIsOverwrittenWithoutBackup) {
    WriteFile(path, "");
    auto store = MakeStore();
    store.Load();
    store.Save({"A"});
    EXPECT_FALSE(fs::exists(folder / "Names.json.bak"));

    // This content degrades the store, but the file is gone by the time of the save. With nothing
    // to copy, the save goes ahead instead of being refused.
    WriteFile(path, "[");
    store.Load();
    fs::remove(path);
    store.Save({"B"});
    EXPECT_FALSE(fs::exists(folder / "Names.json.bak"));
    EXPECT_EQ(captured.Entries().size(), 2u) << "only the two load warnings";
}

TEST_F(JsonFileStoreTest, AFailingBackupRefusesTheSaveAndKeepsTheFile) {
    WriteFile(path, "{");
    fs::create_directory(folder / "Names.json.bak");  // cannot be overwritten by a copy
    auto store = MakeStore();
    store.Load();
    const auto start = std::chrono::steady_clock::now();
    try {
        store.Save({"New"});
        FAIL() << "the save must be refused";
    } catch (const IOException& error) {
        const std::string expected = Quoted() + " was not overwritten, because it could not first be backed up to '" +
                                     path.string() + ".bak': ";
        EXPECT_TRUE(std::string(error.what()).starts_with(expected)) << error.what();
        // rethrow_if_nested does nothing when no error is nested, so a throw here shows that the
        // cause travels with the refusal.
        EXPECT_THROW(std::rethrow_if_nested(error), fs::filesystem_error);
    }
    // Three attempts have two waits between them, which together last at least 300 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300)) << "three attempts";
    EXPECT_EQ(ReadFile(path), "{");
    // The mark stays after the refusal, so the unread content is still known to need a backup.
    EXPECT_TRUE(store.IsDegraded());
    EXPECT_EQ(captured.Messages().back(), "JSON file " + Quoted() +
                                              " could not be backed up before overwriting a degraded load; the save is refused");
}

TEST_F(JsonFileStoreTest, ABackupCutShortKeepsTheOlderBackupWhole) {
    // In the fast style the child is forked at the statement and shares the files written below.
    // The threadsafe style would run the test anew in the child, with a folder of its own.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The string is never closed, so the file is malformed, and its 5002 bytes exceed the child's
    // limit of 1000, so the copy breaks off partway.
    const std::string broken = "[\"" + std::string(5000, 'x');
    WriteFile(path, broken);
    WriteFile(folder / "Names.json.bak", "an older backup");
    // In a child, whose file-size limit stands in for a disk that fills up during the copy.
    const auto saveOnAFillingDisk = [&] {
        ServicesTest::LimitFileSizeInThisProcess(1000);
        auto store = MakeStore();
        store.Load();
        try {
            store.Save({"New"});
        } catch (const IOException&) {
            ::_exit(0);
        }
        ::_exit(1);
    };
    // Code 0 means that the save was refused with an IOException. The child leaves through _exit,
    // which runs no destructors, so the fixture's folder is still there for the parent to inspect.
    EXPECT_EXIT(saveOnAFillingDisk(), testing::ExitedWithCode(0), "");
    // Holds only if .bak is left alone until the copy is complete; copying straight into it would
    // have cut it short.
    EXPECT_EQ(ReadFile(folder / "Names.json.bak"), "an older backup");
    EXPECT_EQ(ReadFile(path), broken);
}

TEST_F(JsonFileStoreTest, FilesThatCannotBeReadWholeAreRefusedWithoutBlocking) {
    // A FIFO would block a plain open until a writer came; a huge file would
    // be read into memory.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    auto store = MakeStore();
    EXPECT_FALSE(store.Load());
    EXPECT_TRUE(store.IsDegraded());
    EXPECT_EQ(captured.Messages().back(), "JSON file " + Quoted() + " could not be read; treating it as absent");

    fs::remove(path);
    // Valid JSON of 104 bytes against a limit of 64, so size is the only ground for refusing it.
    WriteFile(path, "[\"" + std::string(100, 'x') + "\"]");
    auto small = MakeStore(64);
    EXPECT_FALSE(small.Load());
    EXPECT_TRUE(small.IsDegraded());
}

TEST_F(JsonFileStoreTest, DeeplyNestedJsonIsMalformedRatherThanACrash) {
    // A parser that called itself for each bracket without a limit could run out of stack here.
    WriteFile(path, std::string(100000, '['));
    auto store = MakeStore();
    EXPECT_FALSE(store.Load());
    EXPECT_EQ(captured.Messages().back(), "JSON file " + Quoted() + " is malformed; treating it as absent");
}

TEST_F(JsonFileStoreTest, AnInaccessibleFileIsReportedAsSuch) {
    WriteFile(path, "[]");
    // Refuses the load's open until the test ends. The message then differs from the one for a
    // file that could not be read, such as the FIFO above.
    const ServicesTest::DeniedAccess unreadable(path, ServicesTest::DeniedAccess::Kind::Reading);
    auto store = MakeStore();
    EXPECT_FALSE(store.Load());
    EXPECT_EQ(captured.Messages().back(), "JSON file " + Quoted() + " is inaccessible; treating it as absent");
    EXPECT_TRUE(store.IsDegraded());
}

TEST_F(JsonFileStoreTest, AsynchronousLoadsRetryAnUnreadableFileThreeTimes) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    auto store = MakeStore();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(store.LoadRetrying());
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    // One message for three attempts: the failures that are followed by a retry are not logged.
    EXPECT_EQ(captured.Messages(), std::vector<std::string>{"JSON file " + Quoted() + " could not be read; treating it as absent"});
    EXPECT_TRUE(store.IsDegraded());
}

TEST_F(JsonFileStoreTest, CancellingDuringARetryWaitEndsTheLoadAndKeepsTheState) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    auto store = MakeStore();
    CancellationSource cancellation;
    // Well inside the first wait between attempts, which the token ends.
    cancellation.CancelAfter(std::chrono::milliseconds(50));
    EXPECT_THROW(store.LoadRetrying(cancellation.Token()), Ulzo::Core::OperationCanceledException);
    // A cancelled load has learned nothing final about the file, so it leaves neither a mark nor a
    // warning, although the first attempt had failed.
    EXPECT_FALSE(store.IsDegraded());
    EXPECT_TRUE(captured.Entries().empty());
}
