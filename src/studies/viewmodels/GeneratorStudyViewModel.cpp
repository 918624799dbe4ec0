/*
 * Holds the records of a study for display, keeps them in step with the model's own records, and
 * copies a record's date to the clipboard. Records live in two containers, the observable list and
 * the model's vector, and both must be emptied before the memory is released. Clearing runs in a
 * fixed order: the list first, then the model, the count, and the selection, which can only be
 * cleared once the list is empty. A large release is followed by a background request to return
 * heap memory to the system.
 */
#include "studies/viewmodels/GeneratorStudyViewModel.h"

#include <algorithm>
#include <chrono>

#include "core/Culture.h"
#include "core/Exceptions.h"
#include "core/FreedHeap.h"
#include "library/Localization.h"
#include "failure_reporting/OperationFailureReporter.h"

namespace Vantel::Controls::SwissEph::ViewModels {

namespace {

// The pointer refers into the optional and is valid only while that lives, so the commands use it
// within the call. Null stands for no record.
const RecordGenerators::Records::Record* RecordOf(const std::optional<RecordGenerators::Records::Record>& parameter) {
    return parameter ? &*parameter : nullptr;
}

bool SameRecord(const RecordGenerators::Records::Record& a, const RecordGenerators::Records::Record& b) {
    return a.DateTimeUtc() == b.DateTimeUtc() && a.DateTime() == b.DateTime() && a.Type() == b.Type() &&
           a.RecordMetrics() == b.RecordMetrics();
}

// Splits the value into a day and the time since its midnight, dropping fractions of a second.
// Flooring matters before 1970: 31 December 1969 18:00 gives that day plus 18 hours, where
// truncating toward zero would give 1 January 1970 and minus 6 hours.
std::string FormatLocal(SwissEphemeris::LocalDateTime value, const std::string& pattern) {
    using namespace std::chrono;
    const auto day = floor<days>(value);
    const year_month_day date{day};
    const hh_mm_ss time{floor<seconds>(value - day)};
    return FormatDateTime(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                          static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(time.hours().count()),
                          static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()), pattern,
                          *Culture::Current());
}

}  // namespace

// Null services become a null pointer for the base class, which throws before the member
// initializers below dereference services.
GeneratorStudyViewModel::GeneratorStudyViewModel(std::shared_ptr<RecordGenerators::Studies::GeneratorStudy> study,
                                                 const std::shared_ptr<ViewModelServices>& services)
    : EphemerisGeneratorStudyViewModel(std::move(study),
                                       services ? services->EphemerisServices() : std::shared_ptr<EphemerisStudyServices>{}),
      recordsExporterService_(services->RecordsExporterService()), capabilities_(services->Capabilities()) {
    connect(this, &GeneratorStudyViewModel::SelectedRecordChanged, &Notifier(), &ChangeNotifier::Changed);
    connect(this, &GeneratorStudyViewModel::RecordCountChanged, &Notifier(), &ChangeNotifier::Changed);
    records_->AddRange(Model().Records);
    using Parameter = std::optional<Record>;
    // Both copy commands share one condition and differ only in the pattern they format with.
    copyRecordDateCmd_ = std::make_unique<RecordCommand>(
        [this](const Parameter& p) { ExecuteCopyRecordDateCmd(RecordOf(p)); },
        [this](const Parameter& p) { return CanExecuteCopyRecordDateCmd(RecordOf(p)); });
    copyRecordDateTimeCmd_ = std::make_unique<RecordCommand>(
        [this](const Parameter& p) { ExecuteCopyRecordDateTimeCmd(RecordOf(p)); },
        [this](const Parameter& p) { return CanExecuteCopyRecordDateCmd(RecordOf(p)); });
    if (!records_->Empty()) {
        // A study saved with its records opens as it was left: run and locked.
        InitializeIsLocked(true);
        InitializeIsRunComplete(true);
        UpdateStats();
    }
}

// While there are records, an attempt to select nothing is ignored and the last record stays
// selected.
void GeneratorStudyViewModel::SetSelectedRecord(std::optional<Record> value) {
    if (!records_->Empty() && !value) return;
    ObjectModel::AssignProperty(this, selectedRecord_, RecordSelection{std::move(value)},
                                &GeneratorStudyViewModel::SelectedRecordChanged);
}

// Two empty selections are equal, an empty and a filled one are not, and two filled ones are
// compared by the record's contents.
bool GeneratorStudyViewModel::RecordSelection::operator==(const RecordSelection& other) const {
    if (Value.has_value() != other.Value.has_value()) return false;
    return !Value || SameRecord(*Value, *other.Value);
}

void GeneratorStudyViewModel::OnRunCompleteChanged() {
    copyRecordDateCmd_->NotifyCanExecuteChanged();
    copyRecordDateTimeCmd_->NotifyCanExecuteChanged();
}

void GeneratorStudyViewModel::ClearResults() {
    if (records_->Empty() && Model().Records.empty()) return;
    // Counted before anything is cleared. The larger number is used because the two containers can
    // differ: 50,000 in the list and none in the model counts as 50,000.
    const std::size_t released = std::max(records_->Count(), Model().Records.size());
    // Must come before the selection is cleared below, since SetSelectedRecord ignores an empty
    // value while the list has entries.
    records_->Clear();
    ReleaseModelRecords();
    SetRecordCount("");
    // The grid drops its selected row with the rest without a word; the
    // record must not stay behind in the study, holding its slab.
    SetSelectedRecord(std::nullopt);
    ReturnFreedHeap(released);
}

// Swapping with an empty temporary frees the vector's storage; clear() would keep its capacity.
void GeneratorStudyViewModel::ReleaseModelRecords() { std::vector<Record>().swap(Model().Records); }

// Releases below the threshold are not worth the request. It runs on the executor, so the caller
// does not wait for it.
void GeneratorStudyViewModel::ReturnFreedHeap(std::size_t releasedRecords) const {
    if (releasedRecords < LargeRelease) return;
    const auto& executor = Services().BackgroundExecutor();
    if (!executor) return;
    try {
        executor->Run([] { ReturnFreedHeapToSystem(); });
    } catch (const InvalidOperationException&) {
        // Shutting down: the process is about to give everything back anyway.
    }
}

// The count is read when the posted action runs, not when this is called, and the continuation
// follows once the new count is set.
void GeneratorStudyViewModel::UpdateStats(std::function<void()> then) {
    PostToUi([this, then = std::move(then)] {
        SetRecordCount(FormatRecordCount(records_->Count()));
        if (then) then();
    });
}

// Puts a separator wherever the digits still to come are a multiple of three. For 1234567 that is
// before index 1 (six left) and index 4 (three left), giving 1,234,567 with a comma. The first
// digit is excluded, so 123 gets none.
std::string GeneratorStudyViewModel::FormatRecordCount(std::size_t count) {
    const std::string group = Culture::Current()->GroupSeparator;
    const std::string digits = std::to_string(count);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += group;
        text.push_back(digits[i]);
    }
    return text;
}

void GeneratorStudyViewModel::ExecuteCopyRecordDateCmd(const Record* record) {
    CopyRecordText(record, Library::Localization::ShortDateFormat(), "Failed to copy date to clipboard: ",
                   "copying the record date to the clipboard");
}

void GeneratorStudyViewModel::ExecuteCopyRecordDateTimeCmd(const Record* record) {
    CopyRecordText(record, Library::Localization::ShortDateTimeFormat(), "Failed to copy date and time to clipboard: ",
                   "copying the record date and time to the clipboard");
}

void GeneratorStudyViewModel::CopyRecordText(const Record* record, const std::string& format,
                                             const std::string& failurePrefix, const std::string& operation) {
    if (!record) return;
    std::exception_ptr error;
    try {
        Services().ClipboardService()->SetTextAsync(FormatLocal(record->DateTime(), format));
        Services().ActivityReportingService()->TransientMessage("Copied");
        return;
    } catch (...) {
        // Keeps the exception itself so the log receives it along with the text. It is rethrown
        // below only to read its message; something not derived from std::exception gets a fixed
        // sentence.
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
    const auto& reporter = Services().FailureReporter();
    reporter->Log(operation, text, error);
    Services().ShowMessageDialogService()->ShowErrorDialogAsync("Error", text, Services().DialogOwner().MainWindow());
}

void GeneratorStudyViewModel::Dispose(bool disposing) {
    if (disposing && !records_->Empty()) {
        const std::size_t released = records_->Count();
        // A run still in flight owns the model's records until it ends, and
        // its cancellation leaves them empty; touching them here would race
        // with the worker that writes them.
        if (!runCancellation_) ReleaseModelRecords();
        records_->Clear();
        ReturnFreedHeap(released);
    }
    // Nobody listens any more; the record just must not outlive the others.
    if (disposing) selectedRecord_.Value.reset();
    // Called last because the base class resets runCancellation_, which the test above needs to
    // tell whether a run still owns the model's records.
    EphemerisGeneratorStudyViewModel::Dispose(disposing);
}

}  // namespace Vantel::Controls::SwissEph::ViewModels
