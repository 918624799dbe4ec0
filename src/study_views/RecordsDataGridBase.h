#pragma once

#include <QFont>
#include <QPointer>
#include <QTableView>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Logging.h"
#include "objectmodel/AsyncRelayCommand.h"
#include "objectmodel/RelayCommand.h"
#include "study_layouts/ILayoutGrid.h"
#include "study_viewmodels/RecordsTableModel.h"
#include "study_views/ISearchableRecordsGrid.h"
#include "study_views/RecordsClipboardCopy.h"
#include "study_views/StudyViewServices.h"
#include "study_views/WidestCellText.h"

namespace Ulzo::FailureReporting {
class IOperationFailureReporter;
}

namespace Ulzo::StudyViews {

// A read-only grid of a study's records: copies the selected records as
// Markdown or tab-delimited text, finds the record nearest to a date, and
// exposes its columns to the layout manager. Its services come from whoever
// builds it.
class RecordsDataGridBase : public QTableView,
                            public StudyViews::ISearchableRecordsGrid,
                            public Ulzo::StudyLayouts::ILayoutGrid {
    Q_OBJECT
public:
    using Record = Ulzo::Records::Record;
    using Command = ObjectModel::Command;
    // Runs with the record to copy from, or none.
    using RecordCommand = ObjectModel::CommandOf<std::optional<Record>>;

    explicit RecordsDataGridBase(const StudyViewServices& services = {}, QWidget* parent = nullptr);
    ~RecordsDataGridBase() override;

    // The records shown: a study's, or, while it shows none, the grid's own
    // list, which holds no rows but keeps the columns the view set up.
    Ulzo::StudyViewModels::RecordsTableModel& Records() const { return *records_; }
    // Shows a study's records, which stay the study's; null shows none.
    void SetRecords(Ulzo::StudyViewModels::RecordsTableModel* records);

    Command* CopyRecordsAsMarkdownCmd() const { return copyAsMarkdown_.get(); }
    Command* CopyRecordsAsTabDelimitedCmd() const { return copyAsTabDelimited_.get(); }
    // Stops a copy whose text is still being made; the Escape key does the same.
    Command* CancelCopyCmd() const { return cancelCopy_.get(); }
    bool IsCopying() const;
    // What a copy too large for the clipboard offers instead: the study's
    // CSV export of the grid.
    void SetExportInstead(std::function<void()> exportInstead);
    // What a copy starts with, by its form (true for Markdown); none by default.
    void SetCopyPreamble(std::function<std::string(bool markdown)> preamble) { copyPreamble_ = std::move(preamble); }
    RecordsClipboardCopy& ClipboardCopy() const { return *clipboardCopy_; }
    Command* FindNearestRecordCmd() const { return findNearest_.get(); }
    Command* FindNearestEventCmd() const override { return findNearest_.get(); }
    // Supplied by the study view model; the row copy menu runs them with the
    // selected record.
    RecordCommand* CopyEventDateCmd() const { return copyEventDate_; }
    void SetCopyEventDateCmd(RecordCommand* command) { copyEventDate_ = command; }
    RecordCommand* CopyEventDateTimeCmd() const { return copyEventDateTime_; }
    void SetCopyEventDateTimeCmd(RecordCommand* command) { copyEventDateTime_ = command; }

    std::optional<QDate> SearchDateTime() const override { return searchDateTime_; }
    void SetSearchDateTime(std::optional<QDate> value) override;

    // The selected record, or none.
    const Record* SelectedRecord() const;
    // The selected records in row order, whichever way they were selected.
    std::vector<Record> SelectedRecords() const;
    void SelectRow(int row);

    bool CanCopyRecords() const;
    // The visible columns in display order: a header line and one line per record.
    std::string GetTabDelimitedRecords(const std::vector<Record>& records) const;
    static std::string GetMarkdownTableRecords(const std::vector<std::string>& identifiers,
                                               const std::vector<std::string>& headers,
                                               const std::vector<Record>& records);

    bool CanExecuteFindNearestRecordCmd() const;
    // Selects and centres the record closest to noon of the searched day; on a
    // tie the earlier record wins.
    void ScrollToNearestRecord(std::optional<QDate> searchDate);

    // The grid's columns for the layout manager.
    std::size_t ColumnCount() const override;
    std::optional<std::string> ColumnIdentifier(std::size_t column) const override;
    int ColumnDisplayIndex(std::size_t column) const override;
    void SetColumnDisplayIndex(std::size_t column, int displayIndex) override;
    bool IsColumnVisible(std::size_t column) const override;
    void SetColumnVisible(std::size_t column, bool visible) override;

    // Every cell shown has been measured for its column's width; a large
    // arrival is measured over a few turns of the event loop.
    bool HasMeasuredEveryCell() const;

    // The visible columns' logical indexes in display order.
    std::vector<int> VisibleColumnsInDisplayOrder() const;
    QString ColumnHeader(int column) const;

signals:
    void SearchDateTimeChanged();
    void SelectedRecordChanged();
    // A column was dragged to a new place by the user, not by code.
    void ColumnReorderedByUser();

protected:
    void ReportFailure(const std::string& message, const std::string& operation, std::exception_ptr error);
    // Programmatic column moves are not the user's and must not save a layout.
    bool IsMovingColumns() const { return movingColumns_ > 0; }
    void MoveColumnsGuarded(const std::function<void()>& move);
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The cells are drawn in a font of their own.
    void initViewItemOption(QStyleOptionViewItem* option) const override;

private:
    // What is known of one column's cells.
    struct ColumnFit {
        WidestCellText texts;
        // The widest cell measured so far, grid line included.
        int width = 0;
        // The rows from the first whose cells have been measured.
        int measuredRows = 0;
        // What the style adds around a cell's text; negative until measured.
        int padding = -1;
    };

    // The least and most width of a column: its own range, raised to what its
    // header and the widest of its cells measured so far need.
    std::pair<int, int> ColumnWidthRange(int column) const;
    void ShowRecords(Ulzo::StudyViewModels::RecordsTableModel& records);
    void FollowRecords();
    // Columns new to the header start wide enough for their header on one
    // line where their range allows that.
    void SizeNewColumns(int first, int last);
    // Rows appended below the last one in view change only the scroll bar;
    // the table would otherwise lay out and repaint every visible cell for
    // them, once per batch of a run.
    void OnRowCountChanged(int oldCount, int newCount);
    // An empty grid shows nothing a Tab stop could mark, so it takes the
    // focus only while it holds rows.
    void TakeFocusOnlyWithRows();
    // Measures the next rows whose cells are not measured yet, a bounded
    // number of cells at a time, widening the columns whose cells need more
    // room; the rest follow on later turns of the event loop, so a million
    // rows arriving at once never hold the window up.
    void FitColumnsToCells();
    void FitColumnsToCellsLater();
    // Adds the texts of rows first to last to the columns not drawn by a
    // delegate of their own, each from its first row not measured yet.
    void MeasureCellTexts(int first, int last);
    // The width of a column's widest text so far with what the style puts around it.
    int CellTextsWidth(int column, int first, const QStyleOptionViewItem& option);
    // The widest of a spread of a delegate-drawn column's cells in rows first to last.
    int DelegateCellsWidth(int column, int first, int last, const QStyleOptionViewItem& option) const;
    void CopyRecords(Ulzo::Records::CopiedRecordsText::Form form, std::function<void()> done);
    void OnItemsChanged();
    void RefreshCopyCommands();

    // A child of the grid, shown while no study's records are.
    QPointer<Ulzo::StudyViewModels::RecordsTableModel> ownRecords_;
    Ulzo::StudyViewModels::RecordsTableModel* records_ = nullptr;
    // The parent of every connection to the records shown.
    QObject* recordsScope_ = nullptr;
    QMetaObject::Connection recordsGone_;
    QFont cellFont_;
    std::unique_ptr<ObjectModel::AsyncRelayCommand> copyAsMarkdown_;
    std::unique_ptr<ObjectModel::AsyncRelayCommand> copyAsTabDelimited_;
    std::unique_ptr<ObjectModel::RelayCommand> cancelCopy_;
    // A child of the grid.
    RecordsClipboardCopy* clipboardCopy_ = nullptr;
    std::function<std::string(bool markdown)> copyPreamble_;
    std::unique_ptr<ObjectModel::RelayCommand> findNearest_;
    RecordCommand* copyEventDate_ = nullptr;
    RecordCommand* copyEventDateTime_ = nullptr;
    std::optional<QDate> searchDateTime_;
    std::shared_ptr<FailureReporting::IOperationFailureReporter> failureReporter_;
    Ulzo::StudyViewModels::DialogOwner dialogOwner_;
    Core::Logger logger_;
    int movingColumns_ = 0;
    std::vector<ColumnFit> columnFits_;
    // The font the cells are drawn in, and its measure.
    std::unique_ptr<FontCellTextMeasure> cellMeasure_;
    bool fitQueued_ = false;
};

}  // namespace Ulzo::StudyViews
