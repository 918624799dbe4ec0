/*
 * Runs WorkspaceRepository against files in a temporary folder and compares what it opens with
 * what was put in. Input is either a workspace of hand-built studies written by SaveWorkspaceAs or
 * literal JSON text in an older layout, and both come back through OpenWorkspace. The repository
 * remembers the path it last saved to or opened as its active path, which is empty for a new
 * workspace. Application defaults come from a stub, so tests can tell whether a workspace shares
 * those settings or holds a copy.
 */
#include "workspace_viewmodels/WorkspaceRepository.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "ShellTestSupport.h"
#include "StudyFixtures.h"
#include "TempFolder.h"
#include "event_lists/EventsJson.h"
#include "event_lists/EventsTableModel.h"

using namespace ShellTest;
using Ulzo::StudyLayouts::ColumnLayout;
using namespace Ulzo::WorkspaceViewModels;

namespace {

// Hands out the same settings object on each call, so a test can compare pointers with Settings to
// tell a copy from the original. Save does nothing, so no settings are kept beyond the test.
class FixedDefaults final : public Ulzo::WorkspaceModels::IDefaultSettingsService {
public:
    std::shared_ptr<Ulzo::WorkspaceModels::DefaultSettingsModel> Settings = ShellHarness::Defaults();
    std::shared_ptr<Ulzo::WorkspaceModels::DefaultSettingsModel> GetSettings() override { return Settings; }
    void Save() override {}
};

// Members are built in the order they are declared, and repository is given defaults and
// harness.services, so both must stay above it. GoogleTest builds a new fixture for each test, so
// no active path or file carries over from one to the next.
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
    // A different pointer alone would still allow a shallow copy. Changing the nested Location
    // through the workspace and then reading the original shows that Location was copied too.
    EXPECT_NE(workspace->DefaultSettingsModel(), defaults->Settings);
    workspace->DefaultSettingsModel()->Location->Name = "Changed";
    workspace->DefaultSettingsModel()->Interval = 99;
    EXPECT_EQ(defaults->Settings->Location->Name, "Oslo");
    EXPECT_EQ(defaults->Settings->Interval, 3);
}

TEST_F(RepositoryFixture, ASavedWorkspaceOpensWithItsStudiesLayoutsAndUniqueIds) {
    auto workspace = repository.NewWorkspace();
    auto first = std::make_shared<GeocentricEphemeridesStudyViewModel>(MakeGeocentricStudy("First"), harness.services);
    // Only the first study is given a column. The second takes over its id below, and both are
    // expected to reopen with one column each.
    first->DataGridLayout()->ColumnLayouts().Add(std::make_shared<ColumnLayout>("DateTime", 0, true));
    auto second =
        std::make_shared<GeocentricEphemeridesStudyViewModel>(MakeGeocentricStudy("Second"), harness.services);
    second->Study()->SetId(first->Id());  // two studies that claim one id
    workspace->StudyViewModels().Add(first);
    workspace->StudyViewModels().Add(second);

    // The name has two dots, and just the last extension is cut off to name the workspace:
    // "Mars.draft.ulzo" gives "Mars.draft", not "Mars".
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
    // The second study came back with another id than it was given, yet the opened workspace
    // counts as unchanged.
    EXPECT_FALSE(reopened->IsDirty());
    reopened->Dispose();
    workspace->Dispose();
}

TEST_F(RepositoryFixture, ALegacyFileBecomesStudiesOfItsKindsWithRepairedSettings) {
    // Both studies below are built from this one text and so carry the same id. The first in the
    // file keeps it and the second gets another, as the last checks show.
    const std::string model =
        R"({"Name": "Sun walk", "Location": {"Name": "Paris", "Latitude": 48.85}, "Id": "0b4f2a51-5f6e-4c1a-9a44-0f6c2f1b7e01"})";
    const std::string layout =
        R"({"ColumnLayouts": [{"Identifier": "DateTime", "DisplayIndex": 0, "IsVisible": true}]})";
    // This layout names each study's member after its kind, with the grid layout beside it, and
    // holds no default settings. One study has a layout and the other has null, which must open as
    // an empty layout instead of failing.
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
    // The missing settings are filled in from the application defaults, as a separate object. Oslo
    // comes from there; the studies' own location is Paris.
    EXPECT_NE(workspace->DefaultSettingsModel(), defaults->Settings);
    EXPECT_EQ(workspace->DefaultSettingsModel()->Location->Name, "Oslo");
    ASSERT_EQ(workspace->StudyViewModels().Count(), 2u);
    // The casts succeed only if $type picked the class for each entry, and the order in the file
    // is kept.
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

namespace {

// Events as a search of the study would have found them, with the study's own query.
Ulzo::EventLists::SavedStudyEvents EventsOf(const Ulzo::Records::EphemeridesStudy& study,
                                            const Ulzo::EventLists::EventChoices& choices) {
    using namespace Ulzo::Events;
    auto found = std::make_shared<Ulzo::EventLists::StoredEvents>();
    // The choices are used twice: merged into the query here, and returned as they are beside the
    // result.
    found->Query = Ulzo::EventLists::WithChoices(QueryForStudy(study), choices);
    Event ingress;
    // Times are counted from the query's own start: the ingress lies 0.25 days after it and the
    // aspect 0.25 + 0.5 = 0.75 days.
    ingress.JulianDayUt = found->Query.StartJulianDayUt + 0.25;
    ingress.Kind = EventKind::Ingress;
    ingress.Body = 4;
    ingress.Sign = 10;
    ingress.Position = 300;
    ingress.Speed = 0.71234;
    // Starts as a copy of the ingress, so Body, Sign, Position and Speed stay the same and just
    // the fields set below differ.
    Event aspect = ingress;
    aspect.JulianDayUt += 0.5;
    aspect.Kind = EventKind::Aspect;
    aspect.OtherBody = 0;
    aspect.Angle = 144;
    aspect.Moment = AspectMoment::Enter;
    aspect.Separation = 141.5;
    found->Result.Events = {ingress, aspect};
    // The last field is left empty, so the round trip covers a missing value as well as the
    // present ones.
    found->Result.RetrogradeSpans = {{4, 2460000.5, 2460070.25, 12.5, 0.25, 2459980.75, std::nullopt}};
    return {choices, found};
}

}  // namespace

TEST_F(RepositoryFixture, AStudysEventsAndTheirChoicesOpenAgainWithoutASearch) {
    const Ulzo::EventLists::EventChoices choices{.Shadows = true, .AspectAngles = {90, 144}, .Orb = 2.5};
    auto workspace = repository.NewWorkspace();
    auto found = std::make_shared<GeocentricEphemeridesStudyViewModel>(MakeGeocentricStudy("Found"), harness.services);
    const auto saved = EventsOf(*found->Study(), choices);
    found->RestoreEvents(saved);
    ASSERT_EQ(found->Events().Found(), saved.Found);
    auto chosen =
        std::make_shared<GeocentricEphemeridesStudyViewModel>(MakeGeocentricStudy("Chosen"), harness.services);
    // Choices without a search behind them. They must be saved even though this study has no
    // events to go with them.
    chosen->Events().SetChoices({.LunarPhases = false});
    workspace->StudyViewModels().Add(found);
    workspace->StudyViewModels().Add(chosen);

    const auto path = PathOf("Events.ulzo");
    repository.SaveWorkspaceAs(path, *workspace);
    std::ifstream file(path);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    // Saved events or choices bring the file to version 3. The same path saved without either is
    // expected to hold version 2 at the end of the test.
    EXPECT_NE(text.find("\"SchemaVersion\": 3"), std::string::npos);
    // The members searched for include the opening brace, so a member of the same name that holds
    // null or an array is not counted.
    const auto occurrences = [&text](const std::string& member) {
        std::size_t count = 0;
        for (auto at = text.find(member); at != std::string::npos; at = text.find(member, at + 1)) ++count;
        return count;
    };
    // Both studies keep their choices; only the first found events.
    EXPECT_EQ(occurrences("\"EventSettings\": {"), 2u);
    EXPECT_EQ(occurrences("\"Events\": {"), 1u);

    auto reopened = repository.OpenWorkspace(path);
    ASSERT_EQ(reopened->StudyViewModels().Count(), 2u);
    auto a = std::dynamic_pointer_cast<GeocentricEphemeridesStudyViewModel>(reopened->StudyViewModels()[0]);
    auto b = std::dynamic_pointer_cast<GeocentricEphemeridesStudyViewModel>(reopened->StudyViewModels()[1]);
    ASSERT_TRUE(a && b);
    ASSERT_NE(a->Events().Found(), nullptr);
    // Comparing the JSON text checks the query and the whole result at once, including the span's
    // empty field.
    EXPECT_EQ(Ulzo::EventLists::EventsToJson(a->Events().Found()->Query, a->Events().Found()->Result),
              Ulzo::EventLists::EventsToJson(saved.Found->Query, saved.Found->Result));
    EXPECT_EQ(a->Events().Choices(), choices);
    // The span is a row of its own beside the two events.
    const auto& table = a->Events().Table();
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(std::count_if(
                  table.Events().begin(), table.Events().end(),
                  [](const Ulzo::Events::Event& row) { return row.Kind == Ulzo::Events::EventKind::RetrogradeSpan; }),
              1);
    EXPECT_EQ(a->Events().Summary(), "2 events, 1 retrograde span");
    EXPECT_EQ(b->Events().Found(), nullptr);
    EXPECT_EQ(b->Events().Choices(), Ulzo::EventLists::EventChoices{.LunarPhases = false});
    EXPECT_FALSE(reopened->IsDirty());

    // Saved again without them, the file is what it was before there were events.
    a->RestoreEvents({});
    b->Events().SetChoices({});
    // Writes over the file saved above, so anything left from the earlier content would be found
    // by the searches that follow.
    repository.SaveWorkspaceAs(path, *reopened);
    std::ifstream again(path);
    const std::string plain{std::istreambuf_iterator<char>(again), {}};
    EXPECT_NE(plain.find("\"SchemaVersion\": 2"), std::string::npos);
    EXPECT_EQ(plain.find("\"EventSettings\""), std::string::npos);
    EXPECT_EQ(plain.find("\"Events\": {"), std::string::npos);
    reopened->Dispose();
    workspace->Dispose();
}
