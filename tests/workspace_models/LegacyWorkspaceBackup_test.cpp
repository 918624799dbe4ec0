#include <gtest/gtest.h>

#include "FakeWorkspaceRepository.h"
#include "TempFolder.h"

namespace {

constexpr const char* LegacyContent =
    R"({"Workspace": {"Name": "Old"}, "StudyViewModels": [{"$type": "GeocentricEphemeridesStudyViewModel", )"
    R"("GeocentricEphemeridesStudy": {"Name": "Sun", "Location": {"Name": "Paris", "Latitude": 48.85}}}]})";

class LegacyWorkspaceBackupTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return (folder_.Path() / name).string(); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(folder_.Path() / name); }

    TempFolder folder_;
    FakeWorkspaceRepository repository_;
};

TEST_F(LegacyWorkspaceBackupTest, SavingOverAFileOfTheOlderLayoutKeepsItAsBak) {
    const auto path = PathOf("old.ulzo");
    TempFolder::Write(path, LegacyContent);
    auto workspace = repository_.OpenWorkspace(path);

    repository_.SaveWorkspace(path, *workspace);
    EXPECT_EQ(TempFolder::Read(path + ".bak"), LegacyContent);
    EXPECT_NE(TempFolder::Read(path).find("\"SchemaVersion\": 2"), std::string::npos);

    // The file is of the current layout now: later saves leave the backup alone.
    TempFolder::Write(path + ".bak", "kept");
    repository_.SaveWorkspace(path, *workspace);
    EXPECT_EQ(TempFolder::Read(path + ".bak"), "kept");
}

TEST_F(LegacyWorkspaceBackupTest, OnlyTheFileThatWasReadInTheOlderLayoutIsBackedUp) {
    // Saved elsewhere, the old file is not overwritten, so nothing is copied.
    TempFolder::Write(PathOf("old.ulzo"), LegacyContent);
    auto workspace = repository_.OpenWorkspace(PathOf("old.ulzo"));
    repository_.SaveWorkspaceAs(PathOf("new.ulzo"), *workspace);
    EXPECT_FALSE(Exists("new.ulzo.bak"));
    EXPECT_FALSE(Exists("old.ulzo.bak"));

    // A current-layout file is overwritten without a backup.
    repository_.SaveWorkspace(PathOf("new.ulzo"), *workspace);
    EXPECT_FALSE(Exists("new.ulzo.bak"));
}

}  // namespace
