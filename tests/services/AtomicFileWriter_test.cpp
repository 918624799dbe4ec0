/*
 * Checks that a save either replaces the whole target or leaves the old content as it was, whether
 * the callback throws, the disk is full or the process is killed. The content goes to a temporary
 * file beside the target first, so most tests also list the folder to see that none is left.
 * Others cover which failures are retried, how long that takes, and which leftovers of earlier
 * writers a save may delete.
 */
#include "services/AtomicFileWriter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <system_error>

#include "DeniedAccess.h"
#include "ServicesTestSupport.h"

using namespace Ulzo::Services;
using namespace ServicesTest;
namespace fs = std::filesystem;

namespace {

// The callback holds its own copy of the content, so it can outlive the argument and write the
// same text again on a retry.
AtomicFileWriter::WriteCallback Writes(const std::string& content) {
    return [content](std::ostream& stream) { stream << content; };
}

// A failure the writer regards as passing, which makes it try again.
fs::filesystem_error Busy(const fs::path& path) {
    return fs::filesystem_error("busy", path, std::make_error_code(std::errc::device_or_resource_busy));
}

}  // namespace

TEST(AtomicFileWriterTest, CreatesAndReplacesTheTargetLeavingNoTemporaryFile) {
    TempFolder folder;
    const fs::path target = folder / "data.json";
    AtomicFileWriter::Write(target, Writes("first"));
    EXPECT_EQ(ReadFile(target), "first");

    // Larger than the stream buffer, so the content is written in pieces.
    const std::string large(10000, 'x');
    AtomicFileWriter::Write(target, Writes(large));
    EXPECT_EQ(ReadFile(target), large);
    // The folder is listed after two saves, so a temporary file left by either would show.
    EXPECT_EQ(FileNamesIn(folder.Path()), std::vector<std::string>{"data.json"});
}

TEST(AtomicFileWriterTest, TheReplacedFileKeepsItsPermissions) {
    TempFolder folder;
    const fs::path target = folder / "data.json";
    WriteFile(target, "old");
    ::chmod(target.c_str(), 0640);
    AtomicFileWriter::Write(target, Writes("new"));
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // The mask drops the file type bits of st_mode, leaving the permissions to compare with 0640.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(AtomicFileWriterTest, AFailingCallbackKeepsTheOldContentAndIsNotRetried) {
    TempFolder folder;
    const fs::path target = folder / "data.json";
    WriteFile(target, "old");
    int calls = 0;
    const auto fails = [&](std::ostream& stream) {
        ++calls;
        // Something is written before the throw, so there is unfinished content that must neither
        // reach the target nor stay behind.
        stream << "partial";
        throw std::runtime_error("serialisation failed");
    };
    EXPECT_THROW(AtomicFileWriter::Write(target, fails), std::runtime_error);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(FileNamesIn(folder.Path()), std::vector<std::string>{"data.json"});
}

TEST(AtomicFileWriterTest, TransientFailuresAreRetriedWithGrowingWaits) {
    TempFolder folder;
    const fs::path target = folder / "data.json";
    int calls = 0;
    AtomicFileWriter::Write(target, [&](std::ostream& stream) {
        // Calls 1 and 2 fail and call 3 writes. The callback runs afresh on each attempt, so it
        // has to be repeatable.
        if (++calls < 3) throw Busy(target);
        stream << "third time";
    });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(ReadFile(target), "third time");

    calls = 0;
    const auto start = std::chrono::steady_clock::now();
    try {
        AtomicFileWriter::Write(target, [&](std::ostream&) {
            ++calls;
            throw Busy(target);
        });
        FAIL() << "a lasting failure must reach the caller";
    } catch (const fs::filesystem_error& error) {
        // The caller gets the original error code after the last attempt, not a general one about
        // having given up.
        EXPECT_EQ(error.code(), std::errc::device_or_resource_busy);
    }
    EXPECT_EQ(calls, AtomicFileWriter::MaxAttempts);
    // Only a lower limit, as a loaded machine may take longer.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000)) << "waits of 100+200+300+400 ms";
    EXPECT_EQ(ReadFile(target), "third time");
    EXPECT_EQ(FileNamesIn(folder.Path()), std::vector<std::string>{"data.json"});
}

TEST(AtomicFileWriterTest, AMissingFolderFailsAtOnce) {
    TempFolder folder;
    int calls = 0;
    EXPECT_THROW(AtomicFileWriter::Write(folder / "missing" / "data.json", [&](std::ostream&) { ++calls; }),
                 fs::filesystem_error);
    // The missing folder is noticed before the callback is asked for any content.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST(AtomicFileWriterTest, AReadOnlyTargetIsRefusedWithoutRetries) {
    TempFolder folder;
    const fs::path target = folder / "data.json";
    WriteFile(target, "old");
    const ServicesTest::DeniedAccess readOnly(target, ServicesTest::DeniedAccess::Kind::Writing);
    const auto start = std::chrono::steady_clock::now();
    try {
        AtomicFileWriter::Write(target, Writes("new"));
        FAIL() << "a read-only target must not be replaced";
    } catch (const fs::filesystem_error& error) {
        EXPECT_EQ(error.code(), std::errc::permission_denied);
    }
    // The first retry would wait 100 ms, so staying below that shows that there was none.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_EQ(ReadFile(target), "old");
}

TEST(AtomicFileWriterTest, TransienceFollowsTheKindOfFailure) {
    TempFolder folder;
    const auto error = [](const fs::path& path, std::errc code) {
        return fs::filesystem_error("test", path, std::make_error_code(code));
    };
    struct Case {
        const char* name;
        fs::filesystem_error error;
        bool transient;
    };
    // The first two rows carry the same error code and differ only in the path: where the folder
    // exists the file may come back, where it is missing a retry is pointless.
    const Case cases[] = {
        {"file vanished", error(folder / "gone.json", std::errc::no_such_file_or_directory), true},
        {"folder missing", error(folder / "missing" / "x.json", std::errc::no_such_file_or_directory), false},
        {"busy", error(folder / "x.json", std::errc::device_or_resource_busy), true},
        {"locked", error(folder / "x.json", std::errc::resource_unavailable_try_again), true},
        {"exists", error(folder / "x.json", std::errc::file_exists), true},
        {"name too long", error(folder / "x.json", std::errc::filename_too_long), false},
        {"access denied", error(folder / "x.json", std::errc::permission_denied), false},
        {"disk full", error(folder / "x.json", std::errc::no_space_on_device), false},
    };
    for (const auto& item : cases) EXPECT_EQ(AtomicFileWriter::IsTransient(item.error), item.transient) << item.name;
    EXPECT_FALSE(AtomicFileWriter::IsTransient(std::runtime_error("not an I/O error")));
}

TEST(AtomicFileWriterTest, TemporaryNamesKeepTheirShapeAndFolder) {
    const fs::path temp = AtomicFileWriter::TempPathFor("/data/Ulzo/RecentFiles.json");
    EXPECT_EQ(temp.parent_path(), "/data/Ulzo");
    const std::string name = temp.filename().string();
    // The 12 are eight characters, a dot and three more, and the 4 are ".tmp".
    ASSERT_EQ(name.size(), std::string("RecentFiles.json.").size() + 12 + 4);
    EXPECT_TRUE(name.starts_with("RecentFiles.json."));
    EXPECT_TRUE(name.ends_with(".tmp"));
    EXPECT_EQ(name[std::string("RecentFiles.json.").size() + 8], '.');
    // Two calls for one target give different names, so two writers don't share a temporary file.
    EXPECT_NE(temp, AtomicFileWriter::TempPathFor("/data/Ulzo/RecentFiles.json"));
}

TEST(AtomicFileWriterDeathTest, AProcessKilledInTheMiddleOfASaveLeavesTheOldFile) {
    // Forked without re-running the test, so the child writes into this test's folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    TempFolder folder;
    const fs::path target = folder / "data.json";
    WriteFile(target, "the whole old content");
    EXPECT_EXIT(AtomicFileWriter::Write(target,
                                        [](std::ostream& stream) {
                                            stream << std::string(100000, 'n');
                                            // Pushes the content out of the stream before the
                                            // kill. SIGKILL can't be caught, so the child gets no
                                            // chance to remove its file.
                                            stream.flush();
                                            ::raise(SIGKILL);
                                        }),
                testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadFile(target), "the whole old content");
    // The two are the target and the leftover; without this check, a child that died too early
    // would pass as well.
    EXPECT_EQ(FileNamesIn(folder.Path()).size(), 2u) << "the killed writer got as far as its temporary file";

    AtomicFileWriter::Write(target, Writes("new"));
    EXPECT_EQ(FileNamesIn(folder.Path()), std::vector<std::string>{"data.json"}) << "the next save tidies it away";
}

TEST(AtomicFileWriterTest, TidyingUpTakesOnlyTheTargetsOwnLeftovers) {
    TempFolder folder;
    const fs::path target = folder / "data.json";
    // Each name misses the writer's pattern in one respect. The pattern is the target's name,
    // eight lower-case letters or digits, a dot, three more and ".tmp".
    const std::vector<std::string> kept = {
        "other.json.k3j9x0aa.q1z.tmp",   // another target's
        "data.json.K3J9X0AA.Q1Z.tmp",    // not a name the writer gives
        "data.json.k3j9x0a.q1z.tmp",     // one letter short
        "data.json.k3j9x0aa.q1z.tmp.1",  // something else that merely starts alike
        "data.json.bak",
    };
    for (const auto& name : kept) WriteFile(folder / name, "x");
    // Fits the pattern and nobody holds a lock on it, so this is the one file the save must
    // remove.
    WriteFile(folder / "data.json.k3j9x0aa.q1z.tmp", "left by a dead writer");
    // A writer still at work holds the lock on its file.
    const fs::path live = folder / "data.json.zz99yy88.abc.tmp";
    WriteFile(live, "being written");
    // The lock belongs to this open handle, not to the process, so the writer finds the file
    // locked even though it runs in the same process. It must stay open until the save is done.
    const int liveHandle = ::open(live.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(liveHandle, LOCK_EX), 0);

    AtomicFileWriter::Write(target, Writes("new"));
    ::close(liveHandle);

    auto names = FileNamesIn(folder.Path());
    // A folder is listed in no particular order, so both lists are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    auto expected = kept;
    expected.push_back("data.json");
    expected.push_back(live.filename().string());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

TEST(AtomicFileWriterDeathTest, AFullDiskFailsNamingTheTargetAndKeepsTheOldContent) {
    GTEST_FLAG_SET(death_test_style, "fast");
    TempFolder folder;
    const fs::path target = folder / "data.json";
    WriteFile(target, "old");
    // In a child, whose file-size limit stands in for a full disk.
    const auto writeToAFullDisk = [&] {
        // The limit holds for the rest of the process, hence the child. At 1000 bytes it stops the
        // 100000-byte content partway.
        ServicesTest::LimitFileSizeInThisProcess(1000);
        try {
            AtomicFileWriter::Write(target, Writes(std::string(100000, 'n')));
        } catch (const fs::filesystem_error& error) {
            const std::string text = error.what();
            // The exit code carries the result to the parent: 0 if the error names the target and
            // no temporary file, 2 if it doesn't, 1 if nothing was thrown. _exit runs no
            // destructors, so the child leaves the parent's temporary folder alone.
            const bool namesTarget = error.path1() == target && text.find(".tmp") == std::string::npos;
            ::_exit(namesTarget ? 0 : 2);
        }
        ::_exit(1);
    };
    EXPECT_EXIT(writeToAFullDisk(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(FileNamesIn(folder.Path()), std::vector<std::string>{"data.json"});
}
