#include <gtest/gtest.h>

#include <cerrno>

#include "FakeWorkspaceRepository.h"
#include "StudyFixtures.h"
#include "TempFolder.h"
#include "core/Exceptions.h"
#include "services/IOException.h"
#include "workspace_models/UlzoJsonSerializerContext.h"

using Ulzo::Records::EphemeridesStudy;
using Ulzo::WorkspaceModels::UlzoJsonSerializerContext;

namespace {

std::string StudyJson(const std::string& membersAfterType) {
    return R"({"$type": "GeocentricEphemeridesStudy", )" + membersAfterType + "}";
}

class WorkspaceFileProblemsTest : public ::testing::Test {
protected:
    std::string Write(const std::string& content) {
        const auto path = (folder_.Path() / "Moon.ulzo").string();
        TempFolder::Write(path, content);
        return path;
    }
    // The message of the error that opening the content gives.
    std::string OpenError(const std::string& content) {
        const auto path = Write(content);
        try {
            repository_.OpenWorkspace(path);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no error";
    }
    std::string Opening(const std::string& path) { return "The workspace file \"" + path + "\" could not be opened. "; }

    TempFolder folder_;
    FakeWorkspaceRepository repository_;
};

TEST_F(WorkspaceFileProblemsTest, ReadErrorsNameTheFileAndSayWhatIsWrongInPlainWords) {
    const std::string path = (folder_.Path() / "Moon.ulzo").string();
    const struct {
        std::string Content;
        std::string Problem;
    } cases[]{
        {"", "The file is empty."},
        {" \r\n\t ", "The file is empty."},
        // A file of zeros, a picture, other bytes: no JSON text at all.
        {std::string(64, '\0'), "The file is not a workspace file: it holds no JSON text."},
        {"\n  " + std::string(3, '\0') + "{}", "The file is not a workspace file: it holds no JSON text."},
        {"\x89PNG\r\n\x1a\n", "The file is not a workspace file: it holds no JSON text."},
        {"\x04\x03\xff\xfe", "The file is not a workspace file: it holds no JSON text."},
        {"SchemaVersion: 2", "Line 1, column 1: \"S\" was not expected here."},
        {"{\n  \"SchemaVersion\": 2,\n  \"Studies\": [", "Line 3, column 15: the file ends too early."},
        {"{\"SchemaVersion\": 2, \"Studies\": [],}", "Line 1, column 36: a comma is followed by no value."},
        {"{\"SchemaVersion\": 2 /* v2 */}", "Line 1, column 21: comments are not allowed."},
        {"{\"SchemaVersion\": 2, \"Workspace\": tru}",
         "Line 1, column 38: \"tru\" is not a value (true, false or null)."},
        {"{\"SchemaVersion\": 2, \"Workspace\": {\"Name\": \"Mé\n\"}}",
         "Line 1, column 47: a text value holds a line break or another control character."},
        {"{\"SchemaVersion\": 2} {}", "Line 1, column 22: more text follows the end of the data."},
        // A value of the wrong kind, where the library would speak of types.
        {R"({"SchemaVersion": 2, "Studies": [)" + StudyJson(R"("Bodies": [{"Nbr": 4, "Name": 5}])") + "]}",
         "A value is a number where text is expected."},
        {R"({"SchemaVersion": 2, "Studies": [)" + StudyJson(R"("Interval": "2")") + "]}",
         "The JSON value \"2\" of \"Interval\" is not a 32-bit integer."},
    };
    for (const auto& c : cases) {
        const std::string message = OpenError(c.Content);
        EXPECT_EQ(message, Opening(path) + c.Problem) << c.Content;
        EXPECT_EQ(message.find("json.exception"), std::string::npos) << message;
    }
    EXPECT_EQ(repository_.ActiveFilePath(), "");
}

// Values the window would not take used to open without a word, and a run
// then filled the grid with "NaN".
TEST_F(WorkspaceFileProblemsTest, ValuesTheWindowWouldRefuseAreRefusedByStudyFieldAndValue) {
    const std::string place =
        R"("Name": "Moon", "Location": {"Name": "Here", "Latitude": 10, "Longitude": 20, "Height": 30})";
    const auto withLocation = [&](const std::string& field, const std::string& value) {
        // Each of the place's numbers has two digits.
        std::string members = place;
        return members.replace(members.find("\"" + field + "\": ") + field.size() + 4, 2, value);
    };
    const auto schemaTwo = [](const std::string& members) {
        return R"({"SchemaVersion": 2, "Studies": [)" + StudyJson(members) + "]}";
    };
    const auto legacy = [](const std::string& members) {
        return R"({"Workspace": {"Name": "Old"}, "StudyViewModels": [{"$type": "GeocentricEphemeridesStudyViewModel", )"
               R"("GeocentricEphemeridesStudy": {)" +
               members + "}}]}";
    };
    const std::string study = "The study 'Moon' has ";
    const struct {
        std::string Members;
        std::string Problem;
    } cases[]{
        {withLocation("Latitude", "400"), study + "Latitude 400, which is not a latitude from -90 to 90."},
        {withLocation("Latitude", "-90.5"), study + "Latitude -90.5, which is not a latitude from -90 to 90."},
        {withLocation("Longitude", "-1e300"), study + "Longitude -1E+300, which is not a longitude from -180 to 180."},
        {withLocation("Height", "1e300"),
         study + "Height 1E+300, which is not a height from -1000000 to 1000000 feet."},
        {place + R"(, "Interval": 0)", study + "Interval 0, which is not an interval of 1 or more."},
        {place + R"(, "StartDateTime": "3600-01-01T00:00:00")",
         study + "StartDateTime 3600-01-01T00:00:00, which is not a date from 0001-01-01 to 3500-01-01."},
        {place + R"(, "EndDateTime": "3500-01-01T00:00:01")",
         study + "EndDateTime 3500-01-01T00:00:01, which is not a date from 0001-01-01 to 3500-01-01."},
        {place + R"(, "Metrics": [0, 4, 7])",
         study + "Metrics 7, which this version does not recognise. The file may have been saved by a newer version."},
        {place + R"(, "TimeUnit": 6)",
         study + "TimeUnit 6, which this version does not recognise. The file may have been saved by a newer version."},
    };
    for (const auto& c : cases) {
        for (const auto& content : {schemaTwo(c.Members), legacy(c.Members)}) {
            EXPECT_EQ(OpenError(content), Opening((folder_.Path() / "Moon.ulzo").string()) + c.Problem) << content;
            EXPECT_EQ(repository_.ActiveFilePath(), "");
        }
    }

    // The ayanamsa and the cell format exist only in the current layout.
    const struct {
        std::string Members;
        std::string Problem;
    } ayanamsas[]{
        {place + R"(, "Ayanamsa": {"Mode": 47})",
         study + "Ayanamsa 47, which this version does not recognise. The file may have been saved by a newer version."},
        {place + R"(, "Ayanamsa": {"Mode": 255, "ReferenceJulianDay": 1e9, "ReferenceValue": 23})",
         study + "ReferenceJulianDay 1000000000, which is not a Julian day from 1721425.5 to 2999408.5 (0001-01-01 to "
                 "3500-01-01)."},
        {place + R"(, "Ayanamsa": {"Mode": 255, "ReferenceJulianDay": 2451545, "ReferenceValue": -400})",
         study + "ReferenceValue -400, which is not an angle from -360 to 360 degrees."},
        {place + R"(, "CellFormat": {"Decimals": 11})",
         study + "Decimals 11, which is not a number of decimal places from 0 to 10."},
        {place + R"(, "CellFormat": {"Angles": 3})",
         study + "Angles 3, which this version does not recognise. The file may have been saved by a newer version."},
        {place + R"(, "TimeScale": 4)",
         study + "TimeScale 4, which this version does not recognise. The file may have been saved by a newer version."},
        {place + R"(, "Ayanamsa": {"Mode": 255, "ReferenceValue": "23"})",
         "The JSON value of \"ReferenceValue\" is not a number."},
        {place + R"(, "ChartReferenceLines": [15.5, 360])",
         study + "ChartReferenceLines 360, which is not a number of degrees from 0 up to 360."},
        {place + R"(, "ChartReferenceLines": [-0.5])",
         study + "ChartReferenceLines -0.5, which is not a number of degrees from 0 up to 360."},
        {place + R"(, "ChartReferenceLines": ["15"])",
         "The JSON value of \"ChartReferenceLines\" holds an item that is not a number."},
        {place + R"(, "ChartReferenceLines": 15)", "The JSON value of \"ChartReferenceLines\" is not an array."},
    };
    for (const auto& c : ayanamsas) {
        EXPECT_EQ(OpenError(schemaTwo(c.Members)), Opening((folder_.Path() / "Moon.ulzo").string()) + c.Problem)
            << c.Members;
    }

    // What a study keeps of its Events tab is read as strictly.
    const std::string events = study + "\"EventSettings\" that cannot be read: ";
    const std::string query = R"("Query": {"Bodies": [0], "Origin": "Geocentric", "Zodiac": "Tropical", )"
                              R"("Ayanamsa": {"Mode": 0, "ReferenceJulianDay": 0, "ReferenceValue": 0}, )"
                              R"("Plane": "Ecliptic", "Start": 2458849.5, "End": 2458880.5, "Stations": true, )"
                              R"("Shadows": false, "Ingresses": true, "Aspects": true, "LunarPhases": true, )"
                              R"("DeclinationZero": false, "OutOfBounds": false, "AspectAngles": [0], "Orb": 0})";
    const std::string choices = R"("Stations": true, "Shadows": false, "Ingresses": true, "Aspects": true, )"
                                R"("LunarPhases": true, "DeclinationZero": false, "OutOfBounds": false, )";
    const struct {
        std::string Members;
        std::string Problem;
    } eventCases[]{
        {place + R"(, "EventSettings": {)" + choices + R"("AspectAngles": [0, 33], "Orb": 0})",
         events + "AspectAngles 33, which is not one of 0, 30, 45, 60, 72, 90, 120, 135, 144, 150 and 180."},
        {place + R"(, "EventSettings": {)" + choices + R"("AspectAngles": [90], "Orb": 40})",
         events + "Orb 40, which is not an orb from 0 to 15 degrees."},
        {place + R"(, "EventSettings": {)" + choices + R"("AspectAngles": [90]})",
         events + "The member \"Orb\" of \"EventSettings\" is missing."},
        {place + R"(, "Events": {)" + query +
             R"(, "Events": [{"JulianDay": 2458850, "Kind": "Eclipse", "Body": 0}], )"
             R"("RetrogradeSpans": []})",
         study + "\"Events\" that cannot be read: The JSON value \"Eclipse\" of \"Kind\" is not one of its names."},
    };
    for (const auto& c : eventCases) {
        EXPECT_EQ(OpenError(schemaTwo(c.Members)), Opening((folder_.Path() / "Moon.ulzo").string()) + c.Problem)
            << c.Members;
    }

    // The workspace's default settings are held to the same values.
    EXPECT_EQ(OpenError(R"({"SchemaVersion": 2, "DefaultSettings": {"Location": {"Latitude": -91}}})"),
              Opening((folder_.Path() / "Moon.ulzo").string()) +
                  "The default settings have Latitude -91, which is not a latitude from -90 to 90.");
    EXPECT_EQ(OpenError(R"({"SchemaVersion": 2, "DefaultSettings": {"Interval": -5}})"),
              Opening((folder_.Path() / "Moon.ulzo").string()) +
                  "The default settings have Interval -5, which is not an interval of 1 or more.");

    // The edges of every range open.
    const auto workspace = repository_.OpenWorkspace(Write(schemaTwo(
        R"("Name": "Edges", "Location": {"Latitude": -90, "Longitude": 180, "Height": -1000000}, "Interval": 1, )"
        R"("StartDateTime": "0001-01-01T00:00:00", "EndDateTime": "3500-01-01T00:00:00")")));
    ASSERT_EQ(workspace->Studies.size(), 1u);
}

TEST_F(WorkspaceFileProblemsTest, AMissingFileIsStillKnownAsOne) {
    const std::string path = (folder_.Path() / "Gone.ulzo").string();
    try {
        repository_.OpenWorkspace(path);
        FAIL() << "no error";
    } catch (const Ulzo::Services::IOException& error) {
        EXPECT_EQ(error.what(), Opening(path) + "The file or its folder does not exist.");
        EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
    }
}

TEST_F(WorkspaceFileProblemsTest, AMemberNamedTwiceIsRefusedWhereItStands) {
    const std::string study = R"({"$type": "GeocentricEphemeridesStudy", "Interval": 2,)" "\n" R"( "Interval": 3})";
    const struct {
        std::string Content;
        std::string Problem;
    } cases[]{
        {"{\"SchemaVersion\": 2,\n\"SchemaVersion\": 3}", "Line 2, column 1: the member \"SchemaVersion\" appears twice in one object."},
        {R"({"SchemaVersion": 2, "Studies": [)" + study + "]}",
         "Line 2, column 2: the member \"Interval\" appears twice in one object."},
        {R"({"SchemaVersion": 2, "Studies": [{"$type": "GeocentricEphemeridesStudy", "$type": "HeliocentricEphemeridesStudy"}]})",
         "Line 1, column 74: the member \"$type\" appears twice in one object."},
        // Without a version the file is read in the older layout, with the same rule.
        {R"({"Workspace": {"Name": "A"}, "Workspace": {"Name": "B"}, "StudyViewModels": []})",
         "Line 1, column 30: the member \"Workspace\" appears twice in one object."},
    };
    for (const auto& c : cases) EXPECT_EQ(OpenError(c.Content), Opening((folder_.Path() / "Moon.ulzo").string()) + c.Problem);

    // The same name in different objects is no duplicate.
    const auto workspace = repository_.OpenWorkspace(
        Write(R"({"SchemaVersion": 2, "Workspace": {"Name": "A"}, "DefaultSettings": {"Location": {"Name": "B"}}})"));
    EXPECT_EQ(workspace->Workspace->Name, "A");
}

TEST_F(WorkspaceFileProblemsTest, AStudyWithoutALocationOpensWithNone) {
    for (const std::string& location : {std::string(), std::string(R"(, "Location": null)")}) {
        const auto workspace = repository_.OpenWorkspace(
            Write(R"({"SchemaVersion": 2, "Studies": [{"$type": "GeocentricEphemeridesStudy", "Name": "Nowhere")" +
                  location + "}]}"));
        ASSERT_EQ(workspace->Studies.size(), 1u);
        const auto& study = dynamic_cast<EphemeridesStudy&>(*workspace->Studies[0]->Study);
        EXPECT_EQ(study.Name(), "Nowhere");
        EXPECT_FALSE(study.Location) << location;

        // It is saved as it is, and cannot run until it has a location.
        repository_.SaveWorkspace(repository_.ActiveFilePath(), *workspace);
        const auto saved = UlzoJsonSerializerContext::Parse(TempFolder::Read(repository_.ActiveFilePath()));
        EXPECT_TRUE(saved["Studies"][0]["Location"].is_null());
        EXPECT_THROW(study.RequireLocation(), Ulzo::Core::InvalidOperationException);
    }
}

TEST_F(WorkspaceFileProblemsTest, SaveErrorsNameTheTargetNotATemporaryFile) {
    const std::string path = (folder_.Path() / "missing" / "Moon.ulzo").string();
    auto workspace = repository_.NewWorkspace();
    try {
        repository_.SaveWorkspaceAs(path, *workspace);
        FAIL() << "no error";
    } catch (const Ulzo::Services::IOException& error) {
        EXPECT_EQ(error.what(), "The workspace could not be saved to \"" + path +
                                    "\". The file or its folder does not exist.");
    }
    EXPECT_EQ(workspace->Workspace->Name, "New workspace");
}

}  // namespace
