/*
 * Tests a theme choice stored as a single JSON string, and a gate that holds waiters back until it
 * is opened. Loading answers with Light or Dark whatever the file holds, while saving returns a
 * future and leaves the write to the executor. A test therefore waits for that future or shuts the
 * executor down before it reads the file. Failed saves end in the log and not at the caller.
 */
#include "services/ThemeSettingsService.h"

#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "SettingsFileTestSupport.h"
#include "services/StartupDataGate.h"

using namespace Ulzo::Services;
using namespace ServicesTest;
namespace fs = std::filesystem;

namespace {

class ThemeSettingsServiceTest : public ServicesTest::SettingsFileTest {
protected:
    fs::path file = dataHome / "Ulzo" / "ThemeSettings.json";
};

}  // namespace

TEST_F(ThemeSettingsServiceTest, OnlyAStoredLightOrDarkIsTakenEverythingElseIsDark) {
    struct Case {
        std::optional<std::string> content;
        const char* theme;
        std::optional<std::string> warning;
    };
    // The match is exact: "light" and "Blue" are well-formed strings and fall back to Dark without
    // a warning. The number 1 is valid JSON but no string, so it counts as malformed and is
    // logged.
    const Case cases[] = {
        {std::nullopt, "Dark", std::nullopt},
        {"\"Light\"", "Light", std::nullopt},
        {"\"Dark\"", "Dark", std::nullopt},
        {"\"light\"", "Dark", std::nullopt},
        {"\"Blue\"", "Dark", std::nullopt},
        {"1", "Dark", "is malformed; treating it as absent"},
        {"", "Dark", "is empty; treating it as absent"},
    };
    for (const auto& item : cases) {
        // Each case starts without the file; removing one that does not exist is no error.
        fs::remove(file);
        auto [logger, captured] = CapturedLog::Create();
        ThemeSettingsService service(dataService, executor, logger);
        // Written after the service is built: WriteFile creates no folder, so the Ulzo folder has
        // to exist by now.
        if (item.content) WriteFile(file, *item.content);
        EXPECT_EQ(service.LoadTheme(), item.theme) << item.content.value_or("(no file)");
        const auto messages = captured->Messages();
        if (item.warning) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], "JSON file '" + file.string() + "' " + *item.warning);
        } else {
            EXPECT_TRUE(messages.empty()) << item.content.value_or("(no file)");
        }
    }
}

TEST_F(ThemeSettingsServiceTest, ASaveWritesOneCompactStringAndBacksUpAMalformedFile) {
    ThemeSettingsService service(dataService, executor);
    WriteFile(file, "1");
    service.LoadTheme();
    service.SaveTheme("Light").wait();
    EXPECT_EQ(ReadFile(file), "\"Light\"");
    // += appends to the file name without a separator, giving ThemeSettings.json.bak, where /=
    // would name a child of the file.
    EXPECT_EQ(ReadFile(fs::path(file) += ".bak"), "1");
    EXPECT_EQ(service.LoadTheme(), "Light");
}

TEST_F(ThemeSettingsServiceTest, TheLastOfManyQuickChoicesIsTheOneOnDisk) {
    ThemeSettingsService service(dataService, executor);
    std::shared_future<void> last;
    // The loop ends with i = 49, which is Dark, so an older write that landed after the final
    // Light would show on disk. Waiting for the last future is enough only because the writes keep
    // the order of the calls.
    for (int i = 0; i < 50; ++i) last = service.SaveTheme(i % 2 == 0 ? "Light" : "Dark");
    last = service.SaveTheme("Light");
    last.wait();
    EXPECT_EQ(ReadFile(file), "\"Light\"");
}

// At exit the executor is shut down before the services go: whatever was
// chosen last is on disk by then, also a choice made after the shutdown.
TEST_F(ThemeSettingsServiceTest, TheWritesAreTheExecutorsWorkAndTheLastChoiceOutlivesItsShutdown) {
    ThemeSettingsService service(dataService, executor);
    // The last choice, i = 19, is Light. No future is waited for, so Shutdown alone has to see the
    // writes through.
    for (int i = 0; i < 20; ++i) service.SaveTheme(i % 2 == 0 ? "Dark" : "Light");
    executor->Shutdown();
    EXPECT_EQ(ReadFile(file), "\"Light\"");

    const auto late = service.SaveTheme("Dark");
    // A wait of zero seconds only asks for the state: after the shutdown the save must already be
    // done when SaveTheme returns.
    EXPECT_EQ(late.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(ReadFile(file), "\"Dark\"");
}

TEST_F(ThemeSettingsServiceTest, AFailedSaveIsLoggedAndNeverRaised) {
    auto [logger, captured] = CapturedLog::Create();
    ThemeSettingsService service(dataService, executor, logger);
    fs::create_directory(file);  // a folder where the file should be
    // get() would rethrow an exception stored in the future, which wait() would not show.
    EXPECT_NO_THROW(service.SaveTheme("Dark").get());
    EXPECT_EQ(captured->Messages(), std::vector<std::string>{"Theme setting could not be saved"});
    EXPECT_FALSE(captured->Entries().front().ErrorText.empty());
}

TEST(StartupDataGateTest, OpensOnceAndReleasesWhoeverWaits) {
    StartupDataGate gate;
    // Taken before the gate opens, while the last check takes its future afterwards; both have to
    // be released.
    const auto whenOpen = gate.WhenOpen();
    EXPECT_FALSE(gate.IsOpen());
    EXPECT_EQ(whenOpen.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

    auto waiter = std::async(std::launch::async, [whenOpen] { whenOpen.wait(); });
    gate.Open();
    // The limit lets a gate that fails to release its waiter show up as a failed check.
    EXPECT_EQ(waiter.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // Opening twice has to be harmless, although setting a std::promise a second time would throw.
    EXPECT_NO_THROW(gate.Open());
    EXPECT_TRUE(gate.IsOpen());
    EXPECT_EQ(gate.WhenOpen().wait_for(std::chrono::seconds(0)), std::future_status::ready);
}
