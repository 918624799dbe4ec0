/*
 * Checks the log file through what ends up on disk: the form of a line, the minimum level, the
 * move to .old at the size limit, and silence after a failed open or Dispose. The fixture's tests
 * connect a logger straight to one provider, while the last test goes through the process-wide
 * logger factory and must take that setup down again.
 */
#include "services/FileLoggerProvider.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

#include "ServicesTestSupport.h"
#include "services/AppDataService.h"
#include "services/ApplicationLogging.h"
#include "services/LastResortExceptionHandlers.h"

using namespace Ulzo::Services;
using namespace ServicesTest;
using Ulzo::Core::Logger;
using Ulzo::Core::LogLevel;
namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t Limit = FileLoggerProvider::DefaultSizeLimit;

class FileLoggerProviderTest : public testing::Test {
protected:
    // The logger itself lets everything from Trace up through, so an entry missing from the file
    // was held back by the provider.
    Logger MakeLogger(FileLoggerProvider& provider, const std::string& category = "Ulzo.Test") {
        return Logger(category, {provider.CreateSink(category)}, LogLevel::Trace);
    }

    TempFolder folder;
    // Declared after folder, from which it is made. Logs does not exist yet, so a test that does
    // not create it also needs the provider to do so.
    fs::path path = folder / "Logs" / "Ulzo.log";
};

}  // namespace

TEST_F(FileLoggerProviderTest, EntriesAtOrAboveTheMinimumBecomeOneFormattedLineEach) {
    {
        FileLoggerProvider provider(path, LogLevel::Warning, Limit);
        const Logger logger = MakeLogger(provider);
        logger.Log(LogLevel::Information, nullptr, "not written");
        logger.Log(LogLevel::Warning, nullptr, "Opening {FilePath} failed", "/tmp/x.ulzo");
        logger.Log(LogLevel::Critical, nullptr, "last");
        logger.Log(LogLevel::None, nullptr, "never");
    }
    const std::string text = ReadFile(path);
    const std::string stamp = R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} [+-]\d{2}:\d{2})";
    const std::regex expected(stamp + R"( \[WRN\] Ulzo\.Test: Opening /tmp/x\.ulzo failed\r\n)" + stamp +
                              R"( \[CRT\] Ulzo\.Test: last\r\n)");
    // regex_match has to cover the whole text, so this also proves that the Information and None
    // entries left nothing behind and that lines end in CR LF.
    EXPECT_TRUE(std::regex_match(text, expected)) << text;
}

TEST_F(FileLoggerProviderTest, AnErrorFollowsItsEntryOnTheNextLines) {
    {
        FileLoggerProvider provider(path, LogLevel::Warning, Limit);
        std::exception_ptr error;
        try {
            try {
                throw std::runtime_error("disk gone");
            } catch (...) {
                // Called inside the catch block, where it picks up the current runtime_error and
                // nests it in the logic_error.
                std::throw_with_nested(std::logic_error("save failed"));
            }
        } catch (...) {
            error = std::current_exception();
        }
        MakeLogger(provider).Log(LogLevel::Error, error, "Saving failed");
    }
    const std::string text = ReadFile(path);
    EXPECT_NE(text.find("[ERR] Ulzo.Test: Saving failed\r\n"), std::string::npos) << text;
    // The outer error's line comes first, then the nested one after an arrow, with its type name.
    EXPECT_NE(text.find("save failed\r\n ---> std::runtime_error: disk gone\r\n"), std::string::npos) << text;
}

TEST_F(FileLoggerProviderTest, AnOversizedFileFromAnEarlierRunIsMovedToOld) {
    fs::create_directories(path.parent_path());
    WriteFile(path, std::string(2 * Limit, 'o'));
    WriteFile(fs::path(path) += ".old", "older still");
    FileLoggerProvider provider(path, LogLevel::Warning, Limit);
    MakeLogger(provider).LogWarning("fresh");
    // The older .old held only a few bytes, so this size shows that the oversized file took its
    // place.
    EXPECT_EQ(fs::file_size(fs::path(path) += ".old"), 2 * Limit);
    // The provider is still open here, so an entry must reach the file when it is logged and not
    // only at closing.
    EXPECT_NE(ReadFile(path).find("fresh"), std::string::npos);
    EXPECT_LT(fs::file_size(path), 200u);
}

TEST_F(FileLoggerProviderTest, AFileThatWouldPassTheLimitIsRolledBeforeTheEntry) {
    fs::create_directories(path.parent_path());
    // Just below the limit: the file may stay when the provider starts, but an entry of more than
    // 100 bytes no longer fits.
    WriteFile(path, std::string(1048500, 'o'));
    FileLoggerProvider provider(path, LogLevel::Warning, Limit);
    const Logger logger = MakeLogger(provider);
    logger.LogWarning("{Text}", std::string(100, 'x'));
    // The size is unchanged to the byte, so no part of the entry went into the old file before the
    // move.
    EXPECT_EQ(fs::file_size(fs::path(path) += ".old"), 1048500u);
    // The time stamp takes 30 characters: 10 for the date, 12 for the time, 6 for the offset and
    // two spaces between them. One more space puts the bracket at index 31.
    EXPECT_EQ(ReadFile(path).find("[WRN]"), 31u) << "the entry is the first line of the new file";

    // An entry beyond the limit still goes whole into an empty file.
    FileLoggerProvider small(folder / "small.log", LogLevel::Warning, 50);
    MakeLogger(small).LogWarning("{Text}", std::string(500, 'y'));
    EXPECT_NE(ReadFile(folder / "small.log").find(std::string(500, 'y') + "\r\n"), std::string::npos);
}

TEST_F(FileLoggerProviderTest, AnUnopenableFileSwitchesLoggingOffWithoutFailingTheCaller) {
    WriteFile(folder / "Logs", "a file where the folder should be");
    FileLoggerProvider provider(path, LogLevel::Warning, Limit);
    const Logger logger = MakeLogger(provider);
    EXPECT_NO_THROW(logger.LogWarning("lost"));
    // With the obstacle gone a new attempt would succeed, so a file that is still missing shows
    // that the first failure was final.
    fs::remove(folder / "Logs");
    logger.LogWarning("also lost");
    EXPECT_FALSE(fs::exists(path)) << "no second attempt for the rest of the run";
}

TEST_F(FileLoggerProviderTest, NothingIsWrittenAfterDispose) {
    FileLoggerProvider provider(path, LogLevel::Warning, Limit);
    const Logger logger = MakeLogger(provider);
    logger.LogWarning("before");
    provider.Dispose();
    // The logger keeps its sink beyond Dispose, so this call still reaches the provider's side and
    // has to do nothing there.
    logger.LogWarning("after");
    EXPECT_EQ(ReadFile(path).find("after"), std::string::npos);
}

TEST(ApplicationLoggingTest, TheApplicationLogsToUlzoLogInItsProductFolder) {
    TempFolder dataHome;
    // Sends the log to the temporary folder instead of the user's own data folder.
    ServicesTest::ScopedEnvironment xdg("XDG_DATA_HOME", dataHome.Path().string());
    AppDataService dataService("Ulzo", "VantelData");
    auto provider = ApplicationLogging::Configure(dataService);
    const Logger logger = Ulzo::Core::GetLogger("Ulzo.Services");
    logger.LogInformation("below the minimum");
    logger.LogWarning("kept");

    const fs::path logFile = dataHome / "Ulzo" / "Logs" / "Ulzo.log";
    const std::string text = ReadFile(logFile);
    EXPECT_NE(text.find("[WRN] Ulzo.Services: kept\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("below the minimum"), std::string::npos);

    LastResortExceptionHandlers::ReportUnobservedTaskException(std::make_exception_ptr(std::runtime_error("lost task")));
    EXPECT_NE(ReadFile(logFile).find("[ERR] Ulzo.App: Unobserved task exception\r\nstd::runtime_error: lost task\r\n"),
              std::string::npos);

    // The handlers and the factory outlive this test, so both are reset for the tests that follow.
    // The factory drops the provider before it is disposed.
    LastResortExceptionHandlers::Detach();
    Ulzo::Core::LoggerFactory::Instance().ClearProviders();
    provider->Dispose();
}
