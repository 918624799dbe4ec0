#include "workspace_viewmodels/WorkspaceRepository.h"

#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "StudyFixtures.h"
#include "TempFolder.h"

using namespace ShellTest;
using Ulzo::StudyLayouts::ColumnLayout;
using namespace Ulzo::WorkspaceViewModels;

namespace {

class FixedDefaults final : public Ulzo::WorkspaceModels::IDefaultSettingsService {
public:
    std::shared_ptr<Ulzo::WorkspaceModels::DefaultSettingsModel> Settings = ShellHarness::Defaults();
    std::shared_ptr<Ulzo::WorkspaceModels::DefaultSettingsModel> GetSettings() override { return Settings; }
    void Save() override {}
};

struct RepositoryFixture : testing::Test {
    ShellHarness harness;
    std::shared_ptr<FixedDefaults> defaults = std::make_shared<FixedDefaults>();
    WorkspaceRepository repository{defaults, harness.services};
    TempFolder folder;

    std::string PathOf(const std::string& name) const { return (folder.Path() / name).string(); }
};

}  // namespace

TEST_F(RepositoryFixture, ANewWorkspaceStartsFromACopyOfTheApplicationDefaults) {
    auto workspace = repository.NewWorkspace();
    EXPECT_EQ(workspace->Name(), "New workspace");
    EXPECT_TRUE(workspace->StudyViewModels().Empty());
    EXPECT_EQ(repository.ActiveFilePath(), "");
    ASSERT_TRUE(workspace->DefaultSettingsModel());
    EXPECT_NE(workspace->DefaultSettingsModel(), defaults->Settings);
    workspace->DefaultSettingsModel()->Location->Name = "Changed";
    workspace->DefaultSettingsModel()->Interval = 99;
    EXPECT_EQ(defaults->Settings->Location->Name, "Oslo");
    EXPECT_EQ(defaults->Settings->Interval, 3);
}

TEST_F(RepositoryFixture, ASavedWorkspaceOpensWithItsStudiesLayoutsAndUniqueIds) {
    auto workspace = repository.NewWorkspace();
    auto first = std::make_shared<GeocentricEphemeridesStudyViewModel>(MakeGeocentricStudy("First"), harness.services);
    first->DataGridLayout()->ColumnLayouts().Add(std::make_shared<ColumnLayout>("DateTime", 0, true));
    auto second = std::make_shared<GeocentricEphemeridesStudyViewModel>(MakeGeocentricStudy("Second"), harness.services);
    second->Study()->SetId(first->Id());  // two studies that claim one id
    workspace->StudyViewModels().Add(first);
    workspace->StudyViewModels().Add(second);

    const auto path = PathOf("Mars.draft.ulzo");
    repository.SaveWorkspaceAs(path, *workspace);
    EXPECT_EQ(workspace->Name(), "Mars.draft");
    EXPECT_EQ(repository.ActiveFilePath(), path);

    auto reopened = repository.OpenWorkspace(path);
    EXPECT_EQ(reopened->Name(), "Mars.draft");
    ASSERT_EQ(reopened->StudyViewModels().Count(), 2u);
    auto a = std::dynamic_pointer_cast<GeocentricEphemeridesStudyViewModel>(reopened->StudyViewModels()[0]);
    auto b = std::dynamic_pointer_cast<GeocentricEphemeridesStudyViewModel>(reopened->StudyViewModels()[1]);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Name(), "First");
    EXPECT_EQ(a->Id(), first->Id());
    EXPECT_NE(b->Id(), first->Id());
    EXPECT_TRUE(a->IsLocked());
    EXPECT_TRUE(a->IsRunComplete());
    EXPECT_EQ(a->Records().Count(), 1u);
    // The second study gave up the shared id and, with it, the shared layout object.
    ASSERT_EQ(a->DataGridLayout()->ColumnLayouts().Count(), 1u);
    ASSERT_EQ(b->DataGridLayout()->ColumnLayouts().Count(), 1u);
    EXPECT_NE(a->DataGridLayout(), b->DataGridLayout());
    EXPECT_EQ(reopened->DefaultSettingsModel()->Location->Name, "Oslo");
    EXPECT_FALSE(reopened->IsDirty());
    reopened->Dispose();
    workspace->Dispose();
}

TEST_F(RepositoryFixture, ALegacyFileBecomesStudiesOfItsKindsWithRepairedSettings) {
    const std::string model = R"({"Name": "Sun walk", "Location": {"Name": "Paris", "Latitude": 48.85}, "Id": "0b4f2a51-5f6e-4c1a-9a44-0f6c2f1b7e01"})";
    const std::string layout =
        R"({"ColumnLayouts": [{"Identifier": "DateTime", "DisplayIndex": 0, "IsVisible": true}]})";
    TempFolder::Write(PathOf("old.ulzo"),
                      R"({"Workspace": {"Name": "Old"}, "StudyViewModels": [)"
                      R"({"$type": "HeliocentricEphemeridesStudyViewModel", "HeliocentricEphemeridesStudy": )" +
                          model + R"(, "DataGridLayout": )" + layout + "}," +
                          R"({"$type": "GeocentricEphemeridesStudyViewModel", "GeocentricEphemeridesStudy": )" + model +
                          R"(, "DataGridLayout": null}]})");

    auto workspace = repository.OpenWorkspace(PathOf("old.ulzo"));

    EXPECT_EQ(workspace->Name(), "Old");
    EXPECT_EQ(repository.ActiveFilePath(), PathOf("old.ulzo"));
    ASSERT_TRUE(workspace->DefaultSettingsModel());
    EXPECT_NE(workspace->DefaultSettingsModel(), defaults->Settings);
    EXPECT_EQ(workspace->DefaultSettingsModel()->Location->Name, "Oslo");
    ASSERT_EQ(workspace->StudyViewModels().Count(), 2u);
    auto sun = std::dynamic_pointer_cast<HeliocentricEphemeridesStudyViewModel>(workspace->StudyViewModels()[0]);
    auto earth = std::dynamic_pointer_cast<GeocentricEphemeridesStudyViewModel>(workspace->StudyViewModels()[1]);
    ASSERT_TRUE(sun && earth);
    EXPECT_EQ(sun->Name(), "Sun walk");
    EXPECT_EQ(sun->CoordinateOrigin(), SE::CoordinateOrigin::Heliocentric);
    EXPECT_EQ(sun->DataGridLayout()->ColumnLayouts().Count(), 1u);
    EXPECT_EQ(earth->DataGridLayout()->ColumnLayouts().Count(), 0u);
    EXPECT_EQ(sun->Id(), "0b4f2a51-5f6e-4c1a-9a44-0f6c2f1b7e01");
    EXPECT_NE(earth->Id(), sun->Id());
    workspace->Dispose();
}
