#include "study_viewmodels/StudyExportPart.h"

#include <algorithm>
#include <chrono>

#include "core/Culture.h"
#include "core/Exceptions.h"
#include "core/FreedHeap.h"
#include "failure_reporting/ExceptionMessage.h"
#include "failure_reporting/ReportOrLog.h"
#include "library/Localization.h"
#include "library/SlicedWork.h"
#include "records/ExportHeader.h"
#include "records/RecordRowFormatter.h"
#include "services/WhenReady.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"

namespace Ulzo::StudyViewModels {

namespace {

constexpr const char* RecordsNoun = "Records";
constexpr const char* RecordsNounLower = "records";

std::string FormatLocal(EphemerisEngine::LocalDateTime value, const std::string& pattern) {
    using namespace std::chrono;
    const auto day = floor<days>(value);
    const year_month_day date{day};
    const hh_mm_ss time{floor<seconds>(value - day)};
    return FormatDateTime(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                          static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(time.hours().count()),
                          static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()), pattern,
                          *Core::Culture::Current());
}

}  // namespace

StudyExportPart::StudyExportPart(EphemeridesStudyViewModel& study,
                                 std::shared_ptr<Ulzo::Records::IRecordsExporterService> exporter,
                                 std::shared_ptr<Ulzo::Services::IExportSettingsService> exportSettings)
    : study_(study), exporter_(std::move(exporter)), exportSettings_(std::move(exportSettings)) {}

// ---- export ------------------------------------------------------------------

void StudyExportPart::ExportToCsv(const ExportColumns& columns, Completion done) {
    Ulzo::Services::WhenReady(
        study_.Services().StudyDialogService()->ShowSaveFileDialogAsync(
            std::string("Export ") + RecordsNoun, study_.Name(), ".csv", "CSV Files", {"*.csv"},
            {"public.comma-separated-values-text"}, {"text/csv"}),
        &study_,
        [this, columns, done = std::move(done)](const std::optional<std::string>& path) {
            ExportToPickedFile(path, columns, done);
        },
        [this](std::exception_ptr error) { ReportExportFailure(error); });
}

void StudyExportPart::ExportToPickedFile(const std::optional<std::string>& path, const ExportColumns& columns,
                                         Completion done) {
    auto& services = study_.Services();
    if (!path || path->empty()) {
        done();
        return;
    }
    services.ActivityReportingService()->ActivityUnderway(std::string("Exporting ") + RecordsNoun);
    auto finish = [this, &services, done](std::exception_ptr error) {
        std::string status = "Export Complete";
        if (FailureReporting::IsCancellation(error)) {
            // The records went before the export had its copy of them.
            status = "Export Canceled";
        } else if (error) {
            ReportExportFailure(error);
            status = "Export Failed";
        }
        services.ActivityReportingService()->SetIdleState(status);
        done();
    };
    try {
        WriteCsv(*path, columns, ChosenCsvForm(), finish);
    } catch (...) {
        finish(std::current_exception());
    }
}

void StudyExportPart::ReportExportFailure(std::exception_ptr error) const {
    auto& services = study_.Services();
    FailureReporting::ReportOrLog(services.FailureReporter().get(), error,
                                  std::string("exporting the ") + RecordsNounLower,
                                  services.DialogOwner().MainWindow());
}

Ulzo::Services::ExportSettings StudyExportPart::ChosenSettings() const {
    return exportSettings_ ? exportSettings_->Current() : Ulzo::Services::ExportSettings{};
}

std::string StudyExportPart::CopiedRecordsPreamble(bool markdown) const {
    using namespace Ulzo::Records;
    if (!ChosenSettings().IncludeHeader) return {};
    // A copy's numbers are the grid's own, so its header keeps its points.
    const ExportHeaderFields fields = DescribeRun(study_.Model());
    return markdown ? MarkdownHeaderBlock(fields) : CsvHeaderLines(fields);
}

Ulzo::Records::CsvDialect StudyExportPart::ChosenDialect() const {
    return ChosenSettings().DecimalComma ? Ulzo::Records::CsvDialect::SemicolonDecimalComma
                                         : Ulzo::Records::CsvDialect::Comma;
}

StudyExportPart::CsvForm StudyExportPart::ChosenCsvForm() const {
    using namespace Ulzo::Records;
    const Ulzo::Services::ExportSettings settings = ChosenSettings();
    CsvForm form;
    form.Dialect = ChosenDialect();
    if (settings.IncludeHeader) {
        // The study is locked while it holds records, so its settings are the
        // run's.
        ExportHeaderFields fields = DescribeRun(study_.Model());
        form.Preamble = CsvHeaderLines(settings.DecimalComma ? WithDecimalCommas(std::move(fields)) : fields);
    }
    return form;
}

void StudyExportPart::WriteCsv(const std::string& filePath, const ExportColumns& columns, CsvForm form,
                               std::function<void(std::exception_ptr)> done) {
    // The exporter reads on a pool thread while the UI thread may start a new
    // run or unlock the study, both of which clear the records; it therefore
    // gets its own copy. Copying a reference touches the record's block, so a
    // million of them are taken a slice per turn of the UI thread, and the
    // export is called off should the records be cleared meanwhile. They are
    // the study's: the grid may still be taking them in after an open.
    const std::size_t count = study_.Model().Records.size();
    auto rows = std::make_shared<std::vector<Record>>();
    rows->reserve(count);
    const auto copySlice = [this, rows](std::size_t first, std::size_t end) {
        const auto from = study_.Model().Records.cbegin();
        rows->insert(rows->end(), from + static_cast<std::ptrdiff_t>(first), from + static_cast<std::ptrdiff_t>(end));
    };
    const auto stillTheSameRecords = [this, clears = clears_] { return clears_ == clears; };
    auto write = [this, filePath, columns, rows, form = std::move(form), done](bool complete) mutable {
        if (!complete) return done(std::make_exception_ptr(Core::OperationCanceledException()));
        // The work alone holds the copy from here, so its references are let
        // go of on the pool thread, not on the UI thread.
        std::vector<Record> snapshot = std::move(*rows);
        try {
            if (!columns.empty()) {
                study_.RunInBackground(
                    [exporter = exporter_, filePath, columns, form, snapshot = std::move(snapshot)] {
                        exporter->ExportToCsv(filePath, columns, snapshot, form.Preamble, form.Dialect);
                    },
                    std::move(done));
                return;
            }
            auto& model = study_.Model();
            study_.RunInBackground(
                [exporter = exporter_, filePath, metrics = model.RecordMetrics(), snapshot = std::move(snapshot),
                 plane = model.ReferencePlane,
                 form] { exporter->ExportToCsv(filePath, metrics, snapshot, plane, form.Preamble, form.Dialect); },
                std::move(done));
        } catch (...) {
            done(std::current_exception());
        }
    };
    Library::SlicedWork::Start(count, study_.UiPoster(), copySlice, stillTheSameRecords, std::move(write));
}

// ---- copy --------------------------------------------------------------------

void StudyExportPart::CopyRecordDate(const Record* record) {
    CopyRecordText(record, Library::Localization::ShortDateFormat(), false,
                   "Failed to copy date to clipboard: ", "copying the record date to the clipboard");
}

void StudyExportPart::CopyRecordDateTime(const Record* record) {
    CopyRecordText(record, Library::Localization::ShortDateTimeFormat(), true,
                   "Failed to copy date and time to clipboard: ", "copying the record date and time to the clipboard");
}

void StudyExportPart::CopyRecordText(const Record* record, const std::string& format, bool withOffset,
                                     const std::string& failurePrefix, const std::string& operation) {
    if (!record) return;
    auto& services = study_.Services();
    std::exception_ptr error;
    try {
        services.ClipboardService()->SetText(withOffset ? Ulzo::Records::RecordRowFormatter::FormatRecordDateTime(
                                                              *record, format, *Core::Culture::Current())
                                                        : FormatLocal(record->DateTime(), format));
        services.ActivityReportingService()->TransientMessage("Copied");
        return;
    } catch (...) {
        error = std::current_exception();
    }
    std::string message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "An unknown error occurred.";
    }
    const std::string text = failurePrefix + message;
    services.FailureReporter()->Log(operation, text, error);
    services.ShowMessageDialogService()->ShowErrorDialogAsync("Error", text, services.DialogOwner().MainWindow());
}

std::string StudyExportPart::FormatRecordCount(std::size_t count) {
    const std::string group = Core::Culture::Current()->GroupSeparator;
    const std::string digits = std::to_string(count);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += group;
        text.push_back(digits[i]);
    }
    return text;
}

// ---- release -------------------------------------------------------------------

void StudyExportPart::ClearResults() {
    auto& records = study_.Records();
    auto& model = study_.Model();
    if (records.Empty() && model.Records.empty()) return;
    const std::size_t released = std::max(records.Count(), model.Records.size());
    ++clears_;
    records.ClearRecords();
    ReleaseModelRecords();
    study_.SetRecordCount("");
    // The grid drops its selected row with the rest without a word; the
    // record must not stay behind in the study, holding its slab.
    study_.SetSelectedRecord(std::nullopt);
    ReturnFreedHeap(released);
}

void StudyExportPart::Release(bool runInFlight) {
    auto& records = study_.Records();
    if (records.Empty()) return;
    const std::size_t released = records.Count();
    ++clears_;
    // A run still in flight owns none of the model's records: the run cleared
    // them, and hands its own over only as it ends, on this thread.
    if (!runInFlight) ReleaseModelRecords();
    records.ClearRecords();
    ReturnFreedHeap(released);
}

void StudyExportPart::ReleaseModelRecords() { std::vector<Record>().swap(study_.Model().Records); }

void StudyExportPart::ReturnFreedHeap(std::size_t releasedRecords) const {
    if (releasedRecords < LargeRelease) return;
    const auto& executor = study_.Services().BackgroundExecutor();
    if (!executor) return;
    try {
        executor->Run([] { Core::ReturnFreedHeapToSystem(); });
    } catch (const Core::InvalidOperationException&) {
        // Shutting down: the process is about to give everything back anyway.
    }
}

}  // namespace Ulzo::StudyViewModels
