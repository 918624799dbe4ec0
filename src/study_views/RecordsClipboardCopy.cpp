/*
 * Carries selected records from the grid's model to the clipboard, either within one call or as a
 * staged copy. Start picks the path by record count and, for a staged copy, by estimated text
 * size. The stages run in order: an optional question, taking the records in slices, writing the
 * text on the executor, and setting the clipboard. They share one Copy object, and copying_ points
 * to it for as long as it is the current one. Staged copies finish through End, which clears that
 * pointer before it tells anyone.
 */
#include "study_views/RecordsClipboardCopy.h"

#include <QTimer>

#include "core/Exceptions.h"
#include "failure_reporting/ExceptionMessage.h"
#include "failure_reporting/IShowMessageDialogService.h"
#include "library/SlicedWork.h"
#include "services/ActivityReportingService.h"
#include "services/BackgroundExecutor.h"
#include "services/IClipboardService.h"
#include "services/WhenReady.h"
#include "study_viewmodels/RecordsTableModel.h"
#include "study_viewmodels/StudyExportPart.h"

namespace Ulzo::StudyViews {

using Ulzo::Records::CopiedRecordsText;
using Ulzo::Records::Record;

namespace {

constexpr const char* CopyingStatus = "Copying Records";
constexpr const char* FailedStatus = "Copy Failed";
constexpr std::size_t BytesPerMegabyte = 1'000'000;

}  // namespace

// State of one copy, held through shared pointers by the callbacks of its stages, so it outlasts
// the call that made it.
struct RecordsClipboardCopy::Copy {
    Copy(CopiedRecordsText text, SelectedRowRanges rows, std::function<void()> done)
        : Text(std::move(text)), Rows(std::move(rows)), Done(std::move(done)) {}

    CopiedRecordsText Text;
    SelectedRowRanges Rows;
    std::function<void()> Done;
    Core::CancellationSource Cancellation;
    // The grid's rows moved, went or were replaced: the selection taken at
    // the start no longer names the records it named.
    bool RowsChanged = false;
    // Context object of the connections to the model: destroying it disconnects them all. Those
    // callbacks hold the copy that owns this object, so resetting it also breaks that cycle.
    std::unique_ptr<QObject> RowsWatch;
    std::size_t EstimatedBytes = 0;
    std::vector<Record> Records;
};

// The model is held by address and not owned, so it must stay alive until SetRows replaces it.
RecordsClipboardCopy::RecordsClipboardCopy(const StudyViewServices& services,
                                           Ulzo::StudyViewModels::RecordsTableModel& rows, FailureReport reportFailure,
                                           QObject* parent)
    : QObject(parent), services_(services), rows_(&rows), reportFailure_(std::move(reportFailure)) {}

RecordsClipboardCopy::~RecordsClipboardCopy() {
    // The worker writing the text sees this and stops; its end finds nobody.
    if (copying_) copying_->Cancellation.Cancel();
}

std::string RecordsClipboardCopy::Operation(const Copy& copy) const {
    return copy.Text.TextForm() == Form::Markdown ? "copying records to the clipboard as Markdown"
                                                  : "copying records to the clipboard as tab-delimited text";
}

void RecordsClipboardCopy::Start(CopiedRecordsText text, SelectedRowRanges rows, std::function<void()> done) {
    // An empty selection leaves here too, so the code below can rely on having a last range.
    if (copying_ || rows.Count() == 0) {
        if (done) done();
        return;
    }
    auto copy = std::make_shared<Copy>(std::move(text), std::move(rows), std::move(done));
    // 10,000 records still go at once and 10,001 do not; without an executor every size does. This
    // path leaves copying_ unset and emits no signal.
    if (copy->Rows.Count() <= CopiedAtOnce || !services_.Executor) {
        CopyAtOnce(*copy);
        if (copy->Done) copy->Done();
        return;
    }
    copying_ = copy;
    copy->RowsWatch = std::make_unique<QObject>();
    const auto changed = [copy] { copy->RowsChanged = true; };
    // Takes the last range as the one furthest down, which needs the ranges in ascending order.
    const int lastRow = copy->Rows.Ranges().back().Last;
    QObject* watch = copy->RowsWatch.get();
    connect(rows_, &QAbstractItemModel::modelAboutToBeReset, watch, changed);
    connect(rows_, &QAbstractItemModel::layoutAboutToBeChanged, watch, changed);
    connect(rows_, &QAbstractItemModel::rowsAboutToBeRemoved, watch, changed);
    connect(rows_, &QAbstractItemModel::rowsAboutToBeMoved, watch, changed);
    // Rows appended below the selection leave it as it was.
    connect(rows_, &QAbstractItemModel::rowsAboutToBeInserted, watch,
            [copy, lastRow](const QModelIndex&, int first, int) {
                // With lastRow 99, an insertion at 99 pushes a selected row down and counts as a
                // change, while one at 100 does not.
                if (first <= lastRow) copy->RowsChanged = true;
            });
    emit IsCopyingChanged();

    copy->EstimatedBytes = copy->Text.EstimateSize(copy->Rows.Count(), [&](std::size_t index) -> const Record& {
        return *rows_->RecordAt(copy->Rows.RowAt(index));
    });
    // An estimate equal to the limit is copied without asking.
    if (copy->EstimatedBytes > textLimit_)
        AskThenCopy(copy);
    else
        CopyInBackground(copy);
}

void RecordsClipboardCopy::SetRows(Ulzo::StudyViewModels::RecordsTableModel& rows) {
    if (&rows == rows_) return;
    // The copy's rows are gone from the grid, as a reset of them would say.
    if (copying_) {
        // Marks the copy before rows_ is switched, so proceed answers false from here on and row
        // numbers of the old model are not taken for rows of the new one.
        copying_->RowsChanged = true;
        copying_->RowsWatch.reset();
    }
    rows_ = &rows;
}

// Only raises the flag. copying_ stays set until the stage under way notices and calls End, so a
// new Start is still turned away until then.
void RecordsClipboardCopy::Cancel() {
    if (copying_) copying_->Cancellation.Cancel();
}

// Rows for which the model has no record are skipped, so the text can hold fewer records than were
// selected.
void RecordsClipboardCopy::CopyAtOnce(const Copy& copy) {
    std::vector<Record> records;
    records.reserve(copy.Rows.Count());
    for (const auto& range : copy.Rows.Ranges())
        for (int row = range.First; row <= range.Last; ++row)
            if (const Record* record = rows_->RecordAt(row)) records.push_back(*record);
    const std::string text = copy.Text.ToString(records);
    try {
        if (!services_.Clipboard) throw Core::InvalidOperationException("No clipboard service is available.");
        services_.Clipboard->SetText(text);
        if (services_.ActivityReporting) services_.ActivityReporting->TransientMessage(CopiedStatus);
    } catch (const std::exception& error) {
        reportFailure_("Failed to copy to clipboard: " + std::string(error.what()), Operation(copy),
                       std::current_exception());
    }
}

void RecordsClipboardCopy::AskThenCopy(std::shared_ptr<Copy> copy) {
    const auto& dialogs = services_.MessageDialogs;
    // With nobody to ask, the copy goes ahead whatever its size.
    if (!dialogs) return CopyInBackground(std::move(copy));
    // Adding half a megabyte before the division rounds to the nearest: 50,400,000 bytes read as
    // 50 MB and 50,500,000 as 51.
    const std::string message =
        "Copying " + Ulzo::StudyViewModels::StudyExportPart::FormatRecordCount(copy->Rows.Count()) +
        " records would put about " +
        Ulzo::StudyViewModels::StudyExportPart::FormatRecordCount((copy->EstimatedBytes + BytesPerMegabyte / 2) /
                                                                  BytesPerMegabyte) +
        " MB of text on the clipboard, more than it is meant to hold.\n\nExport them to a CSV file instead? Choose No "
        "to copy them anyway.";
    Ulzo::Services::WhenReady(
        dialogs->ShowYesNoCancelDialogAsync(LargeCopyTitle, message, services_.Owner.MainWindow()), this,
        [this, copy](FailureReporting::MessageDialogResponse answer) {
            using FailureReporting::MessageDialogResponse;
            if (answer == MessageDialogResponse::No && !copy->Cancellation.IsCancellationRequested())
                return CopyInBackground(copy);
            // The empty status leaves the status line alone, as no activity has been announced
            // yet. End comes before the export, so this copy is no longer current when the export
            // starts.
            End(copy, {});
            if (answer == MessageDialogResponse::Yes && exportInstead_) exportInstead_();
        });
}

void RecordsClipboardCopy::CopyInBackground(std::shared_ptr<Copy> copy) {
    if (services_.ActivityReporting) services_.ActivityReporting->ActivityUnderway(CopyingStatus);
    copy->Records.reserve(copy->Rows.Count());
    // A reference to a record touches its block, so a million of them are
    // taken over several turns, each short enough not to hold the window up.
    const auto post = [self = QPointer<RecordsClipboardCopy>(this)](std::function<void()> turn) {
        if (self) QTimer::singleShot(0, self.data(), std::move(turn));
    };
    const auto take = [this, copy](std::size_t first, std::size_t end) {
        for (std::size_t index = first; index < end; ++index)
            copy->Records.push_back(*rows_->RecordAt(copy->Rows.RowAt(index)));
    };
    // Checked against copying_ as well, so slices of a copy that has already ended take nothing
    // more.
    const auto proceed = [this, copy] {
        return copying_ == copy && !copy->RowsChanged && !copy->Cancellation.IsCancellationRequested();
    };
    Library::SlicedWork::Start(copy->Rows.Count(), post, take, proceed, [this, copy](bool complete) {
        if (complete)
            WriteText(copy);
        else
            End(copy, CanceledStatus);
    });
}

// The records move into a holder shared with the work, which leaves the copy's own list empty. The
// work captures values and shared pointers but not this object, so it can outlive it.
void RecordsClipboardCopy::WriteText(std::shared_ptr<Copy> copy) {
    auto records = std::make_shared<std::vector<Record>>(std::move(copy->Records));
    auto text = std::make_shared<QString>();
    auto work = [records, text, form = copy->Text, token = copy->Cancellation.Token(), estimate = copy->EstimatedBytes,
                 activity = services_.ActivityReporting] {
        // Each piece is turned into the clipboard's form as it is written, so
        // the whole text is never held twice.
        QString made;
        // A 50,000,000 byte estimate gets 781,250 extra plus one piece, so a slightly low estimate
        // need not force a reallocation of the large buffer.
        made.reserve(static_cast<qsizetype>(estimate + estimate / 64 + CopiedRecordsText::PieceSize));
        const auto progress = [&](int percent) {
            if (activity && !token.IsCancellationRequested())
                activity->SetActivityText(std::string(CopyingStatus) + " " + std::to_string(percent) + "%");
        };
        try {
            form.Write(
                *records,
                [&](std::string_view piece) {
                    // Pieces are decoded one by one, so none may end in the middle of a UTF-8
                    // character.
                    made.append(QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size())));
                },
                progress, token);
        } catch (...) {
            // Swapping with an empty vector also frees the buffer, which clear() would keep.
            std::vector<Record>().swap(*records);
            throw;
        }
        // Let go of on this thread, not the UI thread.
        std::vector<Record>().swap(*records);
        *text = std::move(made);
    };
    try {
        services_.Executor->Run(std::move(work), this, [this, copy, text](std::exception_ptr error) {
            // Tested before the error, so a cancellation is not reported as a failure, and one
            // that arrives after the text is finished still keeps it off the clipboard.
            if (copy->Cancellation.IsCancellationRequested() || FailureReporting::IsCancellation(error))
                return End(copy, CanceledStatus);
            if (error) return End(copy, FailedStatus, error);
            try {
                if (!services_.Clipboard) throw Core::InvalidOperationException("No clipboard service is available.");
                services_.Clipboard->SetPreparedText(std::move(*text));
            } catch (...) {
                return End(copy, FailedStatus, std::current_exception());
            }
            End(copy, CopiedStatus);
        });
    } catch (...) {
        // Run itself can throw; ending here keeps copying_ from staying set and blocking later
        // copies.
        End(copy, FailedStatus, std::current_exception());
    }
}

void RecordsClipboardCopy::LetGo(std::vector<Record> records) const {
    if (records.empty() || !services_.Executor) return;
    try {
        // The work does nothing but own the records, which are released together with it.
        services_.Executor->Run([held = std::move(records)] {});
    } catch (const Core::InvalidOperationException&) {
        // Shutting down: they go here.
    }
}

void RecordsClipboardCopy::End(const std::shared_ptr<Copy>& copy, const std::string& status, std::exception_ptr error) {
    // A copy that has already ended is ignored, so Done runs once. The argument must not be
    // copying_ itself, since the reset below would empty it.
    if (copying_ != copy) return;
    copying_.reset();
    copy->RowsWatch.reset();
    LetGo(std::move(copy->Records));
    if (!status.empty() && services_.ActivityReporting) services_.ActivityReporting->SetIdleState(status);
    if (error)
        reportFailure_("Failed to copy to clipboard: " + FailureReporting::ExceptionMessage(error), Operation(*copy),
                       error);
    // By now copying_ is clear, so listeners and Done see IsCopying() as false and may start
    // another copy.
    emit IsCopyingChanged();
    if (copy->Done) copy->Done();
}

}  // namespace Ulzo::StudyViews
