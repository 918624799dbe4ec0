/*
 * Exercises the process-wide reporting of exceptions nobody caught: a logger is installed, reports
 * become log entries, and detaching ends that. One test calls the report functions directly and
 * reads the entries from memory; the other lets an exception escape a thread in a forked child and
 * reads the log file the child leaves. The installed logger is shared state, so a test that
 * installs one in this process has to detach it again.
 */
#include "services/LastResortExceptionHandlers.h"

#include <gtest/gtest.h>

#include <thread>

#include "ServicesTestSupport.h"
#include "services/FileLoggerProvider.h"

using namespace Ulzo::Services;
using ServicesTest::CapturedLog;
using Ulzo::Core::LogLevel;

TEST(LastResortExceptionHandlersTest, ReportsGoToTheInstalledLoggerUntilDetached) {
    auto [logger, captured] = CapturedLog::Create("Ulzo.App");
    LastResortExceptionHandlers::Install(logger);
    LastResortExceptionHandlers::ReportUnhandledException(std::make_exception_ptr(std::runtime_error("boom")), false);
    LastResortExceptionHandlers::ReportUnobservedTaskException(nullptr);
    LastResortExceptionHandlers::Detach();
    // Comes after Detach, so it must not add a third entry to the two counted below.
    LastResortExceptionHandlers::ReportUnobservedTaskException(nullptr);

    const auto entries = captured->Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Level, LogLevel::Critical);
    EXPECT_EQ(entries[0].Message, "Unhandled exception (terminating: False)");
    EXPECT_EQ(entries[0].ErrorText, "std::runtime_error: boom");
    EXPECT_EQ(entries[1].Level, LogLevel::Error);
    EXPECT_EQ(entries[1].Message, "Unobserved task exception");
}

TEST(LastResortExceptionHandlersDeathTest, AnExceptionEscapingAThreadIsLoggedBeforeTheProcessEnds) {
    // Forked without re-running the test, so the child writes into this test's folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    ServicesTest::TempFolder folder;
    const auto logPath = folder / "Ulzo.log";
    // The block runs only in the child, so this process never installs that logger, and the file
    // is the only trace the parent can read. The child ends without unwinding, so the folder is
    // removed by the parent alone.
    EXPECT_DEATH(
        {
            FileLoggerProvider provider(logPath, LogLevel::Warning, FileLoggerProvider::DefaultSizeLimit);
            LastResortExceptionHandlers::Install(
                Ulzo::Core::Logger("Ulzo.App", {provider.CreateSink("Ulzo.App")}, LogLevel::Warning));
            std::thread([] { throw std::runtime_error("escaped"); }).join();
        },
        "");
    const std::string text = ServicesTest::ReadFile(logPath);
    EXPECT_NE(text.find("[CRT] Ulzo.App: Unhandled exception (terminating: True)\r\nstd::runtime_error: escaped\r\n"),
              std::string::npos)
        << text;
}
