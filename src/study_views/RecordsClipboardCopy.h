#pragma once

#include <QObject>
#include <QPointer>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "core/Cancellation.h"
#include "records/CopiedRecordsText.h"
#include "study_views/SelectedRowRanges.h"
#include "study_views/StudyViewServices.h"

namespace Ulzo::StudyViewModels {
class RecordsTableModel;
}  // namespace Ulzo::StudyViewModels

namespace Ulzo::StudyViews {

// Puts the text of a grid's selected records on the clipboard. A few records
// are copied at once. More are taken from the grid a slice per turn of the
// event loop and their text is written on the background executor, while the
// status line shows how far it got; the copy can be cancelled until the text
// reaches the clipboard, and ends by itself should the grid's rows change
// under it. A text larger than a clipboard is for is put to the user first,
// who may export the records to a file instead.
class RecordsClipboardCopy final : public QObject {
    Q_OBJECT
public:
    using Form = Ulzo::Records::CopiedRecordsText::Form;
    // Told of a failure with its message and the operation it stopped.
    using FailureReport =
        std::function<void(const std::string& message, const std::string& operation, std::exception_ptr error)>;

    // Above about this many bytes of text the copy asks first.
    static constexpr std::size_t ClipboardTextLimit = 50'000'000;
    // Up to this many records the text is made at once on the UI thread.
    static constexpr std::size_t CopiedAtOnce = 10'000;

    static constexpr const char* LargeCopyTitle = "Large Copy";
    static constexpr const char* CopiedStatus = "Records Copied";
    static constexpr const char* CanceledStatus = "Copy Canceled";

    RecordsClipboardCopy(const StudyViewServices& services, Ulzo::StudyViewModels::RecordsTableModel& rows,
                         FailureReport reportFailure, QObject* parent);
    ~RecordsClipboardCopy() override;

    // Where "export instead" leads: the study's CSV export of the grid.
    void SetExportInstead(std::function<void()> exportInstead) { exportInstead_ = std::move(exportInstead); }
    // The rows the grid shows now; a copy under way ends as if they changed.
    void SetRows(Ulzo::StudyViewModels::RecordsTableModel& rows);
    // Tests lower the limit to see the question without a huge selection.
    void SetTextLimit(std::size_t bytes) { textLimit_ = bytes; }

    // Copies the rows' text; `done` runs once the copy has ended, however it
    // ended. One copy at a time: a second Start while one runs does nothing
    // but call its `done`.
    void Start(Ulzo::Records::CopiedRecordsText text, SelectedRowRanges rows, std::function<void()> done);
    bool IsCopying() const { return copying_ != nullptr; }
    void Cancel();

signals:
    void IsCopyingChanged();

private:
    struct Copy;

    void CopyAtOnce(const Copy& copy);
    void AskThenCopy(std::shared_ptr<Copy> copy);
    void CopyInBackground(std::shared_ptr<Copy> copy);
    void WriteText(std::shared_ptr<Copy> copy);
    void End(const std::shared_ptr<Copy>& copy, const std::string& status, std::exception_ptr error = nullptr);
    std::string Operation(const Copy& copy) const;
    // Records let go of on a worker: a million references are a stall of their own.
    void LetGo(std::vector<Ulzo::Records::Record> records) const;

    StudyViewServices services_;
    Ulzo::StudyViewModels::RecordsTableModel* rows_;
    FailureReport reportFailure_;
    std::function<void()> exportInstead_;
    std::size_t textLimit_ = ClipboardTextLimit;
    std::shared_ptr<Copy> copying_;
};

}  // namespace Ulzo::StudyViews
