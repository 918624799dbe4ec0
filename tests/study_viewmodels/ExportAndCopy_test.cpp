/*
 * Checks the export and copy commands of the study view model against doubles for the dialogs,
 * exporter, clipboard, error reporter and activity display. CompletedStudy puts records in the
 * study before building the view model, which is what makes the commands available. An export asks
 * for a path, takes the stored choices and passes the exporter either the grid form or the study
 * form. It finishes asynchronously, so tests wait for it before reading the logs, whereas a copy
 * is done when Execute returns.
 */
#include <gtest/gtest.h>

#include "StudyViewModelTestSupport.h"
#include "ephemeris/EphemerisLifetime.h"
#include "library/Localization.h"
#include "services/ExportSettingsService.h"

using namespace StudyTest;
using Ulzo::Records::CsvDialect;
using Ulzo::Records::ExportColumn;
using Ulzo::Services::ExportSettings;

namespace {

// The records go in first because the view model takes the study as completed from what it finds
// when built. RunPending then carries out the work posted to the dispatcher. The records stay in
// the harness's study, so a later h.Make() also sees a completed run.
std::unique_ptr<TestStudyViewModel> CompletedStudy(Harness& h) {
    for (int i = 0; i < 4; ++i) h.study->Records.push_back(ScriptedStudy::MakeRecord(i));
    auto vm = h.Make();
    h.dispatcher->RunPending();
    return vm;
}

void ExportAndWait(Harness& h, TestStudyViewModel& vm, const std::vector<ExportColumn>& columns) {
    vm.ExportToCsvCmd().Execute(columns);
    // A fatal assertion inside a helper leaves only the helper, so after a timeout the test is
    // marked as failed but the caller's next lines still run.
    ASSERT_TRUE(h.PumpUntil([&] { return !vm.ExportToCsvCmd().IsRunning(); }));
}

}  // namespace

TEST(ExportToCsv, CancelledDialogExportsNothingAndShowsNoStatus) {
    Harness h;
    auto vm = CompletedStudy(h);
    // A dialog that returns no path and one that returns an empty path both count as cancelled.
    for (const auto& path : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        h.studyDialogs->SavePath = path;
        ExportAndWait(h, *vm, {});
    }
    EXPECT_TRUE(h.exporter->Calls.empty());
    EXPECT_TRUE(h.activity->Calls.empty());
    const auto& request = h.studyDialogs->SaveRequests.at(0);
    EXPECT_EQ(request.Title, "Export Records");
    // The suggestion is the study's name without an extension, which the request carries
    // separately.
    EXPECT_EQ(request.Suggested, "Study");
    EXPECT_EQ(request.Extension, ".csv");
    EXPECT_EQ(request.TypeName, "CSV Files");
    EXPECT_EQ(request.Patterns, std::vector<std::string>{"*.csv"});
    EXPECT_EQ(request.MimeTypes, std::vector<std::string>{"text/csv"});
    EXPECT_EQ(request.AppleTypes, std::vector<std::string>{"public.comma-separated-values-text"});
}

TEST(ExportToCsv, GridColumnsChooseTheGridFormOtherwiseTheStudyForm) {
    Harness h;
    auto vm = CompletedStudy(h);
    h.studyDialogs->SavePath = "/tmp/out.csv";
    const std::vector<ExportColumn> columns{{"RecordMetrics[0]", "Sun Sign", 1}, {"DateTime", "Date Time", 0}};
    ExportAndWait(h, *vm, columns);
    ExportAndWait(h, *vm, std::vector<ExportColumn>{});
    ExportAndWait(h, *vm, {});
    ASSERT_EQ(h.exporter->Calls.size(), 3u);
    EXPECT_EQ(h.exporter->Calls[0].Form, "grid");
    ASSERT_EQ(h.exporter->Calls[0].Columns.size(), 2u);
    // The column listed first stays first although its last field is 1 and the other's is 0: the
    // view model passes columns on in the order given.
    EXPECT_EQ(h.exporter->Calls[0].Columns[0].Id, "RecordMetrics[0]");
    EXPECT_EQ(h.exporter->Calls[0].RecordCount, 4u);
    EXPECT_EQ(h.exporter->Calls[1].Form, "study");
    EXPECT_EQ(h.exporter->Calls[2].Form, "study");
    // Every export logs its start and its end; these two entries belong to the first of the three.
    EXPECT_EQ(h.activity->Calls.at(0), "Underway:Exporting Records");
    EXPECT_EQ(h.activity->Calls.at(1), "Idle:Export Complete");
}

TEST(ExportToCsv, FailureIsReportedOnceAndEndsAsExportFailed) {
    Harness h;
    auto vm = CompletedStudy(h);
    h.studyDialogs->SavePath = "/tmp/out.csv";
    h.exporter->Fail = true;
    ExportAndWait(h, *vm, {});
    ASSERT_EQ(h.reporter->Reports.size(), 1u);
    EXPECT_EQ(h.reporter->Reports[0].Operation, "exporting the records");
    // The activity must still return to idle after an error, with a text that does not claim
    // success.
    EXPECT_EQ(h.activity->Calls.back(), "Idle:Export Failed");
}

TEST(ExportToCsv, UnavailableUntilARunCompleted) {
    Harness h;
    auto vm = h.Make();
    EXPECT_FALSE(vm->ExportToCsvCmd().CanExecute({}));
}

TEST(ExportToCsv, ExportAndCopyAreUnavailableWhileTheStudyRuns) {
    Harness h;
    auto vm = CompletedStudy(h);
    // Taken before the run starts, so the copy commands are asked with a real record and only the
    // run can make them refuse.
    const Record record = vm->Records()[0];
    // Holds the scripted run open until it is cancelled, so the checks below see a study that is
    // still running.
    h.study->WaitForCancellation = true;
    vm->GenerateCmd().Execute();
    EXPECT_FALSE(vm->ExportToCsvCmd().CanExecute({}));
    EXPECT_FALSE(vm->CopyRecordDateCmd().CanExecute(record));
    EXPECT_FALSE(vm->CopyRecordDateTimeCmd().CanExecute(record));
    // The held run ends only by cancellation, and waiting for it keeps the harness from being
    // destroyed while the run still uses it.
    vm->CancelGenerationCmd().Execute();
    ASSERT_TRUE(h.PumpUntil([&] { return !vm->GenerateCmd().IsRunning(); }));
}

TEST(CopyRecordDate, PutsTheLocalDateOrDateTimeOnTheClipboard) {
    Harness h;
    auto vm = CompletedStudy(h);
    const Record record = vm->Records()[0];
    vm->CopyRecordDateCmd().Execute(record);
    vm->CopyRecordDateTimeCmd().Execute(vm->Records()[1]);

    const auto& dateFormat = Ulzo::Library::Localization::ShortDateFormat();
    // The expected text follows the short date format in force, so the test passes under differing
    // regional settings. Record 0 falls on 3 January 2020, which reads 01/03/2020 in the last
    // form.
    const std::string expectedDate = dateFormat == "yyyy/MM/dd" ? "2020/01/03"
                                     : dateFormat == "dd/MM/yyyy" ? "03/01/2020"
                                                                  : "01/03/2020";
    ASSERT_EQ(h.clipboard->Texts.size(), 2u);
    EXPECT_EQ(h.clipboard->Texts[0], expectedDate);
    // Record 1 falls on the same day as record 0, so the date part can be reused.
    EXPECT_EQ(h.clipboard->Texts[1], expectedDate + " 13:01:05");
    EXPECT_EQ(h.activity->Calls, (std::vector<std::string>{"Transient:Copied", "Transient:Copied"}));

    // A wall-clock time the zone repeats is copied with its offset, as the grid shows it.
    const auto& utc = record.DateTimeUtc();
    const auto utcClock = Ulzo::EphemerisEngine::MakeLocalDateTime(utc.Year(), utc.Month(), utc.Day(), utc.Hour(),
                                                                   utc.Minute(), utc.Seconds());
    // The local clock is set five hours behind UTC, and the final true marks the time as repeated.
    // Local minus UTC gives the offset: minus five hours becomes -05:00.
    const Record repeated(utc, utcClock - std::chrono::hours(5), record.Type(), record.RecordTypeName(),
                          record.RecordMetrics().ToVector(), true);
    vm->CopyRecordDateTimeCmd().Execute(repeated);
    vm->CopyRecordDateCmd().Execute(repeated);
    ASSERT_EQ(h.clipboard->Texts.size(), 4u);
    EXPECT_TRUE(h.clipboard->Texts[2].ends_with(" -05:00")) << h.clipboard->Texts[2];
    EXPECT_EQ(h.clipboard->Texts[3].find(':'), std::string::npos) << "a date alone has no offset";
}

TEST(CopyRecordDate, NeedsACompletedRunAndARecord) {
    Harness h;
    auto vm = h.Make();
    const Record record = ScriptedStudy::MakeRecord(0);
    EXPECT_FALSE(vm->CopyRecordDateCmd().CanExecute(record));
    auto complete = CompletedStudy(h);
    // The record was made by the test and not taken from this view model, yet it is accepted: the
    // command needs a completed run and some record, not one of its own.
    EXPECT_TRUE(complete->CopyRecordDateCmd().CanExecute(record));
    EXPECT_FALSE(complete->CopyRecordDateCmd().CanExecute(std::nullopt));
    EXPECT_FALSE(complete->CopyRecordDateTimeCmd().CanExecute(std::nullopt));
}

TEST(CopyRecordDate, ClipboardFailureShowsTheErrorAndNoStatus) {
    Harness h;
    auto vm = CompletedStudy(h);
    h.clipboard->Fail = true;
    vm->CopyRecordDateTimeCmd().Execute(vm->Records()[0]);
    // One failure goes two ways: a log entry that names the operation, and a dialog that shows the
    // user the error's own text. The Copied status must not appear as well.
    ASSERT_EQ(h.reporter->Reports.size(), 1u);
    EXPECT_EQ(h.reporter->Reports[0].Kind, "Log");
    EXPECT_EQ(h.reporter->Reports[0].Operation, "copying the record date and time to the clipboard");
    EXPECT_TRUE(h.reporter->Reports[0].HasError);
    ASSERT_EQ(h.dialogs->Dialogs.size(), 1u);
    EXPECT_EQ(h.dialogs->Dialogs[0].Title, "Error");
    EXPECT_EQ(h.dialogs->Dialogs[0].Message, "Failed to copy date and time to clipboard: clipboard busy");
    EXPECT_TRUE(h.activity->Calls.empty());
}

// The header describes the study's run (here the ScriptedStudy of 2020 at
// latitude 10, longitude 20), and with decimal commas its numbers take them
// too; without a choice, or with none stored, the export is the plain one.
TEST(ExportToCsv, TheStoredChoicesShapeEveryExportFromTheNextOn) {
    Ulzo::EphemerisEngine::EphemerisLifetime::Initialize();
    Harness h;
    auto plain = CompletedStudy(h);
    h.studyDialogs->SavePath = "/tmp/out.csv";
    ExportAndWait(h, *plain, {});
    auto settings = std::make_shared<StoredExportSettings>();
    // Set between the two view models, so the first covers having no settings service and the
    // second a service with nothing stored yet.
    h.services->SetExportSettings(settings);
    auto vm = h.Make();
    h.dispatcher->RunPending();
    ExportAndWait(h, *vm, {});
    // The first flag asks for the header, the second for semicolons with decimal commas. The
    // values change under one living view model, so each export has to read them afresh.
    settings->Value = {false, true};
    ExportAndWait(h, *vm, {});
    settings->Value = {true, false};
    ExportAndWait(h, *vm, {{"DateTime", "Date Time", 0}});
    settings->Value = {true, true};
    ExportAndWait(h, *vm, {});

    const auto& calls = h.exporter->Calls;
    ASSERT_EQ(calls.size(), 5u);
    // One row per export in call order: whether a header is expected, then the dialect. The first
    // two rows match because a missing service and an empty store both give the plain export.
    const std::pair<bool, CsvDialect> expected[] = {{false, CsvDialect::Comma},
                                                    {false, CsvDialect::Comma},
                                                    {false, CsvDialect::SemicolonDecimalComma},
                                                    {true, CsvDialect::Comma},
                                                    {true, CsvDialect::SemicolonDecimalComma}};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].Dialect, expected[i].second) << i;
        EXPECT_EQ(!calls[i].Preamble.empty(), expected[i].first) << i;
    }
    // This export was given grid columns and still has a preamble, so the header is not tied to
    // the study form.
    EXPECT_EQ(calls[3].Form, "grid");
    for (const std::string& header : {calls[3].Preamble, calls[4].Preamble}) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test. What follows the name is left open.
        EXPECT_EQ(header.rfind("# Exported by: Ulzo ", 0), 0u) << header;
        EXPECT_NE(header.find("# Study: Study\r\n"), std::string::npos) << header;
        EXPECT_NE(header.find("# Latitude: 10\r\n# Longitude: 20\r\n"), std::string::npos) << header;
        EXPECT_NE(header.find("# Start: 2020-01-01T00:00:00\r\n"), std::string::npos) << header;
        EXPECT_NE(header.find("# End: 2020-02-01T00:00:00 (not included)\r\n"), std::string::npos) << header;
        // The closing line break keeps the column row that follows from joining the last header
        // line.
        EXPECT_EQ(header.substr(header.size() - 2), "\r\n");
    }
    // Only the whole part and the decimal mark are checked, so the test does not depend on further
    // digits of the computed value.
    EXPECT_NE(calls[3].Preamble.find("# Delta T: 69."), std::string::npos) << calls[3].Preamble;
    EXPECT_NE(calls[4].Preamble.find("# Delta T: 69,"), std::string::npos) << calls[4].Preamble;

    // A copy of the grid's rows carries the same fields, in its own form and
    // with the grid's decimal points.
    const std::string markdown = vm->CopiedRecordsPreamble(true);
    EXPECT_EQ(markdown.rfind("- **Exported by**: Ulzo ", 0), 0u) << markdown;
    // The stored choice still asks for decimal commas at this point, which makes the point in 69.
    // a real difference from the export.
    EXPECT_NE(markdown.find("- **Delta T**: 69."), std::string::npos) << markdown;
    // The blank line ends the Markdown list, so the rows pasted after it are not read as part of
    // its last item.
    EXPECT_EQ(markdown.substr(markdown.size() - 4), "\r\n\r\n");
    EXPECT_EQ(vm->CopiedRecordsPreamble(false).rfind("# Exported by: Ulzo ", 0), 0u);
    // With the header switched off the copy gets no preamble either, and the change takes effect
    // without building a new view model.
    settings->Value = {false, true};
    EXPECT_EQ(vm->CopiedRecordsPreamble(true), "");
}
