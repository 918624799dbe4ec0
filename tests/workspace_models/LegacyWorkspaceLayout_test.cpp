#include <gtest/gtest.h>

#include "FakeWorkspaceRepository.h"
#include "StudyFixtures.h"
#include "TempFolder.h"
#include "core/Exceptions.h"
#include "services/IOException.h"

using Ulzo::Records::EphemeridesStudy;
using Ulzo::WorkspaceModels::LegacyWorkspaceLayout;
using Ulzo::WorkspaceModels::UlzoJsonSerializerContext;

namespace {

constexpr const char* SharedId = "0b4f2a51-5f6e-4c1a-9a44-0f6c2f1b7e01";

// A study view-model element of the older layout around a geocentric model.
std::string LegacyStudy(const std::string& name, const std::string& extraModelMembers = "",
                        const std::string& extraMembers = "") {
    return R"({"$type": "GeocentricEphemeridesStudyViewModel", "GeocentricEphemeridesStudy": {"Name": ")" + name +
           R"(", "Location": {"Name": "Paris", "Latitude": 48.85}, "Id": ")" + SharedId + "\"" + extraModelMembers +
           "}" + extraMembers + "}";
}

std::string LegacyFile(const std::string& studies, const std::string& extraMembers = "") {
    return R"({"Name": "Top-level name", "Workspace": {"Name": "Old"}, "StudyViewModels": [)" + studies + "]" +
           extraMembers + "}";
}

class LegacyWorkspaceLayoutTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeWorkspace> Open(const std::string& content) {
        path_ = (folder_.Path() / "legacy.ulzo").string();
        TempFolder::Write(path_, content);
        return repository_.OpenWorkspace(path_);
    }

    TempFolder folder_;
    std::string path_;
    FakeWorkspaceRepository repository_;
};

TEST_F(LegacyWorkspaceLayoutTest, StudiesComeFromTheirModelsWithUniqueIdsAndTheirOwnLayouts) {
    const auto workspace = Open(LegacyFile(
        LegacyStudy("First", "", R"(, "DataGridLayout": {"ColumnLayouts": [{"Identifier": "DateTime", "DisplayIndex": 0, "IsVisible": true}]}, "Id": "ffffffff-ffff-4fff-8fff-ffffffffffff")") +
        "," +
        LegacyStudy("Second",
                    R"(, "Records": [{"DateTimeUtc": "2024-03-05T00:00:00.000", "DateTime": "2024-03-05T01:00:00", "RecordType": 0, "RecordTypeName": "Geocentric Ephemeris", "RecordMetrics": ["1"]}])",
                    R"(, "DataGridLayout": null, "Name": "Ignored", "IsLocked": false, "Records": [], "Bodies": [{"Nbr": 0}])")));
    EXPECT_EQ(workspace->Workspace->Name, "Old");  // not the top-level "Name"
    EXPECT_EQ(workspace->DefaultSettings->Location->Name, "New York, NY");
    ASSERT_EQ(workspace->Studies.size(), 2u);
    const auto& first = *workspace->Studies[0];
    const auto& second = *workspace->Studies[1];
    EXPECT_EQ(first.Study->Id(), SharedId);  // the model's id, not the element's
    EXPECT_NE(second.Study->Id(), SharedId);
    EXPECT_EQ(first.DataGridLayout()->ColumnLayouts().Count(), 1u);
    EXPECT_EQ(second.DataGridLayout()->ColumnLayouts().Count(), 0u);
    const auto* model = dynamic_cast<EphemeridesStudy*>(second.Study.get());
    EXPECT_EQ(model->Name(), "Second");
    EXPECT_EQ(model->Records.size(), 1u);
    EXPECT_TRUE(model->Bodies.empty());
}

TEST_F(LegacyWorkspaceLayoutTest, ALegacyFileSavedBecomesASchemaTwoFile) {
    auto workspace = Open(LegacyFile(LegacyStudy("Only"), R"(, "DefaultSettingsModel": {"Interval": 4})"));
    EXPECT_EQ(workspace->DefaultSettings->Interval, 4);
    repository_.SaveWorkspace(path_, *workspace);
    const auto saved = UlzoJsonSerializerContext::Parse(TempFolder::Read(path_));
    std::vector<std::string> members;
    for (const auto& [name, value] : saved.items()) members.push_back(name);
    EXPECT_EQ(members, (std::vector<std::string>{"SchemaVersion", "Workspace", "DefaultSettings", "Studies", "StudyLayouts"}));
    EXPECT_EQ(saved["SchemaVersion"], 2);
    EXPECT_EQ(saved["Workspace"]["Name"], "legacy");
    EXPECT_TRUE(saved["StudyLayouts"].empty());
}

TEST_F(LegacyWorkspaceLayoutTest, FilesThatHoldNoWorkspaceOrNoStudiesAreRefusedByName) {
    const struct {
        std::string Content;
        const char* Message;
    } cases[]{
        {R"({"Workspace": {"Name": "x"}})", "The file is not an Ulzo workspace: it holds no StudyViewModels."},
        {R"({"Workspace": {"Name": "x"}, "StudyViewModels": null})",
         "The file is not an Ulzo workspace: it holds no StudyViewModels."},
        {R"({"StudyViewModels": []})", "The file is not an Ulzo workspace: it holds no Workspace."},
        {R"({"workspace": {"Name": "x"}, "studyViewModels": []})",
         "The file is not an Ulzo workspace: it holds no Workspace."},
        {"{}", "The file is not an Ulzo workspace: it holds no Workspace."},
    };
    for (const auto& c : cases) {
        try {
            Open(c.Content);
            ADD_FAILURE() << "no error for " << c.Content;
        } catch (const Ulzo::Core::InvalidDataException& error) {
            EXPECT_TRUE(std::string(error.what()).ends_with(std::string(" could not be opened. ") + c.Message))
                << error.what();
        }
    }
    EXPECT_TRUE(Open(R"({"Workspace": {"Name": "x"}, "StudyViewModels": []})")->Studies.empty());
}

TEST_F(LegacyWorkspaceLayoutTest, MisshapenStudyElementsFailTheOpen) {
    const std::vector<std::string> studies{
        R"({"GeocentricEphemeridesStudy": {"Location": {}}, "$type": "GeocentricEphemeridesStudyViewModel"})",
        R"({"$type": "GeocentricEphemeridesStudy", "GeocentricEphemeridesStudy": {"Location": {}}})",
        R"({"$type": "GeocentricEphemeridesStudyViewModel", "HeliocentricEphemeridesStudy": {"Location": {}}})",
        R"({"$type": "GeocentricEphemeridesStudyViewModel", "GeocentricEphemeridesStudy": null})",
        "null",
        LegacyStudy("Bad", R"(, "ZodiacSystem": 7)"),
    };
    for (const auto& study : studies) EXPECT_ANY_THROW(Open(LegacyFile(study))) << study;
    EXPECT_ANY_THROW(Open("[]"));
    try {
        Open("null");
        ADD_FAILURE() << "no error for null";
    } catch (const Ulzo::Core::InvalidDataException& error) {
        EXPECT_TRUE(std::string(error.what()).ends_with("The file is not an Ulzo workspace: it holds only null."));
    }
    EXPECT_EQ(repository_.ActiveFilePath(), "");
}

TEST(LegacyStudyCopyTest, AStudyWrittenInTheCopyFormReadsBackAsTheSameStudy) {
    auto study = std::make_shared<Ulzo::WorkspaceModels::TopocentricEphemeridesStudy>(
        "Copy me", Ulzo::EphemerisEngine::Location("Oslo", "Europe/Oslo", 59.9, 10.7, 75),
        Ulzo::EphemerisEngine::ZodiacSystem::Tropical, Ulzo::EphemerisEngine::CoordinateOrigin::Geocentric,
        Ulzo::EphemerisEngine::ReferencePlane::Ecliptic, Ulzo::EphemerisEngine::MakeLocalDateTime(2020, 1, 1),
        Ulzo::EphemerisEngine::MakeLocalDateTime(2020, 2, 1));
    auto layout = std::make_shared<Ulzo::StudyLayouts::DataGridLayout>();
    layout->ColumnLayouts().Add(std::make_shared<Ulzo::StudyLayouts::ColumnLayout>("DateTime", 0, false));
    Ulzo::Services::JsonWriter writer;
    LegacyWorkspaceLayout::WriteStudy(writer, *study, layout.get());
    const auto json = UlzoJsonSerializerContext::Parse(writer.Text());
    std::vector<std::string> members;
    for (const auto& [name, value] : json.items()) members.push_back(name);
    EXPECT_EQ(members, (std::vector<std::string>{"$type", "TopocentricEphemeridesStudy", "DataGridLayout", "Id"}));
    EXPECT_FALSE(json["TopocentricEphemeridesStudy"].contains("$type"));

    const auto copy = LegacyWorkspaceLayout::ReadStudy(json);
    EXPECT_EQ(copy.Kind->ViewModelDiscriminator, "TopocentricEphemeridesStudyViewModel");
    ASSERT_NE(dynamic_cast<Ulzo::WorkspaceModels::TopocentricEphemeridesStudy*>(copy.Study.get()), nullptr);
    EXPECT_EQ(copy.Study->Id(), study->Id());
    EXPECT_EQ(copy.Study->Name(), "Copy me");
    EXPECT_EQ(dynamic_cast<EphemeridesStudy&>(*copy.Study).CoordinateOrigin(),
              Ulzo::EphemerisEngine::CoordinateOrigin::Topocentric);
    EXPECT_FALSE(copy.Layout->ColumnLayouts()[0]->IsVisible());
}

}  // namespace
