/*
 * Checks that template placeholders are filled by position and that a logger drops entries below
 * its minimum level and keeps a sink's exception from its caller. The logger test works on the
 * shared factory instance, so it clears the providers before and after its own.
 */
#include <gtest/gtest.h>

#include "core/Logging.h"

using namespace Ulzo::Core;

TEST(FormatTemplate, FillsPlaceholdersInOrder) {
    EXPECT_EQ(FormatTemplate("Opening the workspace file {FilePath} failed", {"/tmp/a.ulzo"}),
              "Opening the workspace file /tmp/a.ulzo failed");
    // One value for two placeholders: the second stays as written.
    EXPECT_EQ(FormatTemplate("{A} and {B}", {"1"}), "1 and {B}");
    EXPECT_EQ(FormatTemplate("{{literal}} {X}", {"y"}), "{literal} y");
}

namespace {
struct Entry {
    LogLevel Level;
    std::string Message;
};
// Writes through a raw pointer into its provider, so the provider must outlive it.
struct CaptureSink : ILogSink {
    std::vector<Entry>* entries;
    explicit CaptureSink(std::vector<Entry>* e) : entries(e) {}
    void Log(LogLevel level, const std::string& message, std::exception_ptr) override {
        entries->push_back({level, message});
    }
};
struct CaptureProvider : ILoggerProvider {
    std::vector<Entry> entries;
    std::shared_ptr<ILogSink> CreateSink(const std::string&) override { return std::make_shared<CaptureSink>(&entries); }
};
struct ThrowingSink : ILogSink {
    void Log(LogLevel, const std::string&, std::exception_ptr) override { throw std::runtime_error("disk full"); }
};
struct ThrowingProvider : ILoggerProvider {
    std::shared_ptr<ILogSink> CreateSink(const std::string&) override { return std::make_shared<ThrowingSink>(); }
};
}  // namespace

TEST(Logger, DropsEntriesBelowMinimumAndNeverThrows) {
    auto capture = std::make_shared<CaptureProvider>();
    LoggerFactory& factory = LoggerFactory::Instance();
    factory.ClearProviders();
    // Registered beside the capturing one: its throw must neither reach the caller nor keep the
    // entry from the other sink.
    factory.AddProvider(std::make_shared<ThrowingProvider>());
    factory.AddProvider(capture);
    factory.SetMinimumLevel(LogLevel::Warning);
    const Logger logger = factory.CreateLogger("Test");

    logger.LogInformation("hidden {X}", 1);
    EXPECT_NO_THROW(logger.LogWarning("shown {X} {Flag}", 2, true));
    factory.ClearProviders();

    ASSERT_EQ(capture->entries.size(), 1u);
    EXPECT_EQ(capture->entries[0].Level, LogLevel::Warning);
    EXPECT_EQ(capture->entries[0].Message, "shown 2 True");
}
