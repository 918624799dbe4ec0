/*
 * Shows a study's records in a table view and adds copying to the clipboard, a search for the
 * record nearest to a date, and column widths fitted to their contents. The constructor wires the
 * model and header signals that drive the rest: arriving rows and columns are measured by
 * FitColumnsToCells, whose results ColumnWidthRange uses as a lower limit when a section is
 * resized. Selection and item changes make the commands ask again whether they can run. The
 * measured widths are indexed by model column, while display order lives in the header, so the two
 * kinds of index must not be mixed.
 */
#include "Vantel/Controls/SwissEph/RecordsDataGridBase.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyleOptionViewItem>

#include "Vantel/AppServices/Core/ActivityReportingService.h"
#include "Vantel/AppServices/Core/IClipboardService.h"
#include "Vantel/Controls/SwissEph/AmbientServices.h"
#include "Vantel/Controls/SwissEph/DialogOwner.h"
#include "Vantel/Controls/Views/DataGridColumnOrder.h"
#include "Vantel/Controls/Views/DataGridScrolling.h"
#include "Vantel/Controls/Views/WidgetMarkers.h"
#include "Vantel/Controls/Views/WrappingHeaderView.h"
#include "Vantel/Culture.h"
#include "Vantel/MessageDialogs/Services/OperationFailureReporter.h"
#include "Vantel/RecordGenerators/Records/RecordRowFormatter.h"

namespace Vantel::Controls::SwissEph {

using RecordGenerators::Records::RecordRowFormatter;
namespace Dialogs = MessageDialogs::Services;

namespace {

constexpr const char* LoggerCategory = "Vantel.Controls.SwissEph.RecordsDataGridBase";
// Searching for a day means its noon.
constexpr std::int64_t HalfDayTicks = 432'000'000'000;
constexpr std::int64_t TicksPerDay = 864'000'000'000;
constexpr qint64 UnixEpochJulianDay = 2440588;

// The date the find box starts with: today as the class was first used.
std::optional<QDate> InitialSearchDate() {
    // Evaluated once, on the first call, so a grid created after midnight still starts with the
    // earlier day.
    static const QDate today = QDate::currentDate();
    return today;
}

template <class T>
std::shared_ptr<T> AmbientService() {
    // Without a provider the result is null, which lets the grid be built with no services set up;
    // the code that uses a service checks for that.
    return AmbientServices::Provider ? AmbientServices::GetService<T>() : nullptr;
}

}  // namespace

RecordsDataGridBase::RecordsDataGridBase(QWidget* parent)
    : QTableView(parent), records_(new RecordsTableModel(this)), searchDateTime_(InitialSearchDate()) {
    auto* header = new Views::WrappingHeaderView(this);
    // Installed before any connection to horizontalHeader() below, because those connections
    // belong to the header object present when they are made.
    setHorizontalHeader(header);
    // Setting the model creates the selection model that the selectionChanged connection below
    // attaches to. A later setModel would bring a new selection model without that connection.
    setModel(records_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSortingEnabled(false);
    verticalHeader()->setDefaultSectionSize(24);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsMovable(true);
    Views::SetStyleClasses(this, QStringLiteral("displayDataGrid"));

    activity_ = AmbientService<AppServices::Core::IActivityReportingService>();
    clipboard_ = AmbientService<AppServices::Core::IClipboardService>();
    logger_ = Logging::GetLogger(LoggerCategory);
    failureReporter_ = AmbientService<Dialogs::Interfaces::IOperationFailureReporter>();
    // With no shared reporter, one is built from the message dialog service and the logger, so it
    // has to come after the logger is set.
    if (!failureReporter_)
        failureReporter_ = Dialogs::OperationFailureReporter::CreateFrom(
            AmbientService<Dialogs::Interfaces::IShowMessageDialogService>(), logger_);

    using Library::Commands::AsyncRelayCommand;
    auto canCopy = [this](const std::any&) { return CanCopyRecords(); };
    copyAsMarkdown_ = std::make_unique<AsyncRelayCommand>([this](const std::any&) { CopyRecordsAsMarkdown(); }, canCopy);
    copyAsTabDelimited_ =
        std::make_unique<AsyncRelayCommand>([this](const std::any&) { CopyRecordsAsTabDelimited(); }, canCopy);
    // The search date is read when the command runs, not when it is created, so the latest date
    // set is used.
    findNearest_ = std::make_unique<Library::Commands::RelayCommand>(
        [this](const std::any&) { ScrollToNearestRecord(searchDateTime_); },
        [this](const std::any&) { return CanExecuteFindNearestRecordCmd(); });

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        RefreshCopyCommands();
        emit SelectedRecordChanged();
    });
    connect(records_, &RecordsTableModel::ItemsChanged, this, &RecordsDataGridBase::OnItemsChanged);
    // Moves made by code are filtered out, so restoring a layout through SetColumnDisplayIndex is
    // not taken for a user's reordering.
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this] {
        if (!IsMovingColumns()) emit ColumnReorderedByUser();
    });
    // A selected row would otherwise draw every header in bold, wider than
    // the width its column was given for it.
    horizontalHeader()->setHighlightSections(false);
    // Each column keeps to its own width range, widened where its header's
    // longest word or its cells need more than the range allows; a new one
    // starts wide enough for its header on one line where its range allows
    // that, and wraps its header otherwise.
    connect(records_, &QAbstractItemModel::columnsInserted, this,
            [this, header](const QModelIndex&, int first, int last) {
        // Room is made first, so that the widths already measured stay with their columns: {50,
        // 70} with columns 1 to 2 inserted becomes {50, 0, 0, 70}. ColumnWidthRange and
        // FitColumnsToCells below both index this list.
        cellWidths_.insert(cellWidths_.begin() + first, static_cast<std::size_t>(last - first + 1), 0);
        for (int column = first; column <= last; ++column) {
            const auto [least, most] = ColumnWidthRange(column);
            header->resizeSection(column, std::clamp(header->UnwrappedSectionWidth(column), least, most));
        }
        // A column added to rows already shown (a metric chosen after the run) is measured over them.
        FitColumnsToCells(0, records_->rowCount() - 1, first, last);
    });
    connect(records_, &QAbstractItemModel::columnsRemoved, this, [this](const QModelIndex&, int first, int last) {
        // The model's last index is inclusive, while erase wants the position after the end.
        cellWidths_.erase(cellWidths_.begin() + first, cellWidths_.begin() + last + 1);
    });
    connect(records_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { FitColumnsToCells(first, last); });
    connect(records_, &QAbstractItemModel::modelReset, this, [this] {
        // Old measurements say nothing about the new contents, so all start again from zero. With
        // no rows the last row is -1 and the fit returns at once.
        cellWidths_.assign(static_cast<std::size_t>(records_->columnCount()), 0);
        FitColumnsToCells(0, records_->rowCount() - 1);
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        // Hiding a section is reported as a resize to 0, which must not be clamped back to a
        // visible width.
        if (column < 0 || column >= records_->columnCount() || size == 0) return;
        const auto [least, most] = ColumnWidthRange(column);
        const int clamped = std::clamp(size, least, most);
        // This raises the same signal again, but the second pass finds the size within range and
        // stops. With a range of 60 to 200, a drag to 250 is set to 200, and 200 is then left
        // alone.
        if (clamped != size) horizontalHeader()->resizeSection(column, clamped);
    });
}

// The least width is the largest of the column's own minimum, the header's size hint and the
// widest measured cell. The upper limit is raised to it where needed, since std::clamp requires
// ordered bounds: minimum 60, header 75, cells 90 and maximum 80 give {90, 90}.
std::pair<int, int> RecordsDataGridBase::ColumnWidthRange(int column) const {
    const auto& definition = records_->Column(column);
    const auto at = static_cast<std::size_t>(column);
    const int cells = at < cellWidths_.size() ? cellWidths_[at] : 0;
    const int least = std::max({definition.MinWidth, horizontalHeader()->sectionSizeHint(column), cells});
    return {least, std::max(least, definition.MaxWidth)};
}

// Widens columns for the rows first to last, both inclusive; a negative lastColumn means up to the
// last one. Widths only grow here, so rows arriving in batches keep the widest value seen so far.
// Starting over is left to the model reset handler.
void RecordsDataGridBase::FitColumnsToCells(int first, int last, int firstColumn, int lastColumn) {
    if (first > last) return;
    cellWidths_.resize(static_cast<std::size_t>(records_->columnCount()), 0);
    // Every row of a small arrival is measured; a large one by rows spread
    // over it (the texts of a column share one format), so a batch of any
    // size costs about the same.
    constexpr int MeasuredRows = 256;
    // Division rounded up: 250 rows give a step of 1, and 1000 rows give 1255 / 256 = 4, so every
    // fourth row is measured.
    const int step = std::max(1, (last - first + 1 + MeasuredRows - 1) / MeasuredRows);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QFontMetrics metrics(option.font);
    const int gridLine = showGrid() ? 1 : 0;
    if (lastColumn < 0) lastColumn = records_->columnCount() - 1;
    for (int column = firstColumn; column <= lastColumn; ++column) {
        // A reference into the list, so the new width is already stored when resizeSection below
        // triggers the clamping handler. Were it written back afterwards, that handler would still
        // work from the old lower limit.
        int& widest = cellWidths_[static_cast<std::size_t>(column)];
        const int before = widest;
        QAbstractItemDelegate* delegate = itemDelegateForColumn(column);
        // What the style adds around a cell's text, found once from the
        // first row; the texts themselves are measured in the cell font.
        const QModelIndex firstIndex = records_->index(first, column);
        const int ownSize = itemDelegate()->sizeHint(option, firstIndex).width();
        // The size hint less the text's own width leaves the margins, which are then added to each
        // measured text.
        const int extra = ownSize - metrics.horizontalAdvance(firstIndex.data(Qt::DisplayRole).toString());
        // Asking a delegate costs more, so fewer of its rows are asked.
        constexpr int DelegateRows = 16;
        // For 1000 rows this is 1015 / 16 = 63, so a delegate is asked about rows 0, 63 and so on
        // up to 945, and then the last row, 999.
        const int rowStep = delegate ? std::max(step, (last - first + DelegateRows) / DelegateRows) : step;
        // The step is cut to end exactly on the last row, so that row is measured whatever the
        // step; the break then ends the loop, which has no condition of its own.
        for (int row = first;; row = std::min(row + rowStep, last)) {
            const QModelIndex index = records_->index(row, column);
            // A column drawn by a delegate of its own writes its own text: asked whole.
            const int width = delegate ? delegate->sizeHint(option, index).width()
                                       : extra + metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString());
            widest = std::max(widest, width + gridLine);
            if (row == last) break;
        }
        // Sections already wide enough are left alone, so a width the user has dragged larger
        // survives new rows.
        if (widest > before && horizontalHeader()->sectionSize(column) < widest)
            horizontalHeader()->resizeSection(column, widest);
    }
}

RecordsDataGridBase::~RecordsDataGridBase() {
    // The shared list is let go in the destructor body, while the commands and widths still exist,
    // so any model signal this raises finds its handlers' data alive. The model itself is a child
    // object and is deleted later by Qt.
    if (records_) records_->SetItemsSource(nullptr);
}

void RecordsDataGridBase::SetItemsSource(std::shared_ptr<RecordsTableModel::RecordList> records) {
    records_->SetItemsSource(std::move(records));
}

void RecordsDataGridBase::SetSearchDateTime(std::optional<QDate> value) {
    // Setting the same date again is silent, which also ends the loop when a bound date picker
    // writes back the value it was just given.
    if (value == searchDateTime_) return;
    searchDateTime_ = value;
    findNearest_->NotifyCanExecuteChanged();
    emit SearchDateTimeChanged();
}

void RecordsDataGridBase::OnItemsChanged() {
    findNearest_->NotifyCanExecuteChanged();
    RefreshCopyCommands();
}

void RecordsDataGridBase::RefreshCopyCommands() {
    copyAsMarkdown_->NotifyCanExecuteChanged();
    copyAsTabDelimited_->NotifyCanExecuteChanged();
}

const RecordsDataGridBase::Record* RecordsDataGridBase::SelectedRecord() const {
    const auto current = selectionModel()->currentIndex();
    // The current row wins if it is selected. It may not be, for instance after Ctrl+click has
    // deselected it; then the first row the selection model lists is used, and null is returned
    // when there is none.
    if (current.isValid() && selectionModel()->isRowSelected(current.row(), {})) return records_->RecordAt(current.row());
    const auto rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? nullptr : records_->RecordAt(rows.first().row());
}

std::vector<RecordsDataGridBase::Record> RecordsDataGridBase::SelectedRecords() const {
    std::vector<int> rows;
    for (const auto& index : selectionModel()->selectedRows()) rows.push_back(index.row());
    // The selection model lists rows by how they were selected, so they are sorted to come out in
    // the grid's order. The result holds copies of the records.
    std::sort(rows.begin(), rows.end());
    std::vector<Record> result;
    for (int row : rows)
        if (const Record* record = records_->RecordAt(row)) result.push_back(*record);
    return result;
}

// A row outside the model clears the selection instead of leaving the old one.
void RecordsDataGridBase::SelectRow(int row) {
    if (row < 0 || row >= records_->rowCount()) {
        clearSelection();
        return;
    }
    selectionModel()->setCurrentIndex(records_->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool RecordsDataGridBase::CanCopyRecords() const {
    // Every row is a record, so any selection holds one; listing the selected
    // rows would cost a walk of a million rows each time a menu asks.
    return selectionModel() && selectionModel()->hasSelection();
}

void RecordsDataGridBase::CopyRecordsAsMarkdown() { CopyRecords(true); }
void RecordsDataGridBase::CopyRecordsAsTabDelimited() { CopyRecords(false); }

void RecordsDataGridBase::CopyRecords(bool asMarkdown) {
    if (!CanCopyRecords()) return;
    const auto records = SelectedRecords();
    std::vector<std::string> identifiers;
    std::vector<std::string> headers;
    // Identifiers and headers are filled in step: the same position in both is the same column, in
    // the order shown and without hidden columns.
    for (int column : VisibleColumnsInDisplayOrder()) {
        identifiers.push_back(records_->Column(column).Identifier);
        headers.push_back(ColumnHeader(column).toStdString());
    }
    const std::string text =
        asMarkdown ? GetMarkdownTableRecords(identifiers, headers, records) : GetTabDelimitedRecords(records);
    // With nothing to copy, the clipboard keeps its contents and no message is shown.
    if (text.empty()) return;
    try {
        // Thrown inside the try block so that a missing service reaches the user by the same
        // report as a clipboard error.
        if (!clipboard_) throw InvalidOperationException("No clipboard service is available.");
        clipboard_->SetTextAsync(text);
        if (activity_) activity_->TransientMessage("Records Copied");
    } catch (const std::exception& error) {
        ReportFailure("Failed to copy to clipboard: " + std::string(error.what()),
                      asMarkdown ? "copying records to the clipboard as Markdown"
                                 : "copying records to the clipboard as tab-delimited text",
                      std::current_exception());
    }
}

std::string RecordsDataGridBase::GetTabDelimitedRecords(const std::vector<Record>& records) const {
    std::vector<std::string> identifiers;
    std::vector<std::string> headers;
    for (int column : VisibleColumnsInDisplayOrder()) {
        identifiers.push_back(records_->Column(column).Identifier);
        headers.push_back(ColumnHeader(column).toStdString());
    }
    // Values are formatted by the culture current at the time of copying.
    return RecordRowFormatter::ToTabDelimited(identifiers, headers, records, *Culture::Current());
}

std::string RecordsDataGridBase::GetMarkdownTableRecords(const std::vector<std::string>& identifiers,
                                                         const std::vector<std::string>& headers,
                                                         const std::vector<Record>& records) {
    return RecordRowFormatter::ToMarkdown(identifiers, headers, records, *Culture::Current());
}

void RecordsDataGridBase::ReportFailure(const std::string& message, const std::string& operation,
                                        std::exception_ptr error) {
    if (failureReporter_) failureReporter_->ReportMessageAsync(message, operation, DialogOwner::MainWindow(), error);
}

bool RecordsDataGridBase::CanExecuteFindNearestRecordCmd() const {
    return searchDateTime_.has_value() && records_->rowCount() > 0;
}

// Scans all rows, so it does not depend on their order. Aiming at noon puts each record of the day
// within 12 hours: for 1970-01-02 the target is 1,296,000,000,000 ticks, and a record at 20:00
// that day (8 h off) beats one at 22:00 the day before (14 h off), which midnight would have
// preferred.
void RecordsDataGridBase::ScrollToNearestRecord(std::optional<QDate> searchDate) {
    if (!searchDate || !searchDate->isValid() || records_->rowCount() == 0) return;
    const std::int64_t target = (searchDate->toJulianDay() - UnixEpochJulianDay) * TicksPerDay + HalfDayTicks;
    int best = -1;
    std::uint64_t bestDistance = std::numeric_limits<std::uint64_t>::max();
    for (int row = 0; row < records_->rowCount(); ++row) {
        const Record* record = records_->RecordAt(row);
        if (!record) continue;
        const std::int64_t ticks = record->DateTime().time_since_epoch().count();
        // Unsigned, so dates at the ends of the range cannot overflow.
        const std::uint64_t distance = ticks >= target ? static_cast<std::uint64_t>(ticks) - static_cast<std::uint64_t>(target)
                                                       : static_cast<std::uint64_t>(target) - static_cast<std::uint64_t>(ticks);
        // Strictly less, so of two equally distant records the upper row is chosen.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = row;
        }
    }
    if (best < 0) return;
    SelectRow(best);
    Views::DataGridScrolling::CenterOnRow(*this, best);
}

void RecordsDataGridBase::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    const auto current = selectionModel()->currentIndex();
    // Brings the current row back into view each time the grid is shown, provided something is
    // selected. The base class handles the event first.
    if (current.isValid() && SelectedRecord()) Views::DataGridScrolling::CenterOnRow(*this, current.row());
}

std::size_t RecordsDataGridBase::ColumnCount() const { return static_cast<std::size_t>(records_->columnCount()); }

std::optional<std::string> RecordsDataGridBase::ColumnIdentifier(std::size_t column) const {
    const auto& identifier = records_->Column(static_cast<int>(column)).Identifier;
    // An empty identifier is reported as none, so callers need not treat an empty string as a
    // column name.
    if (identifier.empty()) return std::nullopt;
    return identifier;
}

int RecordsDataGridBase::ColumnDisplayIndex(std::size_t column) const {
    return horizontalHeader()->visualIndex(static_cast<int>(column));
}

// Marks moves as made by code for as long as the callback runs. A count instead of a flag lets
// calls nest, and it is lowered on an exception too; otherwise later moves by the user would go
// unannounced.
void RecordsDataGridBase::MoveColumnsGuarded(const std::function<void()>& move) {
    ++movingColumns_;
    try {
        move();
    } catch (...) {
        --movingColumns_;
        throw;
    }
    --movingColumns_;
}

void RecordsDataGridBase::SetColumnDisplayIndex(std::size_t column, int displayIndex) {
    const int count = records_->columnCount();
    // Checked before the header is touched; either index out of range throws and leaves the order
    // as it was.
    if (static_cast<int>(column) >= count || displayIndex < 0 || displayIndex >= count)
        throw ArgumentException("The display index is out of range.");
    const int from = ColumnDisplayIndex(column);
    if (from == displayIndex) return;
    // moveSection takes display positions, not model columns, and the sections between shift by
    // one: with A B C D, moving A to position 2 gives B C A D.
    MoveColumnsGuarded([&] { horizontalHeader()->moveSection(from, displayIndex); });
}

bool RecordsDataGridBase::IsColumnVisible(std::size_t column) const {
    return !horizontalHeader()->isSectionHidden(static_cast<int>(column));
}

void RecordsDataGridBase::SetColumnVisible(std::size_t column, bool visible) {
    horizontalHeader()->setSectionHidden(static_cast<int>(column), !visible);
}

std::vector<int> RecordsDataGridBase::VisibleColumnsInDisplayOrder() const {
    return Views::DataGridColumnOrder::VisibleInDisplayOrder(*this);
}

// Read through the model's header data, so copied headers carry the model's display text.
QString RecordsDataGridBase::ColumnHeader(int column) const {
    return records_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

}  // namespace Vantel::Controls::SwissEph
