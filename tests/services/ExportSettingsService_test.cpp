/*
 * Checks that export choices survive a restart and that neither a bad file nor a failed save
 * troubles the caller. Restart stands for a new session over the same folder. A file may lag
 * behind Set, so the tests read it once the service that wrote it is gone, or after the executor
 * was shut down.
 */
#include "services/ExportSettingsService.h"

#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "SettingsFileTestSupport.h"

using namespace Ulzo::Services;
using namespace ServicesTest;
namespace fs = std::filesystem;

namespace {

class ExportSettingsServiceTest : public ServicesTest::SettingsFileTest {
protected:
    // A new service over the same folder: what the next session finds.
    std::unique_ptr<ExportSettingsService> Restart(Ulzo::Core::Logger logger = {}) {
        return std::make_unique<ExportSettingsService>(dataService, executor, logger);
    }

    // Made from the base class's dataHome, which is built before this member.
    fs::path file = dataHome / "Ulzo" / "ExportSettings.json";
};

}  // namespace

TEST_F(ExportSettingsServiceTest, AChoiceOutlivesTheSessionAndTheLastOfManyWins) {
    EXPECT_EQ(Restart()->Current(), ExportSettings{}) << "off until asked";
    {
        auto service = Restart();
        // The loop ends at i = 29 with {false, false}. The choice after it differs, so a save that
        // is lost or lands out of order shows in the file.
        for (int i = 0; i < 30; ++i) service->Set({i % 2 == 0, i % 3 == 0});
        service->Set({true, false});
        EXPECT_EQ(service->Current(), (ExportSettings{true, false})) << "at once, before the file";
    }
    EXPECT_EQ(Restart()->Current(), (ExportSettings{true, false}));
    // The braces give the header flag first, while the file has its keys in alphabetical order.
    EXPECT_EQ(ReadFile(file), "{\n  \"DecimalComma\": false,\n  \"IncludeHeader\": true\n}");

    // At exit the executor is shut down first; a later choice is still kept.
    auto service = Restart();
    executor->Shutdown();
    // This service is still alive when the next one reads the file, so the save has to be complete
    // when Set returns.
    service->Set({false, true});
    EXPECT_EQ(Restart()->Current(), (ExportSettings{false, true}));
}

TEST_F(ExportSettingsServiceTest, AnUnusableFileGivesTheDefaultsQuietlyAndIsKeptAsBackup) {
    struct Case {
        std::string content;
        ExportSettings settings;
    };
    // A missing key keeps its default and an unknown one is ignored. A value of the wrong type, a
    // list, cut-off text, an empty file and null give both defaults.
    const Case cases[] = {
        {"{\"DecimalComma\": true}", {false, true}},
        {"{\"IncludeHeader\": true, \"Later\": 3}", {true, false}},
        {"{\"IncludeHeader\": \"yes\"}", {}},
        {"[true]", {}},
        {"{\"IncludeHeader\": tr", {}},
        {"", {}},
        {"null", {}},
    };
    fs::create_directories(file.parent_path());
    for (const auto& item : cases) {
        WriteFile(file, item.content);
        auto [logger, captured] = CapturedLog::Create();
        std::unique_ptr<ExportSettingsService> service;
        ASSERT_NO_THROW(service = Restart(logger)) << item.content;
        EXPECT_EQ(service->Current(), item.settings) << item.content;
    }
    WriteFile(file, "{oops");
    // The temporary service dies at the end of this statement, so both the backup and the new file
    // are finished on the next line.
    Restart()->Set({true, true});
    EXPECT_EQ(ReadFile(fs::path(file) += ".bak"), "{oops");
    EXPECT_EQ(Restart()->Current(), (ExportSettings{true, true}));
}

TEST_F(ExportSettingsServiceTest, AFailedSaveIsLoggedAndNeverRaised) {
    auto [logger, captured] = CapturedLog::Create();
    {
        auto service = Restart(logger);
        fs::create_directory(file);  // a folder where the file should be
        EXPECT_NO_THROW(service->Set({true, false}));
        EXPECT_EQ(service->Current(), (ExportSettings{true, false}));
    }
    // Read after the service is gone, when the save has been tried. The whole list is compared, so
    // a second message would fail too.
    EXPECT_EQ(captured->Messages(), std::vector<std::string>{"Export settings could not be saved"});
}
