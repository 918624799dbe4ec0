/*
 * Opens a workspace file holding one record whose timestamp has absurd seconds, first in the
 * schema 2 layout and then in the legacy one, and checks the wording of the error. Each layout's
 * JSON goes to its own temporary folder and is opened through a repository, which must throw. The
 * nested exceptions are then joined into one text, so the expected sentence may sit at any depth
 * of the chain.
 */
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "FakeWorkspaceRepository.h"
#include "TempFolder.h"

namespace {

constexpr const char* kLocation =
    R"("Location": {"Name": "Paris", "TimeZoneId": "Europe/Paris", "Latitude": 48.85, "Longitude": 2.35,
        "Height": 100})";
// The seconds are a finite number far outside a minute; the library would
// print them in full into its error text.
constexpr const char* kRecord =
    R"({"DateTimeUtc": "2024-03-05T00:00:-9e299", "DateTime": "2024-03-05T01:00:00", "RecordType": 0,
        "RecordTypeName": "Geocentric Ephemeris", "RecordMetrics": ["1"]})";

// The message of an error and of every error nested in it.
std::string MessageChain(const std::exception& error) {
    std::string text = error.what();
    try {
        // Does nothing when the error carries no nested exception, which is what ends the
        // recursion.
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        text += "\n" + MessageChain(inner);
    }
    return text;
}

TEST(WorkspaceTimestampFieldsTest, ARecordTimestampOutsideItsRangeFailsTheOpenInPlainWords) {
    const struct {
        const char* layout;
        std::string content;
    } cases[] = {
        {"schema 2", std::string(R"({"SchemaVersion": 2, "Studies": [{"$type": "GeocentricEphemeridesStudy", )") +
                         kLocation + R"(, "Records": [)" + kRecord + "]}]}"},
        {"legacy",
         std::string(
             R"({"Workspace": {"Name": "Old"}, "StudyViewModels": [{"$type": "GeocentricEphemeridesStudyViewModel",
              "GeocentricEphemeridesStudy": {"Name": "Old", )") +
             kLocation + R"(, "Records": [)" + kRecord + "]}}]}"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const std::string path = (folder.Path() / "far-seconds.ulzo").string();
        TempFolder::Write(path, c.content);
        FakeWorkspaceRepository repository;
        try {
            repository.OpenWorkspace(path);
            // Records the failure without leaving the loop, so the other layout is still tried.
            ADD_FAILURE() << c.layout << ": opened";
        } catch (const std::exception& error) {
            const std::string messages = MessageChain(error);
            // The input spells the seconds -9e299; the message prints the parsed number, hence
            // -9e+299.
            EXPECT_NE(messages.find("The seconds of a date-time must be at least 0 and below 61, not -9e+299."),
                      std::string::npos)
                << c.layout << ": " << messages;
            EXPECT_EQ(messages.find("invalid time"), std::string::npos) << c.layout << ": the library's own text";
        }
    }
}

}  // namespace
