/*
 * Checks where the service places its product and shared folders, when it creates them and which
 * names it accepts. Temporary folders and scoped environment variables take the place of the
 * user's own, so nothing is written to the real data folder.
 */
#include "services/AppDataService.h"

#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "core/Exceptions.h"

using namespace Ulzo::Services;
using namespace ServicesTest;
namespace fs = std::filesystem;

TEST(AppDataServiceTest, FoldersLieUnderXdgDataHomeAndAreCreatedOnlyWhenRead) {
    TempFolder dataHome;
    ScopedEnvironment xdg("XDG_DATA_HOME", dataHome.Path().string());
    AppDataService service("Ulzo", "VantelData");
    EXPECT_TRUE(fs::is_empty(dataHome.Path())) << "the constructor creates nothing";

    EXPECT_EQ(service.ProductFolder(), dataHome / "Ulzo");
    EXPECT_TRUE(fs::is_directory(dataHome / "Ulzo"));
    EXPECT_FALSE(fs::exists(dataHome / "VantelData")) << "reading the product folder leaves the shared one alone";
    EXPECT_EQ(service.GetThemeSettingsFilePath(), dataHome / "Ulzo" / "ThemeSettings.json");

    EXPECT_EQ(service.SharedFolder(), dataHome / "VantelData");
    EXPECT_TRUE(fs::is_directory(dataHome / "VantelData"));
}

TEST(AppDataServiceTest, AFolderIsEnsuredOnceAndRetriedAfterAFailure) {
    TempFolder dataHome;
    const fs::path blocked = dataHome / "blocked";
    // A plain file at this path makes it impossible to create a folder below it, whatever the
    // user's rights.
    ServicesTest::WriteFile(blocked, "a file where a folder should be");
    AppDataService service(blocked, "Ulzo", std::nullopt);
    EXPECT_THROW(service.ProductFolder(), fs::filesystem_error);

    fs::remove(blocked);
    EXPECT_EQ(service.ProductFolder(), blocked / "Ulzo") << "a failed creation is tried again";
    // Deleting the folder behind the service's back shows that the second read returns the
    // remembered path without touching the disk.
    fs::remove_all(blocked);
    EXPECT_EQ(service.ProductFolder(), blocked / "Ulzo");
    EXPECT_FALSE(fs::exists(blocked)) << "once ensured, the folder is not created again";
}

TEST(AppDataServiceTest, WithoutASharedNameTheProductFolderIsShared) {
    TempFolder dataHome;
    AppDataService service(dataHome.Path(), "Ulzo", std::nullopt);
    EXPECT_EQ(service.SharedFolder(), dataHome / "Ulzo");
}

TEST(AppDataServiceTest, TheDataHomeFallsBackToTheHomeFolder) {
    TempFolder home;
    ScopedEnvironment homeVariable("HOME", home.Path().string());
    // An unset variable and a relative path are treated alike: both are passed over in favour of
    // HOME.
    for (const std::optional<std::string>& xdg : {std::optional<std::string>(), std::optional<std::string>("relative/data")}) {
        ScopedEnvironment xdgVariable("XDG_DATA_HOME", xdg);
        EXPECT_EQ(AppDataService::LocalApplicationDataFolder(), home / ".local" / "share") << xdg.value_or("(unset)");
    }
}

TEST(AppDataServiceTest, NamesThatAreNotPlainFolderNamesAreRefused) {
    TempFolder dataHome;
    // Each name is tried as the product name and as the shared one. An empty shared name is
    // refused, although leaving it out with nullopt is allowed.
    for (const std::string name : {"", ".", "..", "../Elsewhere", "a/b"}) {
        EXPECT_THROW(AppDataService(dataHome.Path(), name, std::nullopt), Ulzo::Core::ArgumentException) << name;
        EXPECT_THROW(AppDataService(dataHome.Path(), "Ulzo", name), Ulzo::Core::ArgumentException) << name;
    }
}
