/*
 * Drives the settings service against a real file in a temporary folder, with the log captured so
 * that warnings can be compared word for word. The service reads on GetSettings, hands out one
 * shared object, and Save writes that object's present state, so a read has to come before a save.
 * Separate tests cover a missing file, a file without a location and files that can't be used. The
 * last test leaves the service aside and covers copying the model itself.
 */
#include "workspace_models/DefaultSettingsService.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TempFolder.h"
#include "services/AppDataService.h"

using namespace Ulzo::EphemerisEngine;
using Ulzo::WorkspaceModels::DefaultSettingsModel;
using Ulzo::WorkspaceModels::DefaultSettingsService;

namespace {

class DefaultSettingsServiceTest : public ::testing::Test {
protected:
    void SetUp() override { capture_ = LogCapture::Install(); }
    void TearDown() override { LogCapture::Uninstall(); }

    std::filesystem::path SettingsFile() { return appData_.ProductFolder() / "DefaultSettings.json"; }
    // Reads from whichever capture is held now, so replacing capture_ starts the list afresh.
    std::vector<std::string> Warnings() { return capture_->Messages(Ulzo::Core::LogLevel::Warning); }

    // Must stay declared before appData_, whose initializer uses this folder's path; members are
    // built in declaration order.
    TempFolder folder_;
    Ulzo::Services::AppDataService appData_{folder_.Path(), "Ulzo", std::nullopt};
    std::shared_ptr<LogCapture> capture_;
};

// Takes a reference, so callers dereference the settings' Location, which must not be null by
// then.
void ExpectDefaultLocation(const Location& location) {
    EXPECT_EQ(location.Name, "New York, NY");
    EXPECT_EQ(location.TimeZoneId, "America/New_York");
    EXPECT_DOUBLE_EQ(location.Latitude, 40.71278);
    EXPECT_DOUBLE_EQ(location.Longitude, -74.00597);
    EXPECT_DOUBLE_EQ(location.Height, 33.0);
}

TEST_F(DefaultSettingsServiceTest, WithoutAFileGivesTheDefaultsWritesNothingAndSavesThemInOrder) {
    DefaultSettingsService service(appData_);
    const auto settings = service.GetSettings();
    ExpectDefaultLocation(*settings->Location);
    EXPECT_EQ(settings->ZodiacSystem, ZodiacSystem::Tropical);
    EXPECT_EQ(settings->CoordinateOrigin, CoordinateOrigin::Geocentric);
    EXPECT_EQ(settings->ReferencePlane, ReferencePlane::Ecliptic);
    EXPECT_EQ(settings->StartDateTime, MakeLocalDateTime(2000, 1, 1));
    EXPECT_EQ(settings->EndDateTime, MakeLocalDateTime(2030, 1, 1));
    EXPECT_EQ(settings->StartTime, Ticks(0));
    EXPECT_EQ(settings->Interval, 1);
    EXPECT_EQ(settings->TimeUnit, TimeUnit::Days);
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
    EXPECT_TRUE(Warnings().empty());

    // The edit goes through the returned pointer and is never handed back; Save still writes it,
    // as the 7 in the text below shows.
    settings->Interval = 7;
    EXPECT_EQ(service.GetSettings(), settings);  // one shared object
    service.Save();
    // Comparing the whole text pins the member order, the two-space indent, enums as numbers (Days
    // is 3), a whole height without a decimal point, and no newline at the end.
    EXPECT_EQ(TempFolder::Read(SettingsFile()),
              "{\n"
              "  \"Location\": {\n"
              "    \"Name\": \"New York, NY\",\n"
              "    \"TimeZoneId\": \"America/New_York\",\n"
              "    \"Latitude\": 40.71278,\n"
              "    \"Longitude\": -74.00597,\n"
              "    \"Height\": 33\n"
              "  },\n"
              "  \"ZodiacSystem\": 0,\n"
              "  \"CoordinateOrigin\": 0,\n"
              "  \"ReferencePlane\": 0,\n"
              "  \"StartDateTime\": \"2000-01-01T00:00:00\",\n"
              "  \"StartTime\": \"00:00:00\",\n"
              "  \"EndDateTime\": \"2030-01-01T00:00:00\",\n"
              "  \"Interval\": 7,\n"
              "  \"TimeUnit\": 3\n"
              "}");
}

// The first service is gone before the second is made, so the values can reach it only through the
// file.
TEST_F(DefaultSettingsServiceTest, SavedSettingsReadBackInANewService) {
    {
        DefaultSettingsService service(appData_);
        const auto settings = service.GetSettings();
        // The name has a letter outside ASCII and an ampersand, and the height a fraction, to test
        // text encoding and number format on the way out and back.
        settings->Location = std::make_shared<Location>("Zürich & Co", "Europe/Zurich", 47.37, 8.54, 1339.5);
        settings->ZodiacSystem = ZodiacSystem::Sidereal;
        settings->ReferencePlane = ReferencePlane::Equatorial;
        // The quarter second shows that fractions of a second survive the file.
        settings->StartDateTime = MakeLocalDateTime(1999, 12, 31, 23, 59, 30.25);
        settings->StartTime = std::chrono::hours(9) + std::chrono::minutes(30);
        settings->TimeUnit = TimeUnit::Hours;
        service.Save();
    }
    DefaultSettingsService service(appData_);
    const auto settings = service.GetSettings();
    EXPECT_EQ(settings->Location->Name, "Zürich & Co");
    EXPECT_DOUBLE_EQ(settings->Location->Height, 1339.5);
    EXPECT_EQ(settings->ZodiacSystem, ZodiacSystem::Sidereal);
    EXPECT_EQ(settings->ReferencePlane, ReferencePlane::Equatorial);
    EXPECT_EQ(settings->StartDateTime, MakeLocalDateTime(1999, 12, 31, 23, 59, 30.25));
    EXPECT_EQ(settings->StartTime, std::chrono::hours(9) + std::chrono::minutes(30));
    EXPECT_EQ(settings->TimeUnit, TimeUnit::Hours);
}

TEST_F(DefaultSettingsServiceTest, AFileWithoutLocationGetsTheDefaultLocationWithOneWarning) {
    // A missing member and an explicit null must come out alike.
    for (const std::string text : {R"({"Interval": 5})", R"({"Location": null, "Interval": 5})"}) {
        SCOPED_TRACE(text);
        TempFolder::Write(SettingsFile(), text);
        // Each pass gets a new capture, so the warning from the first text can't add a second
        // entry to the exact list expected for the second text.
        capture_ = LogCapture::Install();
        DefaultSettingsService service(appData_);
        const auto settings = service.GetSettings();
        ExpectDefaultLocation(*settings->Location);
        // A read model takes zero for what the file leaves out, not the defaults.
        EXPECT_EQ(settings->StartDateTime, MakeLocalDateTime(1, 1, 1));
        EXPECT_EQ(settings->EndDateTime, MakeLocalDateTime(1, 1, 1));
        EXPECT_EQ(settings->Interval, 5);
        // The unit departs from the zero rule: Days is stored as 3, yet it is also what a left-out
        // unit reads as.
        EXPECT_EQ(settings->TimeUnit, TimeUnit::Days);
        EXPECT_EQ(Warnings(),
                  std::vector<std::string>{
                      "DefaultSettings.json holds no Location; using the default location in its place"});
        // Filling in the location changes the object in memory; the file keeps its text until a
        // save.
        EXPECT_EQ(TempFolder::Read(SettingsFile()), text);
        LogCapture::Uninstall();
    }
}

TEST_F(DefaultSettingsServiceTest, AnUnusableFileGivesTheDefaultsAndIsBackedUpOnSave) {
    // In turn: no content, a fraction where a whole number belongs, a time with a one-digit hour,
    // and JSON that breaks off.
    for (const std::string text : {"", "{\"Interval\": 2.5}", "{\"StartTime\": \"9:30\"}", "[1,"}) {
        SCOPED_TRACE(text);
        // Clears the previous pass's backup, so a backup found below was made by this save;
        // remove() accepts a file that isn't there.
        std::filesystem::remove(SettingsFile().string() + ".bak");
        TempFolder::Write(SettingsFile(), text);
        DefaultSettingsService service(appData_);
        // The value 1 is the default interval. This read is also what gives the following Save
        // something to write.
        EXPECT_EQ(service.GetSettings()->Interval, 1);
        service.Save();
        EXPECT_EQ(TempFolder::Read(SettingsFile().string() + ".bak"), text);
        EXPECT_NE(TempFolder::Read(SettingsFile()).find("\"TimeUnit\": 3"), std::string::npos);
    }
}

TEST_F(DefaultSettingsServiceTest, SavingBeforeReadingWritesNothing) {
    DefaultSettingsService service(appData_);
    // With nothing loaded there are no settings to write, so Save leaves the disk alone instead of
    // creating a file of defaults.
    service.Save();
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}

TEST(DefaultSettingsModelTest, CopiesOwnTheirLocationAndRefuseASourceWithoutOne) {
    DefaultSettingsModel source;
    source.StartTime = std::chrono::hours(6);
    source.Interval = 3;
    DefaultSettingsModel copy(source);
    // Two separate Location objects are required; with a shared one, the renaming below would show
    // up in the source.
    ASSERT_NE(copy.Location, source.Location);
    copy.Location->Name = "Elsewhere";
    EXPECT_EQ(source.Location->Name, "New York, NY");
    EXPECT_EQ(copy.StartTime, std::chrono::hours(6));
    EXPECT_EQ(copy.Interval, 3);

    source.Location = nullptr;
    // The braces matter: with parentheses the statement would declare a new variable called source
    // instead of copying.
    EXPECT_THROW(DefaultSettingsModel{source}, std::invalid_argument);
}

}  // namespace
