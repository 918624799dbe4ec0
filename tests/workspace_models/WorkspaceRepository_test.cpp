/*
 * Checks how the repository chooses a reader by schema version, what it writes to a workspace
 * file, and what a failed save or open leaves untouched. Many tests save a workspace, parse the
 * written JSON to look at single members, then open the file again and compare the objects. That
 * second open often goes through a separate repository, so the values can come only from the file.
 * Other tests write JSON by hand to reach states that a save would not produce, such as shared
 * ids, missing defaults or faulty settings. The repository keeps an active file path between
 * calls, which successful saves and opens set and a new workspace clears.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "FakeWorkspaceRepository.h"
#include "StudyFixtures.h"
#include "TempFolder.h"
#include "core/Exceptions.h"
#include "services/IOException.h"
#include "workspace_models/UlzoJsonSerializerContext.h"

using namespace Ulzo::StudyLayouts;
using namespace Ulzo::WorkspaceModels;

namespace {

constexpr const char* SharedId = "0b4f2a51-5f6e-4c1a-9a44-0f6c2f1b7e01";

// Numbers the columns from 0 in the order given and makes them visible, so {"DateTime",
// "RecordMetrics[0]"} gets display indexes 0 and 1.
std::shared_ptr<DataGridLayout> LayoutOf(std::initializer_list<const char*> identifiers) {
    auto layout = std::make_shared<DataGridLayout>();
    int index = 0;
    for (const char* identifier : identifiers)
        layout->ColumnLayouts().Add(std::make_shared<ColumnLayout>(identifier, index++, true));
    return layout;
}

// Goes through the real serializer, so the text has the form a save gives a study. It is one JSON
// object, ready to be placed in a Studies array, and the id is set by the caller so that several
// studies can share it.
std::string StudyJson(const std::string& name, const std::string& id) {
    auto study = MakeGeocentricStudy(name);
    study->SetId(id);
    Ulzo::Services::JsonWriter writer;
    UlzoJsonSerializerContext::Write(writer, *study);
    return writer.Text();
}

class WorkspaceRepositoryTest : public ::testing::Test {
protected:
    // Only puts the path together and creates nothing, so tests can also use it for files that
    // must not exist.
    std::string FileAt(const std::string& name) { return (folder_.Path() / name).string(); }
    std::string WriteFile(const std::string& name, const std::string& text) {
        const auto path = FileAt(name);
        TempFolder::Write(path, text);
        return path;
    }

    TempFolder folder_;
    FakeWorkspaceRepository repository_;
};

TEST(SchemaVersionScanTest, FindsOnlyATopLevelIntegerVersion) {
    const struct {
        const char* Content;
        std::optional<int> Version;
    } cases[]{
        {R"({"SchemaVersion": 2})", 2},
        {R"({"Workspace": {"SchemaVersion": 7}, "Studies": [{"SchemaVersion": 8}], "SchemaVersion": 1})", 1},
        {R"({"Schema\u0056ersion": -5})", -5},
        {R"({"SchemaVersion": 3, "Studies": [})", 3},  // what follows is not examined
        {R"({"SchemaVersion": "2"})", std::nullopt},
        {R"({"SchemaVersion": 2.5})", std::nullopt},
        {R"({"SchemaVersion": 4294967296})", std::nullopt},
        {R"({"SchemaVersion": null})", std::nullopt},
        {R"({"SchemaVersion": {"Major": 2}})", std::nullopt},
        {R"({"schemaVersion": 2})", std::nullopt},
        {R"({"Workspace": {"SchemaVersion": 2}})", std::nullopt},
        {R"([{"SchemaVersion": 2}])", std::nullopt},
        {"null", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TryReadSchemaVersion(c.Content), c.Version) << c.Content;

    // The version stands after 70 nested arrays, so the scan has to get through them to reach it.
    const std::string deep = "{\"a\": " + std::string(70, '[') + std::string(70, ']') + ", \"SchemaVersion\": 2}";
    // Text that is broken before the version is found must throw rather than count as having no
    // version. This is the counterpart of the case above, where the break comes after the version
    // and goes unnoticed.
    for (const std::string& bad : {std::string(), std::string("  \n"), std::string(R"({"a": 1,, "SchemaVersion": 2})"),
                                  std::string(R"({"a": 1 /* c */, "SchemaVersion": 2})"), deep})
        EXPECT_ANY_THROW(TryReadSchemaVersion(bad)) << bad;
}

TEST_F(WorkspaceRepositoryTest, ANewerSchemaVersionIsRefusedWithoutReadingFurther) {
    // The Studies array is left broken on purpose. Reading on past the version would give a parse
    // error in place of the message expected below.
    const auto path = WriteFile("future.ulzo", R"({"SchemaVersion": 4, "Studies": [})");
    try {
        repository_.OpenWorkspace(path);
        FAIL() << "no error";
    } catch (const Ulzo::Core::InvalidDataException& error) {
        EXPECT_EQ(error.what(), "The workspace file \"" + path +
                                    "\" could not be opened. This workspace file uses schema version 4, but this "
                                    "version of Ulzo supports up to version 3. Please update Ulzo to open this file.");
    }
    EXPECT_EQ(repository_.ActiveFilePath(), "");
}

TEST_F(WorkspaceRepositoryTest, OlderVersionNumbersAreReadInTheCurrentLayoutAndOthersAsLegacy) {
    // Zero and negative numbers are versions too: being an integer at the top level is what leads
    // to the current layout, not the size of the number.
    for (const char* version : {"1", "0", "-5"}) {
        const auto workspace =
            repository_.OpenWorkspace(WriteFile("v.ulzo", std::string(R"({"SchemaVersion": )") + version +
                                                              R"(, "Workspace": {"Name": "Old"}})"));
        EXPECT_EQ(workspace->Workspace->Name, "Old") << version;
    }
    // As text the version is no version: the legacy reader wants its own members.
    try {
        // The refusal for missing StudyViewModels proves which reader was chosen, since that
        // member belongs to the older layout.
        repository_.OpenWorkspace(WriteFile("t.ulzo", R"({"SchemaVersion": "2", "Workspace": {}})"));
        FAIL() << "no error";
    } catch (const Ulzo::Core::InvalidDataException& error) {
        // The message begins with the path of the temporary file, so only its end is compared.
        EXPECT_TRUE(std::string(error.what()).ends_with(
            " could not be opened. The file is not an Ulzo workspace: it holds no StudyViewModels."))
            << error.what();
    }
}

TEST_F(WorkspaceRepositoryTest, SavingNamesTheWorkspaceAfterTheFileAndOpeningGivesItBack) {
    auto workspace = repository_.NewWorkspace();
    EXPECT_EQ(workspace->Workspace->Name, "New workspace");
    auto study = std::make_shared<FakeStudyViewModel>(MakeGeocentricStudy());
    study->SetDataGridLayout(LayoutOf({"DateTime", "RecordMetrics[0]"}));
    workspace->Studies.push_back(study);
    // This study is given no columns, to set it against the first one in the checks on
    // StudyLayouts.
    workspace->Studies.push_back(std::make_shared<FakeStudyViewModel>(MakeGeocentricStudy("No layout")));

    // Two dots in the name show that only the last extension is dropped: "Mars.draft.ulzo" gives
    // "Mars.draft".
    const auto path = FileAt("Mars.draft.ulzo");
    repository_.SaveWorkspaceAs(path, *workspace);
    EXPECT_EQ(workspace->Workspace->Name, "Mars.draft");
    EXPECT_EQ(repository_.ActiveFilePath(), path);
    const auto written = UlzoJsonSerializerContext::Parse(TempFolder::Read(path));
    EXPECT_EQ(written["Workspace"]["Name"], "Mars.draft");
    ASSERT_EQ(written["StudyLayouts"].size(), 1u);  // a study without columns has no entry
    // Layouts are stored apart from the studies and keyed by study id, which is how an open finds
    // the layout of a study again.
    EXPECT_TRUE(written["StudyLayouts"].contains(study->Study->Id()));

    FakeWorkspaceRepository other;
    const auto opened = other.OpenWorkspace(path);
    EXPECT_EQ(other.ActiveFilePath(), path);
    EXPECT_EQ(opened->Workspace->Name, "Mars.draft");
    ASSERT_EQ(opened->Studies.size(), 2u);
    EXPECT_EQ(opened->Studies[0]->Study->Id(), study->Study->Id());
    EXPECT_EQ(opened->Studies[0]->DataGridLayout()->ColumnLayouts().Count(), 2u);
    // The study without an entry comes back with an empty layout, not a null one, so callers can
    // read its columns directly.
    EXPECT_EQ(opened->Studies[1]->DataGridLayout()->ColumnLayouts().Count(), 0u);
    EXPECT_EQ(opened->DefaultSettings->Location->Name, "New York, NY");
}

// A study that keeps every setting earlier versions know is saved as they
// wrote it, schema 2, so they still open it; one with a later setting raises
// the schema, which they refuse in words instead of dropping the setting.
TEST_F(WorkspaceRepositoryTest, OnlyASettingEarlierVersionsLackRaisesTheSchemaAndItReadsBack) {
    using Ulzo::EphemerisEngine::Ayanamsa;
    // Written is the exact JSON expected, or null when the member must be absent. Mode 1 writes
    // the mode alone, while the user-defined mode also writes its reference day and value.
    const struct {
        Ayanamsa Chosen;
        int Schema;
        const char* Written;
    } cases[]{
        {Ayanamsa{}, 2, nullptr},
        {Ayanamsa{1}, 3, R"({"Mode":1})"},
        {Ayanamsa{Ayanamsa::UserDefinedMode, 2451545.0, 23.5},
         3,
         R"({"Mode":255,"ReferenceJulianDay":2451545,"ReferenceValue":23.5})"},
    };
    for (const auto& c : cases) {
        auto workspace = repository_.NewWorkspace();
        auto model = MakeGeocentricStudy();
        // Set in the first case too, where the file stays at schema 2, so the sidereal zodiac by
        // itself does not raise the version.
        model->ZodiacSystem = Ulzo::EphemerisEngine::ZodiacSystem::Sidereal;
        model->Ayanamsa = c.Chosen;
        workspace->Studies.push_back(std::make_shared<FakeStudyViewModel>(model));
        const auto path = FileAt("sidereal.ulzo");
        repository_.SaveWorkspaceAs(path, *workspace);

        const auto written = UlzoJsonSerializerContext::Parse(TempFolder::Read(path));
        EXPECT_EQ(written["SchemaVersion"], c.Schema) << c.Chosen.Mode;
        const auto& study = written["Studies"][0];
        // Comparing the dumped text also catches an extra member or a change in member order,
        // which checking single values would miss.
        if (c.Written)
            EXPECT_EQ(study["Ayanamsa"].dump(), c.Written);
        else
            EXPECT_FALSE(study.contains("Ayanamsa")) << "the default is not written";

        FakeWorkspaceRepository other;
        const auto opened = other.OpenWorkspace(path);
        auto& read = dynamic_cast<Ulzo::Records::EphemeridesStudy&>(*opened->Studies[0]->Study);
        EXPECT_EQ(read.Ayanamsa, c.Chosen) << c.Chosen.Mode;
    }

    using namespace Ulzo::EphemerisEngine;
    // The format differs from the default, so it has to be written. Its three enumerators each
    // appear as the number 1 in the JSON below.
    const CellFormat format{7, AngleForm::DegreesMinutesSeconds, RightAscensionForm::HoursMinutesSeconds,
                            DistanceUnit::Kilometres};
    auto workspace = repository_.NewWorkspace();
    auto model = MakeGeocentricStudy();
    model->CellFormat = format;
    model->KeepClockTime = true;
    // The time scale is stored as a number as well: Tt must be written as 3.
    model->TimeScale = TimeScale::Tt;
    workspace->Studies.push_back(std::make_shared<FakeStudyViewModel>(model));
    const auto path = FileAt("formatted.ulzo");
    repository_.SaveWorkspaceAs(path, *workspace);
    const auto written = UlzoJsonSerializerContext::Parse(TempFolder::Read(path));
    EXPECT_EQ(written["SchemaVersion"], 3);
    EXPECT_EQ(written["Studies"][0]["CellFormat"].dump(), R"({"Decimals":7,"Angles":1,"RightAscension":1,"Distance":1})");
    FakeWorkspaceRepository other;
    const auto opened = other.OpenWorkspace(path);
    // The three later settings share one file, so each is checked twice, once as written and once
    // as read back.
    EXPECT_EQ(written["Studies"][0]["KeepClockTime"], true);
    const auto& read = dynamic_cast<Ulzo::Records::EphemeridesStudy&>(*opened->Studies[0]->Study);
    EXPECT_EQ(read.CellFormat, format);
    EXPECT_TRUE(read.KeepClockTime);
    EXPECT_EQ(written["Studies"][0]["TimeScale"], 3);
    EXPECT_EQ(read.TimeScale, TimeScale::Tt);
}

TEST_F(WorkspaceRepositoryTest, AStudysTimeColumnsRaiseTheSchemaAndReadBackWithTheirCells) {
    auto workspace = repository_.NewWorkspace();
    auto model = MakeGeocentricStudy();
    model->TimeColumns = {true, false, true};
    // The record needs a cell for each of the two time columns switched on, plus five per body; a
    // study of two bodies would take 2 + 5 * 2 = 12. The count has to agree with the columns for
    // the record to survive the open.
    model->Records = {Ulzo::Records::Record(Ulzo::EphemerisEngine::DateTimeUTC(2000, 1, 1, 5, 0, 0.0),
                                            "America/New_York", Ulzo::Records::RecordType::GeocentricEphemeris,
                                            std::vector<std::string>(2 + 5 * model->Bodies.size(), "1.0"))};
    workspace->Studies.push_back(std::make_shared<FakeStudyViewModel>(model));
    const auto path = FileAt("columns.ulzo");
    repository_.SaveWorkspaceAs(path, *workspace);

    const auto written = UlzoJsonSerializerContext::Parse(TempFolder::Read(path));
    EXPECT_EQ(written["SchemaVersion"], 3);
    EXPECT_EQ(written["Studies"][0]["TimeColumns"].dump(), R"({"DeltaT":true,"JulianDay":false,"Utc":true})");
    FakeWorkspaceRepository other;
    const auto opened = other.OpenWorkspace(path);
    const auto& read = dynamic_cast<Ulzo::Records::EphemeridesStudy&>(*opened->Studies[0]->Study);
    EXPECT_EQ(read.TimeColumns, model->TimeColumns);
    // An assertion rather than an expectation, because the next line takes the first record and an
    // empty list would make that undefined.
    ASSERT_EQ(read.Records.size(), 1u) << "the stored cells still match the columns";
    EXPECT_EQ(read.Records[0].RecordMetrics().size(), 2 + 5 * model->Bodies.size());
}

// The defaults a new study takes hold the later settings too: the workspace
// file rises to schema 3 for them alone, and a workspace of today reads with
// none of them.
TEST_F(WorkspaceRepositoryTest, DefaultSettingsWithALaterSettingRaiseTheSchemaAndReadBack) {
    using namespace Ulzo::EphemerisEngine;
    auto workspace = repository_.NewWorkspace();
    const auto plainPath = FileAt("plain.ulzo");
    repository_.SaveWorkspaceAs(plainPath, *workspace);
    const auto plain = UlzoJsonSerializerContext::Parse(TempFolder::Read(plainPath));
    EXPECT_EQ(plain["SchemaVersion"], 2);
    // Pins the number of members, so a later setting written at its default value would show up
    // here even though the schema stays at 2.
    EXPECT_EQ(plain["DefaultSettings"].size(), 9u) << "no member is added for settings left as they were";
    EXPECT_TRUE(repository_.OpenWorkspace(plainPath)->DefaultSettings->BeyondSchema2.IsDefault());

    Ulzo::Records::SettingsBeyondSchema2 later;
    later.TimeScale = TimeScale::Ut1;
    later.KeepClockTime = true;
    later.Ayanamsa = Ayanamsa{Ayanamsa::UserDefinedMode, 2451545.0, 23.5};
    // Gives the decimals and the angle form and leaves the rest at their defaults, so a partly
    // changed format has to survive too.
    later.CellFormat = {3, AngleForm::SignDegreesMinutesSeconds};
    later.TimeColumns = {false, true, false};
    workspace->DefaultSettings->BeyondSchema2 = later;
    const auto path = FileAt("defaults.ulzo");
    repository_.SaveWorkspaceAs(path, *workspace);
    const auto written = UlzoJsonSerializerContext::Parse(TempFolder::Read(path));
    EXPECT_EQ(written["SchemaVersion"], 3);
    FakeWorkspaceRepository other;
    // One comparison of the whole group covers the five settings, including the parts left at
    // their defaults.
    EXPECT_EQ(other.OpenWorkspace(path)->DefaultSettings->BeyondSchema2, later);
}

TEST_F(WorkspaceRepositoryTest, StoredDefaultsAreHeldToAStudysRules) {
    // Three values have the right type but are out of range or unknown, and the fourth is a number
    // where a boolean belongs.
    const struct {
        const char* Defaults;
        const char* Named;  // what the refusal names
    } cases[]{
        {R"({"TimeScale": 9})", "The default settings have TimeScale 9"},
        {R"({"Ayanamsa": {"Mode": 9999}})", "The default settings have"},
        {R"({"CellFormat": {"Decimals": 11}})", "The default settings have"},
        {R"({"TimeColumns": {"Utc": 1}})", "\"Utc\""},
    };
    for (const auto& c : cases) {
        // Schema 3 is the newest version accepted, so the open gets past the version check and
        // reaches the defaults.
        const auto path =
            WriteFile("bad.ulzo", std::string(R"({"SchemaVersion": 3, "DefaultSettings": )") + c.Defaults + "}");
        try {
            repository_.OpenWorkspace(path);
            // Records the failure and carries on, so the remaining cases still run.
            ADD_FAILURE() << c.Defaults << " was taken";
        } catch (const std::exception& error) {
            // Only part of the message is looked for; the rest of the wording is left free.
            EXPECT_NE(std::string(error.what()).find(c.Named), std::string::npos) << error.what();
        }
    }
}

// A study's chart reference lines are written only when it has some, which
// then raises the file to schema 3; they read back as they were.
TEST_F(WorkspaceRepositoryTest, ChartReferenceLinesRaiseTheSchemaAndReadBack) {
    // The empty list must leave the file at schema 2 without the member. The other list is
    // unsorted on purpose: 15.5, 0, 359.999 has to keep its order, and the zero is written as
    // plain 0.
    for (const std::vector<double>& lines : {std::vector<double>{}, std::vector<double>{15.5, 0, 359.999}}) {
        auto workspace = repository_.NewWorkspace();
        auto model = MakeGeocentricStudy();
        model->ChartReferenceLines = lines;
        workspace->Studies.push_back(std::make_shared<FakeStudyViewModel>(model));
        const auto path = FileAt("lines.ulzo");
        repository_.SaveWorkspaceAs(path, *workspace);
        const auto written = UlzoJsonSerializerContext::Parse(TempFolder::Read(path));
        EXPECT_EQ(written["SchemaVersion"], lines.empty() ? 2 : 3);
        EXPECT_EQ(written["Studies"][0].contains("ChartReferenceLines"), !lines.empty());
        if (!lines.empty()) {
            EXPECT_EQ(written["Studies"][0]["ChartReferenceLines"].dump(), "[15.5,0,359.999]");
        }
        FakeWorkspaceRepository other;
        const auto opened = other.OpenWorkspace(path);
        EXPECT_EQ(dynamic_cast<Ulzo::Records::EphemeridesStudy&>(*opened->Studies[0]->Study).ChartReferenceLines, lines);
    }
}

// A save is prepared on the UI thread and written on a worker: what it
// writes is the workspace as it stood when prepared, whatever changes
// meanwhile, and taking it copies no record.
TEST_F(WorkspaceRepositoryTest, ASaveWritesTheWorkspaceAsPreparedAndSharesTheRecords) {
    auto workspace = repository_.NewWorkspace();
    auto study = std::make_shared<FakeStudyViewModel>(MakeGeocentricStudy());
    study->SetDataGridLayout(LayoutOf({"DateTime", "RecordMetrics[0]"}));
    workspace->Studies.push_back(study);
    // The two files have the same name in different folders because a save names the workspace
    // after its file. With different file names the bytes would differ in the name alone.
    std::filesystem::create_directories(folder_.Path() / "before");
    std::filesystem::create_directories(folder_.Path() / "during");
    const auto reference = FileAt("before/work.ulzo");
    const auto path = FileAt("during/work.ulzo");
    repository_.SaveWorkspaceAs(reference, *workspace);

    // The count of record blocks made so far. If it is unchanged after PrepareSave, no record was
    // copied, which matters for studies with many records.
    const std::size_t blocksMade = Ulzo::Records::Record::MadeBlockCount();
    const auto save = repository_.PrepareSave(path, *workspace);
    EXPECT_EQ(Ulzo::Records::Record::MadeBlockCount(), blocksMade);

    // From here on the live workspace is changed in the study, the records, the column layout and
    // the default settings. A prepared save that still pointed at any of these would write the
    // change.
    auto& model = dynamic_cast<Ulzo::Records::EphemeridesStudy&>(*study->Study);
    model.SetName("Renamed");
    model.Interval = 1;
    model.Bodies.clear();
    // Dropping the live records must not free the ones the prepared save shares.
    model.Records.clear();
    study->DataGridLayout()->ColumnLayouts().Clear();
    workspace->DefaultSettings->Location->Name = "Elsewhere";
    workspace->DefaultSettings->Interval = 99;
    // Called on the test's own thread, so the changes above are certain to come before the write.
    save.Write();
    EXPECT_EQ(TempFolder::Read(path), TempFolder::Read(reference));
}

TEST_F(WorkspaceRepositoryTest, StudiesSharingAnIdGetNewIdsAndTheirOwnCopyOfTheLayout) {
    // The three studies share one id and one layout entry. The second entry belongs to an id that
    // no study has, to see whether it survives a save.
    const auto path = WriteFile(
        "dupes.ulzo", std::string(R"({"SchemaVersion": 2, "Studies": [)") + StudyJson("A", SharedId) + "," +
                          StudyJson("B", SharedId) + "," + StudyJson("C", SharedId) +
                          R"(], "StudyLayouts": {")" + SharedId +
                          R"(": {"ColumnLayouts": [{"Identifier": "DateTime", "DisplayIndex": 0, "IsVisible": true}]},
                          "11111111-2222-4333-8444-555555555555": {"ColumnLayouts": [{"Identifier": "DateTime"}]}}})");
    const auto workspace = repository_.OpenWorkspace(path);
    ASSERT_EQ(workspace->Studies.size(), 3u);
    const auto& a = *workspace->Studies[0];
    const auto& b = *workspace->Studies[1];
    const auto& c = *workspace->Studies[2];
    // The first study in file order keeps the shared id; the later ones are renumbered.
    EXPECT_EQ(a.Study->Id(), SharedId);
    EXPECT_NE(b.Study->Id(), SharedId);
    EXPECT_NE(c.Study->Id(), SharedId);
    EXPECT_NE(b.Study->Id(), c.Study->Id());
    // These compare pointers: the studies must hold separate layout objects, or moving a column in
    // one would move it in the others.
    EXPECT_NE(a.DataGridLayout(), b.DataGridLayout());
    EXPECT_NE(b.DataGridLayout(), c.DataGridLayout());
    // The copy must carry the columns along and not be just a new empty layout.
    EXPECT_EQ(*b.DataGridLayout()->ColumnLayouts()[0]->Identifier(), "DateTime");

    repository_.SaveWorkspace(path, *workspace);
    const auto saved = UlzoJsonSerializerContext::Parse(TempFolder::Read(path));
    std::vector<std::string> layoutIds;
    // The ids are compared by position below, so this relies on the parsed JSON giving members in
    // file order and not sorted by key.
    for (const auto& [id, layout] : saved["StudyLayouts"].items()) layoutIds.push_back(id);
    // One entry per study, in study order; the orphaned entry is gone.
    EXPECT_EQ(layoutIds, (std::vector<std::string>{a.Study->Id(), b.Study->Id(), c.Study->Id()}));
}

TEST_F(WorkspaceRepositoryTest, MissingDefaultSettingsOrLocationAreRepairedFromTheApplicationDefaults) {
    // A value set here and absent from the files, so finding 42 later proves where the settings
    // came from.
    repository_.ApplicationDefaults->Interval = 42;
    auto workspace = repository_.OpenWorkspace(WriteFile("a.ulzo", R"({"SchemaVersion": 2})"));
    EXPECT_EQ(workspace->DefaultSettings->Interval, 42);
    // Equal values but a different object: editing the workspace's settings must not change the
    // application's.
    EXPECT_NE(workspace->DefaultSettings, repository_.ApplicationDefaults);

    // Here the block exists but lacks a location. The stored interval of 3 wins over 42, and only
    // the missing location is filled in, again as a copy.
    workspace = repository_.OpenWorkspace(WriteFile("b.ulzo", R"({"SchemaVersion": 2, "DefaultSettings": {"Interval": 3}})"));
    EXPECT_EQ(workspace->DefaultSettings->Interval, 3);
    EXPECT_EQ(workspace->DefaultSettings->Location->Name, "New York, NY");
    EXPECT_NE(workspace->DefaultSettings->Location, repository_.ApplicationDefaults->Location);
}

TEST_F(WorkspaceRepositoryTest, ANewWorkspaceCopiesTheDefaultsAndForgetsTheFile) {
    const auto path = FileAt("x.ulzo");
    // Saving sets the active path first, so the empty path below shows that NewWorkspace cleared
    // it.
    repository_.SaveWorkspaceAs(path, *repository_.NewWorkspace());
    const auto workspace = repository_.NewWorkspace();
    EXPECT_EQ(repository_.ActiveFilePath(), "");
    EXPECT_TRUE(workspace->Studies.empty());
    // The location is a nested shared object, so this change would reach the application defaults
    // if only the outer settings had been copied.
    workspace->DefaultSettings->Location->Name = "Changed";
    EXPECT_EQ(repository_.ApplicationDefaults->Location->Name, "New York, NY");
}

TEST_F(WorkspaceRepositoryTest, AFailedSaveKeepsTheFileTheActivePathAndTheName) {
    const auto first = FileAt("first.ulzo");
    auto workspace = repository_.NewWorkspace();
    repository_.SaveWorkspaceAs(first, *workspace);
    const std::string before = TempFolder::Read(first);

    auto study = MakeGeocentricStudy();
    // JSON has no way to write NaN, so the save fails while producing the text. It stands in the
    // study added after the first, successful save.
    study->Location->Latitude = std::nan("");
    workspace->Studies.push_back(std::make_shared<FakeStudyViewModel>(study));
    EXPECT_ANY_THROW(repository_.SaveWorkspace(first, *workspace));
    // A failed save over an existing file must leave the old bytes whole, neither emptied nor half
    // written.
    EXPECT_EQ(TempFolder::Read(first), before);

    EXPECT_ANY_THROW(repository_.SaveWorkspaceAs(FileAt("second.ulzo"), *workspace));
    // A failed save to a new path leaves no file there.
    EXPECT_FALSE(std::filesystem::exists(FileAt("second.ulzo")));
    // Path and name change together with a successful save; had either been set too early, it
    // would now speak of "second".
    EXPECT_EQ(repository_.ActiveFilePath(), first);
    EXPECT_EQ(workspace->Workspace->Name, "first");
}

TEST_F(WorkspaceRepositoryTest, AFailedOpenKeepsTheActivePath) {
    const auto path = FileAt("kept.ulzo");
    repository_.SaveWorkspaceAs(path, *repository_.NewWorkspace());
    // Three failures at different stages: no text at all, valid JSON with an unknown study type,
    // and a root that is not an object.
    for (const char* content : {"", R"({"SchemaVersion": 2, "Studies": [{"$type": "Nope"}]})", "[]"}) {
        EXPECT_ANY_THROW(repository_.OpenWorkspace(WriteFile("bad.ulzo", content))) << content;
    }
    // The file does not exist, so this open fails before there is any content to read.
    EXPECT_ANY_THROW(repository_.OpenWorkspace(FileAt("missing.ulzo")));
    EXPECT_EQ(repository_.ActiveFilePath(), path);
}

}  // namespace
