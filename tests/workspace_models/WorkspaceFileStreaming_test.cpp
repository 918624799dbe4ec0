/*
 * Checks that reading a workspace file piece by piece gives the same studies, and the same error
 * messages, as parsing its whole text at once. Small helpers splice JSON fragments into file
 * texts, and the fixture writes these to a temporary folder and opens them through a fake
 * repository. The whole-text reader serves as the yardstick: its result or error is worked out
 * from the string in memory and compared with what the streamed read gives. The later tests save
 * and reopen through the repository to pin the written bytes, the record cap, and the split
 * between reading on a worker and building on the caller's thread.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <thread>

#include "FakeWorkspaceRepository.h"
#include "StudyFixtures.h"
#include "TempFolder.h"
#include "services/FileChunkReader.h"
#include "workspace_models/UlzoJsonSerializerContext.h"
#include "workspace_models/WorkspaceFileReader.h"
#include "workspace_models/WorkspaceRecordCap.h"

using Ulzo::Records::GeneratorStudy;
using Ulzo::Services::FileChunkReader;
using namespace Ulzo::WorkspaceModels;

namespace {

// Leaves the document, the array and the study object open, right after a member value. Whatever
// follows must therefore begin with a comma, as the text added by WithRecords does.
const std::string Head =
    R"({"SchemaVersion": 2, "Studies": [{"$type": "GeocentricEphemeridesStudy", "Id": "0b4f2a51-5f6e-4c1a-9a44-0f6c2f1b7e01")";
// Ends with a comma while Local does not, so Utc + Local is a complete run of members. A text that
// puts Utc last must add another member after it.
const std::string Utc = R"("DateTimeUtc": "2024-03-05T14:07:09.250", )";
const std::string Local = R"("DateTime": "2024-03-05T15:07:09.25")";

// A workspace file of one study holding the given records, then `after`
// (more members of the study), then `tail`.
std::string WithRecords(const std::string& records, const std::string& after = "", const std::string& tail = "]}") {
    // The first brace closes the study and the default tail closes the array and the document, so
    // empty records give a valid study with "Records": []. A different tail lets a test break the
    // text after the study or add a second one.
    return Head + R"(, "Records": [)" + records + "]" + after + "}" + tail;
}
// The cells are pasted in as raw JSON, not escaped, so a caller can pass null, a number or a
// broken string as well as proper texts.
std::string PlainRecord(const std::string& cells = R"("15.12345", "0.71234")") {
    return "{" + Utc + Local + R"(, "RecordType": 0, "RecordTypeName": "Geocentric Ephemeris", "RecordMetrics": [)" +
           cells + "]}";
}

// The studies of a document as the file would hold them, to compare two reads.
std::string StudiesText(const std::vector<std::shared_ptr<Ulzo::Records::Study>>& studies) {
    // Both sides of a comparison pass through the same writer, so spacing, member order and
    // escapes in the source file make no difference to it.
    Ulzo::Services::JsonWriter writer;
    writer.StartArray();
    for (const auto& study : studies) UlzoJsonSerializerContext::Write(writer, *study);
    writer.EndArray();
    return writer.Text();
}

// Needs a non-empty problem, since it touches the first and last character. For example "bad
// value" becomes "Bad value." and a text that already ends in a full stop gets no second one. The
// cast to unsigned char is needed because toupper is undefined for negative char values.
std::string Sentence(std::string problem) {
    problem[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(problem[0])));
    if (problem.back() != '.') problem += '.';
    return problem;
}

class WorkspaceFileStreamingTest : public ::testing::Test {
protected:
    // Calls that leave out the name share one path, so a loop over contents reuses the same file
    // for each case.
    std::string Write(const std::string& content, const std::string& name = "Moon.ulzo") {
        const auto path = (folder_.Path() / name).string();
        TempFolder::Write(path, content);
        return path;
    }
    // Returns the same "no error" text as WholeTextError, so the two results can be compared
    // directly whether or not the open failed.
    std::string OpenError(const std::string& path) {
        try {
            repository_.OpenWorkspace(path);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no error";
    }
    // What opening the content says when the whole text is parsed first, as
    // the file used to be read.
    std::string WholeTextError(const std::string& path, const std::string& content, bool legacy = false) {
        try {
            if (legacy) LegacyWorkspaceLayout::Read(content);
            else UlzoJsonSerializerContext::ReadDocument(content);
        } catch (const std::exception& error) {
            // Rebuilds the full message expected from the repository: the path in quotes, then the
            // reader's problem turned into a sentence. The content is passed along because the
            // description is made from the error and the text together.
            return "The workspace file \"" + path + "\" could not be opened. " +
                   Sentence(WorkspaceFileProblems::DescribeReadError(error, content));
        }
        return "no error";
    }

    TempFolder folder_;
    FakeWorkspaceRepository repository_;
};

TEST_F(WorkspaceFileStreamingTest, RecordsInAnyFormTheFileAllowsReadAsTheWholeTextReaderReadsThem) {
    std::string manyRecords;
    for (int i = 0; i < 6000; ++i) manyRecords += (i ? "," : "") + PlainRecord(R"("\u00B0 caf\u00e9 \ud83d\ude00", "é\/")");
    const std::string contents[]{
        WithRecords(PlainRecord()),
        // Null texts, members missing, moved or unknown (with values of every kind).
        WithRecords(PlainRecord(R"(null, "", "x")") + "," + "{" + Local + ", " + Utc +
                    R"("Extra": {"a": [1, 2.5e3, -0, true, null, {"b": "c"}]}, "RecordTypeName": null})"),
        WithRecords("{" + Utc + Local + R"(, "RecordType": 7, "RecordTypeName": "Own name", "RecordMetrics": null})"),
        WithRecords("{" + Utc + Local + R"(, "RecordType": -0})"),
        WithRecords(""),
        // Records spread over many pieces of the file, texts crossing their edges.
        WithRecords(manyRecords),
    };
    for (const auto& content : contents) {
        const auto path = Write(content);
        // The streamed read takes its text from the file on disk, while the yardstick below parses
        // the string that was written there.
        FileChunkReader file(path);
        const auto streamed = WorkspaceFileReader::ReadDocument(file);
        const auto whole = UlzoJsonSerializerContext::ReadDocument(content);
        EXPECT_EQ(StudiesText(streamed->Studies), StudiesText(whole->Studies)) << content.substr(0, 400);
    }
}

TEST_F(WorkspaceFileStreamingTest, EveryFaultIsReportedAsWhenTheWholeTextWasParsedFirst) {
    std::string padding;
    // A default record with its comma is 182 bytes, so this padding is 546,000 bytes. Two of them
    // pass a million, which puts the cut at 900000 below in the middle of the records.
    for (int i = 0; i < 3000; ++i) padding += PlainRecord() + ",";
    const std::string badRecord = "{" + Utc + R"("DateTime": "not a date"})";
    std::string deep = "1";
    // Wraps the 1 in 70 arrays, one pair of brackets per turn. The result goes into a record that
    // follows a badly formed one.
    for (int i = 0; i < 70; ++i) deep = "[" + deep + "]";
    const std::string contents[]{
        // Records of the wrong form, and which of two faults of a study counts.
        WithRecords(badRecord),
        WithRecords(R"({"DateTime": "2024-03-05T15:07:09"})"),
        WithRecords("{" + Utc + Local + R"(, "RecordType": 2.5})"),
        WithRecords(PlainRecord(R"("1", 2)")),
        WithRecords("7"),
        WithRecords(badRecord, R"(, "Interval": "x")"),
        Head + R"(, "Interval": "x", "Records": [)" + badRecord + "]}]}",
        Head + R"(, "Records": "none"}]})",
        WithRecords(padding + badRecord + "," + padding + PlainRecord()),
        // Faults of the text win over any fault of form before them.
        WithRecords(badRecord, "", "]} x"),
        WithRecords(badRecord, "", R"(, {"$type": "GeocentricEphemeridesStudy", "Name": "A", "Name": "B"}]})"),
        WithRecords(padding + "{" + Utc + Local + R"(, "RecordType": 0, "RecordType": 1})"),
        WithRecords(badRecord + "," + "{" + Utc + Local + R"(, "Deep": )" + deep + "}"),
        WithRecords(padding + padding + PlainRecord()).substr(0, 900000),
        WithRecords(PlainRecord("\"caf\xC3\""), "", "]}"),
        WithRecords(PlainRecord("\"a\tb\"")),
        WithRecords(PlainRecord(R"("\udc00")")),
        WithRecords(PlainRecord(R"("x")") + ",]"),
        // A study of the wrong kind, or a file without any.
        R"({"SchemaVersion": 2, "Studies": [null]})",
        R"({"SchemaVersion": 2, "Studies": [{"Name": "No type", "Records": [)" + PlainRecord() + "]}]}",
    };
    for (const auto& content : contents) {
        const auto path = Write(content);
        const std::string expected = WholeTextError(path, content);
        // Without this check a content that both readers accept would pass as "no error" on both
        // sides. The min keeps the subtraction from wrapping round for contents shorter than 300
        // bytes.
        EXPECT_NE(expected, "no error") << content.substr(content.size() - std::min<std::size_t>(content.size(), 300));
        EXPECT_EQ(OpenError(path), expected) << content.substr(0, 300);
    }
    // None of the failed opens may leave its file behind as the active one.
    EXPECT_EQ(repository_.ActiveFilePath(), "");
}

TEST_F(WorkspaceFileStreamingTest, AFileOfTheOlderLayoutStreamsItsRecordsToo) {
    // Two records, the second with a single null cell, so the count checked below cannot be met by
    // one record.
    const std::string study = R"({"Id": "0b4f2a51-5f6e-4c1a-9a44-0f6c2f1b7e01", "Records": [)" + PlainRecord() + "," + PlainRecord(R"(null)") + "]}";
    const std::string content = R"({"Workspace": {"Name": "W"}, "StudyViewModels": [{"$type": "GeocentricEphemeridesStudyViewModel", )"
                                R"("GeocentricEphemeridesStudy": )" +
                                study + R"(, "DataGridLayout": null}]})";
    const auto path = Write(content);
    FileChunkReader file(path);
    const auto streamed = WorkspaceFileReader::ReadLegacy(file);
    const auto whole = LegacyWorkspaceLayout::Read(content);
    ASSERT_EQ(streamed->StudyViewModels.size(), 1u);
    EXPECT_EQ(StudiesText({streamed->StudyViewModels[0].Study}), StudiesText({whole->StudyViewModels[0].Study}));
    // The text comparison would also hold if both readers dropped the records, so the number is
    // checked separately.
    EXPECT_EQ(dynamic_cast<GeneratorStudy&>(*streamed->StudyViewModels[0].Study).Records.size(), 2u);

    // The same file through the repository, which has to pick the older layout itself because the
    // text has no SchemaVersion.
    const auto workspace = repository_.OpenWorkspace(path);
    EXPECT_EQ(workspace->Workspace->Name, "W");

    // The single record is the number 7 instead of an object, a fault inside the part that is
    // streamed.
    const std::string bad = R"({"Workspace": {"Name": "W"}, "StudyViewModels": [{"$type": "GeocentricEphemeridesStudyViewModel", )"
                            R"("GeocentricEphemeridesStudy": {"Records": [7]}}]})";
    const auto badPath = Write(bad, "Bad.ulzo");
    EXPECT_EQ(OpenError(badPath), WholeTextError(badPath, bad, true));
}

TEST_F(WorkspaceFileStreamingTest, ASavedStudyOpensWithTheSameRecordsAndSavesToTheSameBytes) {
    auto workspace = repository_.NewWorkspace();
    auto study = MakeGeocentricStudy();
    using Ulzo::Records::RecordType;
    namespace SE = Ulzo::EphemerisEngine;
    // Cells with a degree sign, markup characters, quotes, a backslash, a line break and no text
    // at all exercise the escaping in both directions.
    study->Records.emplace_back(SE::DateTimeUTC(2024, 3, 5, 20, 0, 0), SE::MakeLocalDateTime(2024, 3, 5, 21), RecordType{9},
                                "Nine", std::vector<std::string>{"03°Leo27'", "<a&b>", "\"q\" \\ \n", ""});
    workspace->Studies.push_back(std::make_shared<FakeStudyViewModel>(study));
    const auto first = (folder_.Path() / "First.ulzo").string();
    repository_.SaveWorkspaceAs(first, *workspace);

    const auto opened = repository_.OpenWorkspace(first);
    const auto& records = dynamic_cast<GeneratorStudy&>(*opened->Studies.at(0)->Study).Records;
    ASSERT_EQ(records.size(), study->Records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].DateTimeUtc().ToString(), study->Records[i].DateTimeUtc().ToString());
        EXPECT_EQ(records[i].DateTime(), study->Records[i].DateTime());
        EXPECT_EQ(records[i].Type(), study->Records[i].Type());
        EXPECT_EQ(records[i].RecordTypeName(), study->Records[i].RecordTypeName());
        EXPECT_EQ(records[i].RecordMetrics(), study->Records[i].RecordMetrics().ToVector());
        // The same compact block as the record it was saved from.
        EXPECT_EQ(records[i].BlockSize(), study->Records[i].BlockSize());
    }
    // Read before the second save, which overwrites the same file.
    const std::string saved = TempFolder::Read(first);
    repository_.SaveWorkspace(first, *opened);
    EXPECT_EQ(TempFolder::Read(first), saved);

}

// A study the cap admits saves and opens; one above it is refused up front
// by a save, and by an open of a file written by a build with a higher cap.
TEST_F(WorkspaceFileStreamingTest, TheRecordCapIsTheSameForSavingAndOpening) {
    // The override is static and would carry over into later tests. The destructor lifts it even
    // when a failed assertion or an exception leaves the test early.
    struct RestoreCap {
        ~RestoreCap() { WorkspaceRecordCap::OverrideForTesting(std::nullopt); }
    } restore;
    auto workspace = repository_.NewWorkspace();
    auto study = MakeGeocentricStudy("Big");
    study->Records.push_back(study->Records[0]);
    study->Records.push_back(study->Records[0]);  // 3 records of 2 cells
    workspace->Studies.push_back(std::make_shared<FakeStudyViewModel>(study));
    const auto path = (folder_.Path() / "Big.ulzo").string();
    // Saved before an override is set, so the refused cases below have a file above their cap to
    // open.
    repository_.SaveWorkspaceAs(path, *workspace);

    const struct {
        WorkspaceRecordCap Cap;
        bool Admitted;
    } cases[]{{{3, 6}, true}, {{2, 100}, false}, {{100, 5}, false}};
    // The study has 3 records and 6 cells. A cap of {3, 6} is met exactly and admits it, {2, 100}
    // fails on the records (3 > 2), and {100, 5} fails on the cells (6 > 5).
    for (const auto& c : cases) {
        WorkspaceRecordCap::OverrideForTesting(c.Cap);
        const std::string limit = c.Cap.Describe();
        if (c.Admitted) {
            EXPECT_EQ(repository_.OpenWorkspace(path)->Studies.size(), 1u);
            repository_.SaveWorkspaceAs(path, *workspace);
            continue;
        }
        EXPECT_EQ(OpenError(path), "The workspace file \"" + path +
                                       "\" could not be opened. A study in the file holds more records than a workspace "
                                       "can hold: " + limit + ".");
        const auto refused = (folder_.Path() / "Refused.ulzo").string();
        try {
            repository_.SaveWorkspaceAs(refused, *workspace);
            ADD_FAILURE() << "saved above the cap";
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()),
                      "The workspace could not be saved to \"" + refused + "\". The study \"Big\" holds more records than "
                      "a workspace can hold: " + limit + ". Shorten its dates or lengthen its step, then run it again.");
        }
        EXPECT_FALSE(std::filesystem::exists(refused));
        // Still the name from Big.ulzo; a refused save must not rename the workspace to "Refused".
        EXPECT_EQ(workspace->Workspace->Name, "Big");
    }
}

TEST_F(WorkspaceFileStreamingTest, ReadingMakesPlainDataAndBuildMakesTheViewModelsOnItsOwnThread) {
    auto workspace = repository_.NewWorkspace();
    workspace->Studies.push_back(std::make_shared<FakeStudyViewModel>(MakeGeocentricStudy()));
    const auto path = (folder_.Path() / "Threads.ulzo").string();
    repository_.SaveWorkspaceAs(path, *workspace);

    Ulzo::WorkspaceModels::OpenedWorkspace<FakeWorkspace> opened;
    std::thread worker([&] { opened = repository_.ReadWorkspace(path); });
    // The join comes before the first look at opened, so the worker's assignment is finished and
    // visible here.
    worker.join();
    EXPECT_FALSE(opened.Workspace);
    ASSERT_TRUE(opened.Build);
    const auto built = opened.Build();
    ASSERT_EQ(built->Studies.size(), 1u);
    // Build ran on the test's thread, so the view model must carry that thread's id and not the
    // worker's.
    EXPECT_EQ(built->Studies[0]->MadeOn, std::this_thread::get_id());
}

}  // namespace
