// `ulzo run` and `ulzo table` write what the window writes, byte for byte.
#include <gtest/gtest.h>

#include "ChartWorkspace.h"
#include "CommaLocale.h"
#include "TempFolder.h"
#include "UlzoProcess.h"
#include "core/Culture.h"
#include "records/CopiedRecordsText.h"
#include "records/ExportHeader.h"
#include "records/RecordColumnIds.h"
#include "workspace_models/UlzoJsonSerializerContext.h"
#include "workspace_models/WorkspaceFileReader.h"

namespace {

using UlzoProcess::Fixture;
using UlzoProcess::Path;

// The suite's tests share one compiled locale. Each starts ulzo as a child process, so a culture
// reaches it through the environment given to UlzoProcess::Run and the test process keeps its own.
class RunCommand : public ::testing::Test {
protected:
    // Made once for the whole suite. The tests only read it, so none can spoil it for the next.
    static void SetUpTestSuite() { commaLocale_ = new CommaLocale(); }
    static void TearDownTestSuite() {
        delete commaLocale_;
        commaLocale_ = nullptr;
    }
    void SetUp() override {
        // GTEST_SKIP in SetUp keeps the test body from running, so a machine that cannot make the
        // locale reports skipped tests and no failures.
        if (!commaLocale_->Available()) GTEST_SKIP() << "localedef could not compile a locale";
    }

    // The variables that put a child process into the comma culture. They go in as the `changes`
    // of UlzoProcess::Run, on top of the environment all the tests share.
    static std::map<QString, QString> Comma() { return commaLocale_->Environment(); }

    // The window's export of the fixture study, as its grid shows it: the
    // study's own columns, which the fixture's plain export holds too. The
    // grid's export ends every row, the last one included, with CR LF.
    static std::string WindowExport() { return TempFolder::Read(Fixture("study-form.csv")) + "\r\n"; }

    // GoogleTest builds a new fixture object for each test, so names such as out.csv can be used
    // again without one test seeing another's file.
    TempFolder scratch_;

private:
    static CommaLocale* commaLocale_;
};

CommaLocale* RunCommand::commaLocale_ = nullptr;

// One study by two routes: into a named file, then with no format option, which puts the CSV on
// the standard output. Both have to match the same bytes.
TEST_F(RunCommand, WritesTheWindowsExportOfTheFixtureWorkspaceToAFileAndToTheStandardOutput) {
    const auto file = scratch_.Path() / "out.csv";
    const auto toFile = UlzoProcess::Run({"run", Path(Fixture("workspace.ulzo")), "--csv", Path(file)}, Comma());
    ASSERT_EQ(toFile.Status, 0) << toFile.Err;
    // A run that succeeds says nothing on the standard error, so a stray warning fails here even
    // when the file is right.
    EXPECT_EQ(toFile.Err, "");
    EXPECT_EQ(TempFolder::Read(file), WindowExport());

    // The study's name holds quotation marks. QProcess passes each list entry as one argument with
    // no shell between, so they need no further escaping.
    const auto toOutput =
        UlzoProcess::Run({"run", Path(Fixture("workspace.ulzo")), "--study", "Spring \"51\" run"}, Comma());
    ASSERT_EQ(toOutput.Status, 0) << toOutput.Err;
    EXPECT_EQ(toOutput.Out, WindowExport());
}

// The window's export with Semicolons and Decimal Commas: the fixture's
// numbers already have a comma, so it is the plain export with semicolons;
// a culture with a decimal point comes to the same bytes.
TEST_F(RunCommand, DecimalCommaWritesTheSemicolonFormInAnyCulture) {
    std::string expected = WindowExport();
    // Only a comma between two quotes is a separator; one inside a field, as in "1,5", has to
    // stay. So "a","b" becomes "a";"b". Stepping on by three passes the match just changed and
    // still finds the next one after an empty field.
    for (std::size_t at = 0; (at = expected.find("\",\"", at)) != std::string::npos; at += 3) expected[at + 1] = ';';
    ASSERT_EQ(expected.find("\",\""), std::string::npos);
    // Both runs take the same arguments, so only the culture in the environment differs between
    // them.
    const QStringList arguments{"run", Path(Fixture("workspace.ulzo")), "--decimal-comma"};
    const auto comma = UlzoProcess::Run(arguments, Comma());
    ASSERT_EQ(comma.Status, 0) << comma.Err;
    EXPECT_EQ(comma.Out, expected);
    const auto point = UlzoProcess::Run(arguments, {{QStringLiteral("LC_ALL"), QStringLiteral("C")}});
    ASSERT_EQ(point.Status, 0) << point.Err;
    EXPECT_EQ(point.Out, expected);
}

// No workspace is read here: the options alone must describe the fixture's study closely enough to
// give the same bytes. The body names differ in case, the start has a time while the end is a bare
// date, and the range crosses 10 March 2024, when New York's clocks go forward. A dash as the CSV
// file means the standard output.
TEST_F(RunCommand, TableOptionsMakeTheFixtureStudy) {
    const auto table = UlzoProcess::Run({"table",
                                         "--bodies",
                                         "Sun,Moon,mercury",
                                         "--latitude",
                                         "40.71278",
                                         "--longitude",
                                         "-74.00597",
                                         "--height",
                                         "33",
                                         "--time-zone",
                                         "America/New_York",
                                         "--start",
                                         "2024-03-09T03:00",
                                         "--end",
                                         "2024-04-03",
                                         "--interval",
                                         "12",
                                         "--unit",
                                         "hours",
                                         "--csv",
                                         "-"},
                                        Comma());
    ASSERT_EQ(table.Status, 0) << table.Err;
    EXPECT_EQ(table.Out, WindowExport());
}

TEST_F(RunCommand, SaveWritesTheRecordsIntoTheWorkspaceAsTheWindowsSaveDid) {
    // The fixture workspace without its records, under the name the window
    // gives a workspace saved to that file.
    const std::string saved = TempFolder::Read(Fixture("workspace.ulzo"));
    auto document = Ulzo::WorkspaceModels::UlzoJsonSerializerContext::ReadDocument(saved);
    ASSERT_TRUE(document);
    // The cast is to a reference, so a study of another type throws and fails the test instead of
    // being passed over with its records still in place.
    for (auto& study : document->Studies) dynamic_cast<Ulzo::Records::GeneratorStudy&>(*study).Records.clear();
    const auto file = scratch_.Path() / "Records as they were.ulzo";
    TempFolder::Write(file, Ulzo::WorkspaceModels::UlzoJsonSerializerContext::WriteDocument(*document));
    // Without this check the last comparison could pass for nothing: had clearing left the file as
    // it was, a run that saved no records would also match.
    ASSERT_NE(TempFolder::Read(file), saved);

    const auto run =
        UlzoProcess::Run({"run", Path(file), "--save", "--csv", Path(scratch_.Path() / "out.csv")}, Comma());
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(TempFolder::Read(file), saved);
}

// What the window keeps beside the records (the Events tab's found events,
// the chart's reference lines) is written back as it was read.
TEST_F(RunCommand, SaveKeepsWhatTheEventsAndChartTabsSaved) {
    const auto file = ChartWorkspace(scratch_, "Records as they were.ulzo");
    // The whole file is compared with itself from before the run, so a part lost, added or
    // reordered by reading and saving shows up.
    const std::string before = TempFolder::Read(file);
    const auto run =
        UlzoProcess::Run({"run", Path(file), "--save", "--csv", Path(scratch_.Path() / "out.csv")}, Comma());
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(TempFolder::Read(file), before);
}

// A study showing a time column besides its bodies' cells is written with it.
TEST_F(RunCommand, WritesTheTimeColumnsAStudyShows) {
    auto document =
        Ulzo::WorkspaceModels::UlzoJsonSerializerContext::ReadDocument(TempFolder::Read(Fixture("workspace.ulzo")));
    auto& study = dynamic_cast<Ulzo::Records::EphemeridesStudy&>(*document->Studies.at(0));
    study.TimeColumns.JulianDay = true;
    // The kept records go, so the rows written with the new column have to be made by the run.
    study.Records.clear();
    const auto file = scratch_.Path() / "julian.ulzo";
    TempFolder::Write(file, Ulzo::WorkspaceModels::UlzoJsonSerializerContext::WriteDocument(*document));
    const auto run = UlzoProcess::Run({"run", Path(file)}, Comma());
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::string header = run.Out.substr(0, run.Out.find("\r\n"));
    // Sixteen commas part seventeen columns, provided no title holds a comma itself.
    EXPECT_EQ(std::count(header.begin(), header.end(), ','), 16) << header;
    // Searching backwards from position 0 can match only there, which makes this a test of how the
    // header begins: the added column must not come before the plain export's first characters.
    EXPECT_EQ(header.rfind(TempFolder::Read(Fixture("study-form.csv")).substr(0, 12), 0), 0u) << header;
}

// The copies and the descriptive header in the test's own culture, against
// the window's texts made here from an in-process run of the same study.
TEST(RunCommandTexts, CopiesAndHeaderAreTheWindowsOwn) {
    TempFolder scratch;
    const auto markdown = scratch.Path() / "rows.md";
    const auto tab = scratch.Path() / "rows.txt";
    const auto csv = scratch.Path() / "rows.csv";
    // One run writes all three forms, each to its own file, so they describe the same records
    // under the same header.
    const auto run = UlzoProcess::Run({"run", Path(Fixture("workspace.ulzo")), "--header", "--markdown", Path(markdown),
                                       "--tab", Path(tab), "--csv", Path(csv)},
                                      {{QStringLiteral("LC_ALL"), QStringLiteral("C")}});
    ASSERT_EQ(run.Status, 0) << run.Err;

    // A copy, as the current culture is replaced on the next line and has to be put back at the
    // end.
    const Ulzo::Core::Culture before = *Ulzo::Core::Culture::Current();
    // The same culture the child gets through LC_ALL, so that numbers and dates made here are
    // formed as they are there.
    Ulzo::Core::Culture::SetCurrent(Ulzo::Core::Culture::FromLocale("C"));
    Ulzo::Services::FileChunkReader reader(Fixture("workspace.ulzo").string());
    const auto document = Ulzo::WorkspaceModels::WorkspaceFileReader::ReadDocument(reader);
    auto& study = dynamic_cast<Ulzo::Records::EphemeridesStudy&>(*document->Studies.at(0));
    study.GenerateRecords(nullptr, {});
    // The two lists run in parallel: the date and time first, then one entry for each metric, in
    // the study's order. An entry added to one needs its partner in the other, or titles slide off
    // their columns.
    std::vector<std::string> ids{"DateTime"};
    std::vector<std::string> headers{"Date Time"};
    for (size_t i = 0; i < study.RecordMetrics().size(); ++i) {
        ids.push_back(Ulzo::Records::RecordColumnIds::Compose(static_cast<int>(i)));
        headers.push_back(study.RecordMetrics()[i].Header);
    }
    const auto fields = Ulzo::Records::DescribeRun(study);
    using Form = Ulzo::Records::CopiedRecordsText::Form;
    // Reads the current culture when it is called, so the calls belong before the old culture is
    // restored.
    const auto copy = [&](Form form, std::string preamble) {
        Ulzo::Records::CopiedRecordsText text(form, ids, headers, *Ulzo::Core::Culture::Current());
        text.SetPreamble(std::move(preamble));
        return text.ToString(study.Records);
    };
    EXPECT_EQ(TempFolder::Read(markdown), copy(Form::Markdown, Ulzo::Records::MarkdownHeaderBlock(fields)));
    // The tab-delimited copy takes the same header lines as the CSV; only Markdown has a block of
    // its own.
    EXPECT_EQ(TempFolder::Read(tab), copy(Form::TabDelimited, Ulzo::Records::CsvHeaderLines(fields)));
    const std::string plainCsv =
        UlzoProcess::Run({"run", Path(Fixture("workspace.ulzo"))}, {{QStringLiteral("LC_ALL"), QStringLiteral("C")}})
            .Out;
    // The header is purely put in front: what follows it must equal the output of a run without
    // --header.
    EXPECT_EQ(TempFolder::Read(csv), Ulzo::Records::CsvHeaderLines(fields) + plainCsv);
    const std::string semicolonCsv =
        UlzoProcess::Run({"run", Path(Fixture("workspace.ulzo")), "--header", "--decimal-comma"},
                         {{QStringLiteral("LC_ALL"), QStringLiteral("C")}})
            .Out;
    const std::string semicolonHeader = Ulzo::Records::CsvHeaderLines(Ulzo::Records::WithDecimalCommas(fields));
    // Only the header is compared, cut to the expected length.
    EXPECT_EQ(semicolonCsv.substr(0, semicolonHeader.size()), semicolonHeader);
    Ulzo::Core::Culture::SetCurrent(before);
}

}  // namespace
