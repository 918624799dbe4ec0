#include <gtest/gtest.h>

#include "StudyFixtures.h"
#include "core/Exceptions.h"
#include "workspace_models/UlzoJsonSerializerContext.h"

using namespace Ulzo::EphemerisEngine;
using Ulzo::Records::EphemeridesStudy;
using namespace Ulzo::StudyLayouts;
using namespace Ulzo::WorkspaceModels;

namespace {

constexpr const char* Id = "0b4f2a51-5f6e-4c1a-9a44-0f6c2f1b7e01";

std::shared_ptr<WorkspaceDocument> Read(const std::string& text) {
    return UlzoJsonSerializerContext::ReadDocument(text);
}

// A document holding one geocentric study given by its members after "$type".
std::string DocumentWithStudy(const std::string& studyMembers, const std::string& type = "GeocentricEphemeridesStudy") {
    return R"({"SchemaVersion": 2, "Studies": [{"$type": ")" + type + "\"" +
           (studyMembers.empty() ? "" : ", " + studyMembers) + R"(, "Location": {"Name": "X", "Latitude": 1}}]})";
}

std::shared_ptr<EphemeridesStudy> ReadOneStudy(const std::string& studyMembers) {
    const auto document = Read(DocumentWithStudy(studyMembers));
    EXPECT_EQ(document->Studies.size(), 1u);
    return std::dynamic_pointer_cast<EphemeridesStudy>(document->Studies.at(0));
}

TEST(WorkspaceDocumentJsonTest, AnEmptyWorkspaceIsWrittenWithItsMembersInOrder) {
    WorkspaceDocument document;
    document.Workspace->Name = "Travel";
    EXPECT_EQ(UlzoJsonSerializerContext::WriteDocument(document),
              "{\n"
              "  \"SchemaVersion\": 2,\n"
              "  \"Workspace\": {\n"
              "    \"Name\": \"Travel\"\n"
              "  },\n"
              "  \"DefaultSettings\": null,\n"
              "  \"Studies\": [],\n"
              "  \"StudyLayouts\": {}\n"
              "}");
}

TEST(WorkspaceDocumentJsonTest, AStudyIsWrittenWithTypeFirstAndTheFourteenMembersInOrder) {
    WorkspaceDocument document;
    auto study = MakeGeocentricStudy("Mars & Venus é");
    study->SetId(Id);
    document.Studies.push_back(study);
    const std::string text = UlzoJsonSerializerContext::WriteDocument(document);

    const auto studyJson = UlzoJsonSerializerContext::Parse(text)["Studies"][0];
    std::vector<std::string> members;
    for (const auto& [name, value] : studyJson.items()) members.push_back(name);
    EXPECT_EQ(members, (std::vector<std::string>{"$type", "Bodies", "Metrics", "StartTime", "Interval", "TimeUnit",
                                                 "Location", "ZodiacSystem", "CoordinateOrigin", "ReferencePlane",
                                                 "StartDateTime", "EndDateTime", "Records", "Id", "Name"}));
    EXPECT_NE(text.find("\"$type\": \"GeocentricEphemeridesStudy\""), std::string::npos);
    EXPECT_NE(text.find("\"StartTime\": \"09:30:00\""), std::string::npos);
    EXPECT_NE(text.find("\"EndDateTime\": \"2024-03-06T12:00:00.5\""), std::string::npos);
    EXPECT_NE(text.find("\"Height\": 1E-05"), std::string::npos);
    // The UTC stamp is cut to the millisecond, never rounded up.
    EXPECT_NE(text.find("\"DateTimeUtc\": \"2024-03-05T14:07:09.250\""), std::string::npos);
    EXPECT_NE(text.find("\"DateTime\": \"2024-03-05T15:07:09.25\""), std::string::npos);
    EXPECT_NE(text.find("\"Name\": \"Mars \\u0026 Venus \\u00E9\""), std::string::npos);
}

TEST(WorkspaceDocumentJsonTest, ADocumentRoundTripsItsStudiesRecordsSettingsAndLayouts) {
    WorkspaceDocument document;
    document.Workspace->Name = "Planets";
    document.DefaultSettings = std::make_shared<Ulzo::WorkspaceModels::DefaultSettingsModel>();
    document.DefaultSettings->Interval = 12;
    auto study = MakeGeocentricStudy("Mars & Venus é");
    study->SetId(Id);
    document.Studies.push_back(study);
    auto layout = std::make_shared<DataGridLayout>();
    layout->ColumnLayouts().Add(std::make_shared<ColumnLayout>("DateTime", 1, true));
    layout->ColumnLayouts().Add(std::make_shared<ColumnLayout>("RecordMetrics[0]", 0, false));
    document.StudyLayouts.Set(Id, layout);

    const auto read = Read(UlzoJsonSerializerContext::WriteDocument(document));
    EXPECT_EQ(read->Workspace->Name, "Planets");
    EXPECT_EQ(read->DefaultSettings->Interval, 12);
    EXPECT_EQ(read->DefaultSettings->Location->TimeZoneId, "America/New_York");
    ASSERT_EQ(read->Studies.size(), 1u);
    const auto* copy = dynamic_cast<Ulzo::WorkspaceModels::GeocentricEphemeridesStudy*>(read->Studies[0].get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Id(), Id);
    EXPECT_EQ(copy->Name(), "Mars & Venus é");
    EXPECT_EQ(copy->Location->Name, "Paris");
    EXPECT_DOUBLE_EQ(copy->Location->Height, 1e-05);
    EXPECT_EQ(copy->ZodiacSystem, ZodiacSystem::Sidereal);
    EXPECT_EQ(copy->ReferencePlane, ReferencePlane::Equatorial);
    EXPECT_EQ(copy->StartDateTime, study->StartDateTime);
    EXPECT_EQ(copy->EndDateTime, study->EndDateTime);
    EXPECT_EQ(copy->StartTime, study->StartTime);
    EXPECT_EQ(copy->Interval, 6);
    EXPECT_EQ(copy->TimeUnit, TimeUnit::Hours);
    ASSERT_EQ(copy->Bodies.size(), 1u);
    EXPECT_EQ(copy->Bodies[0].Nbr(), 4);
    EXPECT_EQ(copy->Metrics, study->Metrics);
    ASSERT_EQ(copy->Records.size(), 1u);
    EXPECT_EQ(copy->Records[0].DateTimeUtc().ToString(), "2024-03-05T14:07:09.250");
    EXPECT_EQ(copy->Records[0].DateTime(), study->Records[0].DateTime());
    EXPECT_EQ(copy->Records[0].RecordTypeName(), "Geocentric Ephemeris");
    EXPECT_EQ(copy->Records[0].RecordMetrics(), study->Records[0].RecordMetrics());

    const auto readLayout = read->StudyLayouts.Find(Id);
    ASSERT_NE(readLayout, nullptr);
    ASSERT_EQ(readLayout->ColumnLayouts().Count(), 2u);
    EXPECT_EQ(*readLayout->ColumnLayouts()[1]->Identifier(), "RecordMetrics[0]");
    EXPECT_EQ(readLayout->ColumnLayouts()[0]->DisplayIndex(), 1);
    EXPECT_FALSE(readLayout->ColumnLayouts()[1]->IsVisible());
}

TEST(WorkspaceDocumentJsonTest, AbsentMembersTakeTheirDefaults) {
    const auto document = Read(R"({"Unknown": {"deep": [1, 2]}})");
    EXPECT_EQ(document->SchemaVersion, 2);
    EXPECT_EQ(document->Workspace->Name, "");
    EXPECT_EQ(document->DefaultSettings, nullptr);
    EXPECT_TRUE(document->Studies.empty());
    EXPECT_TRUE(document->StudyLayouts.empty());
    EXPECT_EQ(Read("null"), nullptr);

    const auto study = ReadOneStudy(R"("Bodies": null, "Extra": 1)");
    EXPECT_EQ(study->Interval, 1);
    EXPECT_EQ(study->TimeUnit, TimeUnit::Days);
    EXPECT_EQ(study->Id().size(), 36u);
    EXPECT_TRUE(study->Records.empty());
    EXPECT_TRUE(study->Bodies.empty());
    EXPECT_EQ(study->StartDateTime, MakeLocalDateTime(1, 1, 1));
}

TEST(WorkspaceDocumentJsonTest, TheClassFixesTheOriginAndTheBodiesItOffers) {
    const auto study = ReadOneStudy(
        R"("CoordinateOrigin": 2, "Bodies": [{"Nbr": 4, "BodyType": 0}, {"Nbr": 14, "Name": "Earth"}])");
    EXPECT_EQ(study->CoordinateOrigin(), CoordinateOrigin::Geocentric);
    ASSERT_EQ(study->Bodies.size(), 1u);  // the Earth is no geocentric body
    EXPECT_EQ(study->Bodies[0].Type(), BodyType::Planet);
}

TEST(WorkspaceDocumentJsonTest, AnUnknownSettingCodeFailsNamingTheStudyMemberAndCode) {
    try {
        ReadOneStudy(R"("Name": "Moon", "TimeUnit": 9)");
        FAIL() << "no error";
    } catch (const Ulzo::Core::InvalidDataException& error) {
        EXPECT_STREQ(error.what(),
                     "The study 'Moon' has TimeUnit 9, which this version does not recognise. "
                     "The file may have been saved by a newer version.");
    }
}

TEST(WorkspaceDocumentJsonTest, MalformedOrMisshapenInputFailsTheRead) {
    const std::string nested = std::string(70, '[') + std::string(70, ']');
    const std::vector<std::string> cases{
        "{\"Studies\": [] /* note */}",
        "{\"Studies\": [],}",
        "{} {}",
        "{\"Deep\": " + nested + "}",
        R"({"Studies": [{"Bodies": [], "$type": "GeocentricEphemeridesStudy"}]})",
        R"({"Studies": [{"Bodies": []}]})",
        R"({"Studies": [null]})",
        DocumentWithStudy("", "EphemeridesStudy"),
        DocumentWithStudy(R"("Interval": 2.5)"),
        DocumentWithStudy(R"("Interval": "2")"),
        DocumentWithStudy(R"("TimeUnit": 4294967296)"),
        DocumentWithStudy(R"("StartDateTime": "05/03/2024")"),
        DocumentWithStudy(R"("StartTime": "9:30")"),
        DocumentWithStudy(R"("Id": "{0b4f2a51-5f6e-4c1a-9a44-0f6c2f1b7e01}")"),
        DocumentWithStudy(R"("Bodies": [{"Nbr": "4"}])"),
        DocumentWithStudy(R"("Records": [{"DateTimeUtc": "2024-03-05", "DateTime": "2024-03-05T00:00:00"}])"),
        R"({"StudyLayouts": {"not-a-guid": {"ColumnLayouts": []}}})",
        R"({"StudyLayouts": {"0b4f2a51-5f6e-4c1a-9a44-0f6c2f1b7e01": {"ColumnLayouts": [{"IsVisible": 1}]}}})",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_ANY_THROW(Read(text));
    }
}

TEST(WorkspaceDocumentJsonTest, ALayoutWithNullColumnsReadsAsNoColumns) {
    const auto document =
        Read(R"({"StudyLayouts": {"0B4F2A51-5F6E-4C1A-9A44-0F6C2F1B7E01": {"ColumnLayouts": null}}})");
    const auto layout = document->StudyLayouts.Find(Id);  // ids come back in their written, lower-case form
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->ColumnLayouts().Count(), 0u);
}

}  // namespace
