/*
 * Shows a study's records in a table and keeps three things in step with whichever model is
 * attached: the column widths, the enabled state of the commands, and the focus policy. Changing
 * records runs through ShowRecords, which swaps the model and has FollowRecords rebuild the
 * connections to it. Row and column signals then feed FitColumnsToCells, which measures cell texts
 * in short turns and widens columns; ColumnWidthRange turns those measurements into the limits
 * every resize is clamped to. columnFits_ holds one entry per model column, so its inserts, erases
 * and resets must mirror the model's. Copying and the date search read the selection and the
 * records at the moment the command runs.
 */
#include "study_views/RecordsDataGridBase.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "controls/DataGridColumnOrder.h"
#include "controls/DataGridScrolling.h"
#include "controls/WidgetMarkers.h"
#include "controls/WrappingHeaderView.h"
#include "core/Culture.h"
#include "core/Exceptions.h"
#include "failure_reporting/IOperationFailureReporter.h"
#include "records/RecordColumnIds.h"
#include "records/RecordRowFormatter.h"
#include "study_views/SelectedRowRanges.h"

namespace Ulzo::StudyViews {

using Ulzo::Records::RecordColumnIds;
using Ulzo::Records::RecordRowFormatter;

namespace {

constexpr const char* LoggerCategory = "Vantel.Controls.SwissEph.RecordsDataGridBase";
// Searching for a day means its noon.
constexpr std::int64_t HalfDayTicks = 432'000'000'000;
// Ticks are 100 ns, counted from 1970-01-01, whose Julian day number is the constant below.
// ScrollToNearestRecord relies on record times counting in the same unit from the same day.
constexpr std::int64_t TicksPerDay = 864'000'000'000;
constexpr qint64 UnixEpochJulianDay = 2440588;

// The date the find box starts with: today as the class was first used.
std::optional<QDate> InitialSearchDate() {
    // Evaluated on the first call and kept for the life of the process, so a grid built after
    // midnight still starts with the day the first one saw.
    static const QDate today = QDate::currentDate();
    return today;
}

}  // namespace

// The order of the steps matters: the header is installed before signals are connected to it, and
// the copy helper and the commands exist before FollowRecords makes connections whose handlers use
// them.
RecordsDataGridBase::RecordsDataGridBase(const StudyViewServices& services, QWidget* parent)
    : QTableView(parent),
      ownRecords_(new Ulzo::StudyViewModels::RecordsTableModel(this)),
      records_(ownRecords_.data()),
      searchDateTime_(InitialSearchDate()),
      dialogOwner_(services.Owner) {
    cellFont_.setPixelSize(12);
    // Replacing this header with another type breaks SizeNewColumns, which casts
    // horizontalHeader() to WrappingHeaderView without a check.
    setHorizontalHeader(new Controls::WrappingHeaderView(this));
    setModel(records_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSortingEnabled(false);
    verticalHeader()->setDefaultSectionSize(24);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsMovable(true);
    Controls::SetStyleClasses(this, QStringLiteral("displayDataGrid"));

    logger_ = Core::GetLogger(LoggerCategory);
    failureReporter_ = services.FailureReporterOrOwn(logger_);

    using ObjectModel::AsyncRelayCommand;
    using Form = Ulzo::Records::CopiedRecordsText::Form;
    clipboardCopy_ = new RecordsClipboardCopy(
        services, *records_,
        [this](const std::string& message, const std::string& operation, std::exception_ptr error) {
            ReportFailure(message, operation, error);
        },
        this);
    // One copy at a time, whichever form it takes.
    auto canCopy = [this] { return CanCopyRecords() && !IsCopying(); };
    // The commands hand their completion callback to CopyRecords, because a copy can go on after
    // the call returns. Both forms share canCopy, so a running Markdown copy disables the
    // tab-delimited one as well.
    copyAsMarkdown_ = AsyncRelayCommand::WithCompletion(
        [this](AsyncRelayCommand::Completion done) { CopyRecords(Form::Markdown, std::move(done)); }, canCopy);
    copyAsTabDelimited_ = AsyncRelayCommand::WithCompletion(
        [this](AsyncRelayCommand::Completion done) { CopyRecords(Form::TabDelimited, std::move(done)); }, canCopy);
    cancelCopy_ = std::make_unique<ObjectModel::RelayCommand>([this] { clipboardCopy_->Cancel(); },
                                                              [this] { return IsCopying(); });
    // The start or end of a copy flips all three commands: the two copy commands need IsCopying()
    // to be false, the cancel command needs it to be true.
    connect(clipboardCopy_, &RecordsClipboardCopy::IsCopyingChanged, this, [this] {
        RefreshCopyCommands();
        cancelCopy_->NotifyCanExecuteChanged();
    });
    findNearest_ = std::make_unique<ObjectModel::RelayCommand>([this] { ScrollToNearestRecord(searchDateTime_); },
                                                               [this] { return CanExecuteFindNearestRecordCmd(); });

    // The header emits sectionMoved for moves made in code too; those run inside
    // MoveColumnsGuarded and are filtered out here.
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, [this] {
        if (!IsMovingColumns()) emit ColumnReorderedByUser();
    });
    // A selected row would otherwise draw every header in bold, wider than
    // the width its column was given for it.
    horizontalHeader()->setHighlightSections(false);
    // Removes the table's own reaction to a changed row count so that OnRowCountChanged can decide
    // when to run it. A null method disconnects every slot of this grid from the signal, so this
    // has to come before the connect that follows.
    disconnect(verticalHeader(), &QHeaderView::sectionCountChanged, this, nullptr);
    connect(verticalHeader(), &QHeaderView::sectionCountChanged, this, &RecordsDataGridBase::OnRowCountChanged);
    // Holds a drag within the column's range. The corrective resizeSection re-enters this handler
    // once, now with a size inside the range, and stops there: with a range of 40 to 200, a drag
    // to 25 resizes to 40, and the second call finds nothing to change. Size 0 is what hiding a
    // section reports and must pass untouched.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        if (column < 0 || column >= records_->columnCount() || size == 0) return;
        const auto [least, most] = ColumnWidthRange(column);
        const int clamped = std::clamp(size, least, most);
        if (clamped != size) horizontalHeader()->resizeSection(column, clamped);
    });
    FollowRecords();
    TakeFocusOnlyWithRows();
}

// Needs the new model to be set already, since setModel also gives the view a new selection model
// and the first connection below is made to that one.
void RecordsDataGridBase::FollowRecords() {
    // Every connection to the records ends with the scope when the grid is
    // given other records.
    delete recordsScope_;
    // Serves as the context object of the connections below, so deleting it cuts them all without
    // keeping a list of them.
    recordsScope_ = new QObject(this);
    QObject* scope = recordsScope_;
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, scope, [this] {
        RefreshCopyCommands();
        emit SelectedRecordChanged();
    });
    connect(records_, &Ulzo::StudyViewModels::RecordsTableModel::ItemsChanged, scope, [this] { OnItemsChanged(); });
    // Each column keeps to its own width range, widened where its header's
    // longest word or its cells need more than the range allows; a new one
    // starts wide enough for its header on one line where its range allows
    // that, and wraps its header otherwise.
    connect(records_, &QAbstractItemModel::columnsInserted, scope, [this](const QModelIndex&, int first, int last) {
        // The fresh entries go in at the same position as the new columns, before SizeNewColumns
        // reads them through ColumnWidthRange. They start with no measured rows, which makes the
        // next fit go back to row 0 for these columns while the others keep their progress.
        columnFits_.insert(columnFits_.begin() + first, static_cast<std::size_t>(last - first + 1), ColumnFit{});
        SizeNewColumns(first, last);
        // A column added to rows already shown (a metric chosen after the run) is measured over them.
        FitColumnsToCells();
    });
    connect(records_, &QAbstractItemModel::columnsRemoved, scope, [this](const QModelIndex&, int first, int last) {
        columnFits_.erase(columnFits_.begin() + first, columnFits_.begin() + last + 1);
    });
    connect(records_, &QAbstractItemModel::rowsInserted, scope, [this] { FitColumnsToCells(); });
    // measuredRows counts a prefix of the rows, so it drops by the number of removed rows that lay
    // inside that prefix. With 100 rows measured, removing rows 40 to 59 takes away min(100, 60) -
    // 40 = 20 and leaves 80; removing rows 90 to 119 takes away 10 and leaves 90.
    connect(records_, &QAbstractItemModel::rowsRemoved, scope, [this](const QModelIndex&, int first, int last) {
        // The rows after the removed ones move up; a column keeps its width.
        for (ColumnFit& fit : columnFits_)
            if (fit.measuredRows > first) fit.measuredRows -= std::min(fit.measuredRows, last + 1) - first;
    });
    for (auto rowsChanged : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(records_, rowsChanged, scope, [this] { TakeFocusOnlyWithRows(); });
    // Clearing before resizing is what discards the old measurements; resize alone would keep the
    // entries and treat the new rows as already measured.
    connect(records_, &QAbstractItemModel::modelReset, scope, [this] {
        TakeFocusOnlyWithRows();
        columnFits_.clear();
        columnFits_.resize(static_cast<std::size_t>(records_->columnCount()));
        FitColumnsToCells();
    });
    // A study's records may go before its grid: the grid goes back to its own.
    disconnect(recordsGone_);
    // This connection has the grid as its context instead of the scope object, so it is kept in
    // recordsGone_ and cut by hand. The grid's own records are left out because they are the
    // fallback itself.
    if (records_ != ownRecords_)
        recordsGone_ = connect(records_, &QObject::destroyed, this, [this] { ShowRecords(*ownRecords_); });
}

// Null selects the grid's own list, and setting the records already shown does nothing. Columns
// are handed over before ShowRecords, while the grid is not yet connected to the new records, so
// they are sized once, together, in there.
void RecordsDataGridBase::SetRecords(Ulzo::StudyViewModels::RecordsTableModel* records) {
    Ulzo::StudyViewModels::RecordsTableModel* next = records ? records : ownRecords_.data();
    if (next == records_) return;
    // A study's records that no grid has shown yet take the columns the view
    // set up on its grid.
    if (next->columnCount() == 0 && records_) next->AppendColumns(records_->Columns());
    ShowRecords(*next);
}

// records_ changes before setModel because header signals raised while the model is swapped can
// run handlers that read it. The old selection model has to be fetched first, as setModel replaces
// it.
void RecordsDataGridBase::ShowRecords(Ulzo::StudyViewModels::RecordsTableModel& records) {
    QItemSelectionModel* previousSelection = selectionModel();
    records_ = &records;
    clipboardCopy_->SetRows(records);
    setModel(&records);
    // A view leaves its previous selection model to whoever made it.
    if (previousSelection && previousSelection != selectionModel()) previousSelection->deleteLater();
    FollowRecords();
    // Starts every column from nothing measured, so widths needed by the previous records do not
    // raise the limits for these. It comes before SizeNewColumns, which reads the entries.
    columnFits_.assign(static_cast<std::size_t>(records.columnCount()), ColumnFit{});
    if (records.columnCount() > 0) SizeNewColumns(0, records.columnCount() - 1);
    TakeFocusOnlyWithRows();
    OnItemsChanged();
    FitColumnsToCells();
}

// For a column with a range of 60 to 120 whose header needs 150 on one line, the clamp gives 120
// and the header wraps; a header needing 90 gets exactly 90.
void RecordsDataGridBase::SizeNewColumns(int first, int last) {
    auto* header = static_cast<Controls::WrappingHeaderView*>(horizontalHeader());
    for (int column = first; column <= last; ++column) {
        const auto [least, most] = ColumnWidthRange(column);
        header->resizeSection(column, std::clamp(header->UnwrappedSectionWidth(column), least, most));
    }
}

// cellFont_ sets just the pixel size, so resolve takes family, weight and the rest from the view's
// font. The metrics are stored separately in the option and would still describe the old font if
// they were not rebuilt. FitColumnsToCells measures with this same option, which keeps measured
// and drawn text alike.
void RecordsDataGridBase::initViewItemOption(QStyleOptionViewItem* option) const {
    QTableView::initViewItemOption(option);
    option->font = cellFont_.resolve(option->font);
    option->fontMetrics = QFontMetrics(option->font);
}

// The needs of header and cells outrank the column's own maximum. With MinWidth 40, a header hint
// of 55, cells of 230 and MaxWidth 200, the result is 230 to 230. Raising the upper bound to the
// lower one also keeps the pair valid for std::clamp, which requires low not above high.
std::pair<int, int> RecordsDataGridBase::ColumnWidthRange(int column) const {
    const auto& definition = records_->Column(column);
    const auto at = static_cast<std::size_t>(column);
    // A column may be asked about before it has an entry in columnFits_; it then counts as having
    // no measured cells.
    const int cells = at < columnFits_.size() ? columnFits_[at].width : 0;
    const int least = std::max({definition.MinWidth, horizontalHeader()->sectionSizeHint(column), cells});
    return {least, std::max(least, definition.MaxWidth)};
}

// The position of row oldCount is where the first appended row begins. With 50 rows of 24 pixels
// and no scrolling that is 1200, below a viewport 600 high, so updating the geometries is enough.
// Removals, a first arrival of rows and rows landing in view take the table's full path.
void RecordsDataGridBase::OnRowCountChanged(int oldCount, int newCount) {
    if (oldCount > 0 && newCount > oldCount && rowViewportPosition(oldCount) >= viewport()->height())
        updateGeometries();
    else
        rowCountChanged(oldCount, newCount);
}

void RecordsDataGridBase::TakeFocusOnlyWithRows() {
    setFocusPolicy(records_->rowCount() > 0 ? Qt::StrongFocus : Qt::NoFocus);
}

// One turn of the measuring. It starts at the lowest row some column has yet to measure, reads
// slices until the turn is used up, then folds the result into each column's width and queues
// another turn if rows remain. Calling it with nothing left to measure is cheap, so any change to
// rows or columns may call it.
void RecordsDataGridBase::FitColumnsToCells() {
    const int rows = records_->rowCount();
    const int columns = records_->columnCount();
    columnFits_.resize(static_cast<std::size_t>(columns));
    // Starting from the row count means that a grid without rows or without columns leaves at the
    // check below.
    int first = rows;
    for (const ColumnFit& fit : columnFits_) first = std::min(first, fit.measuredRows);
    if (first >= rows) return;
    // Rows are read in slices until a few milliseconds are spent: what a
    // cell costs depends on the font (a face whose digits differ in width
    // shapes more texts) and on how busy the machine is, so a fixed count
    // of cells per turn held the window up for 20-30 ms in the real one.
    constexpr int SliceCells = 1 << 12;
    constexpr qint64 TurnBudgetNs = 6'000'000;
    // Some rows are read however busy the machine is, so the measuring ends.
    constexpr int LeastRowsPerTurn = 64;
    // Wider grids get shorter slices: 8 columns give 4096 / 8 = 512 rows, while 300 columns would
    // give 13 and are raised to 16.
    const int sliceRows = std::max(16, SliceCells / std::max(columns, 1));
    QElapsedTimer turn;
    turn.start();

    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The option holds the font the cells are drawn in.
    if (!cellMeasure_ || cellMeasure_->Font() != option.font) {
        // The measure is kept between turns and rebuilt when the font differs. It must exist
        // before MeasureCellTexts and CellTextsWidth, which use it without a check.
        cellMeasure_ = std::make_unique<FontCellTextMeasure>(option.font);
        for (ColumnFit& fit : columnFits_) fit.texts.ForgetForms();
    }
    int last = first - 1;
    // The clock is read between slices, so a turn can overrun its 6 ms by up to one slice. With
    // slices of 16 rows, four are read even if the first used up the time, as 64 rows is the least
    // per turn.
    do {
        const int sliceLast = std::min(rows, last + 1 + sliceRows) - 1;
        MeasureCellTexts(last + 1, sliceLast);
        last = sliceLast;
    } while (last + 1 < rows && (last + 1 - first < LeastRowsPerTurn || turn.nsecsElapsed() < TurnBudgetNs));
    const int gridLine = showGrid() ? 1 : 0;
    for (int column = 0; column < columns; ++column) {
        ColumnFit& fit = columnFits_[static_cast<std::size_t>(column)];
        // This column was already measured past the rows just read. MeasureCellTexts skips columns
        // by the same comparison, and the two must agree or rows would be marked as measured
        // without having been read.
        if (fit.measuredRows > last) continue;
        const int from = std::max(first, fit.measuredRows);
        // Advanced after all slices of the turn have been read, since MeasureCellTexts uses the
        // old value to decide where each column starts.
        fit.measuredRows = last + 1;
        const int width = gridLine + (itemDelegateForColumn(column) ? DelegateCellsWidth(column, from, last, option)
                                                                    : CellTextsWidth(column, from, option));
        if (width <= fit.width) continue;
        // Stored before the resize: resizeSection triggers the clamping handler, which reads this
        // width through ColumnWidthRange. In the other order, a column with MaxWidth 200 and a
        // cell needing 230 would be cut back to 200.
        fit.width = width;
        if (horizontalHeader()->sectionSize(column) < width) horizontalHeader()->resizeSection(column, width);
    }
    if (last + 1 < rows) FitColumnsToCellsLater();
}

// Fewer entries than columns means that some column has not been fitted at all, which counts as
// finished just when there are no rows.
bool RecordsDataGridBase::HasMeasuredEveryCell() const {
    const int rows = records_->rowCount();
    if (columnFits_.size() < static_cast<std::size_t>(records_->columnCount())) return rows == 0;
    return std::ranges::all_of(columnFits_, [rows](const ColumnFit& fit) { return fit.measuredRows >= rows; });
}

void RecordsDataGridBase::FitColumnsToCellsLater() {
    // At most one turn is waiting at a time, however many batches of rows arrive before it runs.
    if (fitQueued_) return;
    fitQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the call, because FitColumnsToCells may queue the next turn from
            // inside it; with the flag still set that request would be dropped and the remaining
            // rows left unmeasured.
            fitQueued_ = false;
            FitColumnsToCells();
        },
        Qt::QueuedConnection);
}

// Works out once per column where its text comes from, then walks the rows, so identifiers are not
// parsed again for each cell. The sources hold pointers into columnFits_ and the column
// definitions, so neither may change during the walk.
void RecordsDataGridBase::MeasureCellTexts(int first, int last) {
    // The texts are read from the records as the model gives them, without a
    // QString each: a cell's own text, or the formatted value of the others.
    struct Source {
        WidestCellText* texts;
        int from;
        bool typeName;
        int cellIndex;
        const std::string* identifier;
    };
    std::vector<Source> sources;
    for (int column = 0; column < records_->columnCount(); ++column) {
        ColumnFit& fit = columnFits_[static_cast<std::size_t>(column)];
        if (fit.measuredRows > last || itemDelegateForColumn(column)) continue;
        const std::string& identifier = records_->Column(column).Identifier;
        Source source{&fit.texts, std::max(first, fit.measuredRows), identifier == RecordColumnIds::RecordTypeName, -1,
                      &identifier};
        // A failed parse may leave any value behind, so the index is set back to -1, which sends
        // the column to CellText below.
        if (source.typeName || !RecordColumnIds::TryParseMetricIndex(identifier, source.cellIndex))
            source.cellIndex = -1;
        sources.push_back(source);
    }
    for (int row = first; row <= last; ++row) {
        const Record* record = records_->RecordAt(row);
        if (!record) continue;
        const auto cells = record->RecordMetrics();
        for (const Source& source : sources) {
            // Columns can be at different rows. If two have measured 100 rows and a new one none,
            // the walk starts at row 0 for the new column and the other two join at row 100.
            if (row < source.from) continue;
            if (source.typeName) {
                source.texts->Add(record->RecordTypeName(), *cellMeasure_);
            } else if (source.cellIndex >= 0) {
                // A record can hold fewer metrics than the column's index asks for; such a cell is
                // measured as an empty text.
                const auto at = static_cast<std::size_t>(source.cellIndex);
                source.texts->Add(at < cells.size() ? cells[at] : std::string_view(), *cellMeasure_);
            } else {
                source.texts->Add(records_->CellText(*record, *source.identifier), *cellMeasure_);
            }
        }
    }
}

// Asks the delegate for the size of one sample cell and subtracts that cell's shaped text, leaving
// what the style adds. A hint of 58 for a text of 50 gives a padding of 8, so a widest text of 120
// needs 128. The padding is then reused, which spares a size hint per cell.
int RecordsDataGridBase::CellTextsWidth(int column, int first, const QStyleOptionViewItem& option) {
    ColumnFit& fit = columnFits_[static_cast<std::size_t>(column)];
    if (fit.padding >= 0) return fit.padding + fit.texts.Width();
    const QModelIndex index = records_->index(first, column);
    const QString text = index.data(Qt::DisplayRole).toString();
    // With an empty sample this value serves the current call alone; the next measuring tries
    // again with a later row.
    const int padding = itemDelegate()->sizeHint(option, index).width() - cellMeasure_->Shape(text.toStdString());
    // An empty text leaves out what the style puts around a text.
    if (!text.isEmpty()) fit.padding = padding;
    return padding + fit.texts.Width();
}

int RecordsDataGridBase::DelegateCellsWidth(int column, int first, int last, const QStyleOptionViewItem& option) const {
    // A column drawn by a delegate of its own writes its own text, which only
    // the delegate can measure: it is asked for rows spread over the range.
    QAbstractItemDelegate* delegate = itemDelegateForColumn(column);
    constexpr int DelegateRows = 16;
    // Rounds up so the samples stay few: rows 0 to 99 give (99 + 16) / 16 = 7, and a range of 16
    // rows or fewer gives 1, which reads each row.
    const int step = std::max(1, (last - first + DelegateRows) / DelegateRows);
    int widest = 0;
    // The step is capped at the last row, so the end of the range is sampled even when the step
    // does not land on it, and the loop ends there.
    for (int row = first;; row = std::min(row + step, last)) {
        widest = std::max(widest, delegate->sizeHint(option, records_->index(row, column)).width());
        if (row == last) break;
    }
    return widest;
}

// Records that are destroyed while the members and the base class are being torn down would
// otherwise call ShowRecords on a half-destroyed grid.
RecordsDataGridBase::~RecordsDataGridBase() { disconnect(recordsGone_); }

void RecordsDataGridBase::SetSearchDateTime(std::optional<QDate> value) {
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

// Prefers the current row, the one last clicked or moved to, when several are selected. The
// current row can itself be unselected, for example after Ctrl+click takes it out of the
// selection; then the first row the selection model lists is used.
const RecordsDataGridBase::Record* RecordsDataGridBase::SelectedRecord() const {
    const auto current = selectionModel()->currentIndex();
    if (current.isValid() && selectionModel()->isRowSelected(current.row(), {}))
        return records_->RecordAt(current.row());
    const auto rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? nullptr : records_->RecordAt(rows.first().row());
}

std::vector<RecordsDataGridBase::Record> RecordsDataGridBase::SelectedRecords() const {
    const auto rows = SelectedRowRanges::Of(*selectionModel());
    std::vector<Record> result;
    result.reserve(rows.Count());
    for (const auto& range : rows.Ranges())
        for (int row = range.First; row <= range.Last; ++row)
            if (const Record* record = records_->RecordAt(row)) result.push_back(*record);
    return result;
}

// An index outside the rows, such as -1, clears the selection. Otherwise the Rows flag extends the
// index in column 0 to the whole row, which SelectedRecord needs, as isRowSelected asks for a
// fully selected row.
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

bool RecordsDataGridBase::IsCopying() const { return clipboardCopy_->IsCopying(); }

void RecordsDataGridBase::SetExportInstead(std::function<void()> exportInstead) {
    clipboardCopy_->SetExportInstead(std::move(exportInstead));
}

// done has to be passed on along each path: it is called at once when nothing is selected, and
// otherwise handed to the clipboard copy. Identifiers and headers are filled in the same loop, so
// equal positions describe the same column.
void RecordsDataGridBase::CopyRecords(Ulzo::Records::CopiedRecordsText::Form form, std::function<void()> done) {
    if (!CanCopyRecords()) return done();
    std::vector<std::string> identifiers;
    std::vector<std::string> headers;
    for (int column : VisibleColumnsInDisplayOrder()) {
        identifiers.push_back(records_->Column(column).Identifier);
        headers.push_back(ColumnHeader(column).toStdString());
    }
    Ulzo::Records::CopiedRecordsText text(form, std::move(identifiers), std::move(headers), *Core::Culture::Current());
    if (copyPreamble_) text.SetPreamble(copyPreamble_(form == Ulzo::Records::CopiedRecordsText::Form::Markdown));
    // The selection goes over as row ranges instead of copied records, so starting a copy of a
    // huge contiguous selection does not duplicate its rows first.
    clipboardCopy_->Start(std::move(text), SelectedRowRanges::Of(*selectionModel()), std::move(done));
}

std::string RecordsDataGridBase::GetTabDelimitedRecords(const std::vector<Record>& records) const {
    std::vector<std::string> identifiers;
    std::vector<std::string> headers;
    for (int column : VisibleColumnsInDisplayOrder()) {
        identifiers.push_back(records_->Column(column).Identifier);
        headers.push_back(ColumnHeader(column).toStdString());
    }
    return RecordRowFormatter::ToTabDelimited(identifiers, headers, records, *Core::Culture::Current());
}

std::string RecordsDataGridBase::GetMarkdownTableRecords(const std::vector<std::string>& identifiers,
                                                         const std::vector<std::string>& headers,
                                                         const std::vector<Record>& records) {
    return RecordRowFormatter::ToMarkdown(identifiers, headers, records, *Core::Culture::Current());
}

void RecordsDataGridBase::ReportFailure(const std::string& message, const std::string& operation,
                                        std::exception_ptr error) {
    if (failureReporter_) failureReporter_->ReportMessageAsync(message, operation, dialogOwner_.MainWindow(), error);
}

bool RecordsDataGridBase::CanExecuteFindNearestRecordCmd() const {
    return searchDateTime_.has_value() && records_->rowCount() > 0;
}

// Scans all rows, so it does not depend on the records being sorted by date. The validity check is
// needed because an optional can hold a QDate that is itself invalid.
void RecordsDataGridBase::ScrollToNearestRecord(std::optional<QDate> searchDate) {
    if (!searchDate || !searchDate->isValid() || records_->rowCount() == 0) return;
    // For 1970-01-02 this is (2440589 - 2440588) * 864,000,000,000 + 432,000,000,000 =
    // 1,296,000,000,000 ticks, noon of that day.
    const std::int64_t target = (searchDate->toJulianDay() - UnixEpochJulianDay) * TicksPerDay + HalfDayTicks;
    int best = -1;
    std::uint64_t bestDistance = std::numeric_limits<std::uint64_t>::max();
    for (int row = 0; row < records_->rowCount(); ++row) {
        const Record* record = records_->RecordAt(row);
        if (!record) continue;
        const std::int64_t ticks = record->DateTime().time_since_epoch().count();
        // Unsigned, so dates at the ends of the range cannot overflow.
        const std::uint64_t distance = ticks >= target
                                           ? static_cast<std::uint64_t>(ticks) - static_cast<std::uint64_t>(target)
                                           : static_cast<std::uint64_t>(target) - static_cast<std::uint64_t>(ticks);
        // The strict comparison keeps the row found first when two are equally far from noon.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = row;
        }
    }
    if (best < 0) return;
    SelectRow(best);
    Controls::DataGridScrolling::CenterOnRow(*this, best);
}

// Brings a selection made while the grid was hidden into view once it is shown.
void RecordsDataGridBase::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    const auto current = selectionModel()->currentIndex();
    if (current.isValid() && SelectedRecord()) Controls::DataGridScrolling::CenterOnRow(*this, current.row());
}

void RecordsDataGridBase::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // A new style may put more or less around a cell's text.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        for (ColumnFit& fit : columnFits_) fit.padding = -1;
}

std::size_t RecordsDataGridBase::ColumnCount() const { return static_cast<std::size_t>(records_->columnCount()); }

std::optional<std::string> RecordsDataGridBase::ColumnIdentifier(std::size_t column) const {
    const auto& identifier = records_->Column(static_cast<int>(column)).Identifier;
    if (identifier.empty()) return std::nullopt;
    return identifier;
}

// Hidden columns keep their place in this order, so display indexes run over all columns, not just
// the visible ones.
int RecordsDataGridBase::ColumnDisplayIndex(std::size_t column) const {
    return horizontalHeader()->visualIndex(static_cast<int>(column));
}

// A counter instead of a flag lets guarded moves nest. It is lowered on an exception too;
// otherwise IsMovingColumns would stay true and later drags by the user would go unannounced.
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

// The columns between the old and the new place shift by one: with A B C D, moving D to index 1
// gives A D B C. Code that restores a whole order has to allow for that shift after each call.
void RecordsDataGridBase::SetColumnDisplayIndex(std::size_t column, int displayIndex) {
    const int count = records_->columnCount();
    if (static_cast<int>(column) >= count || displayIndex < 0 || displayIndex >= count)
        throw Core::ArgumentException("The display index is out of range.");
    const int from = ColumnDisplayIndex(column);
    if (from == displayIndex) return;
    MoveColumnsGuarded([&] { horizontalHeader()->moveSection(from, displayIndex); });
}

bool RecordsDataGridBase::IsColumnVisible(std::size_t column) const {
    return !horizontalHeader()->isSectionHidden(static_cast<int>(column));
}

void RecordsDataGridBase::SetColumnVisible(std::size_t column, bool visible) {
    horizontalHeader()->setSectionHidden(static_cast<int>(column), !visible);
}

std::vector<int> RecordsDataGridBase::VisibleColumnsInDisplayOrder() const {
    return Controls::DataGridColumnOrder::VisibleInDisplayOrder(*this);
}

QString RecordsDataGridBase::ColumnHeader(int column) const {
    return records_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

}  // namespace Ulzo::StudyViews
