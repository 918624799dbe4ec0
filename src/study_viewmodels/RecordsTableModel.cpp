/*
 * Holds the records and the column definitions of a table and serves them to Qt views cell by
 * cell. The two lists are independent: a cell's text is made when it is asked for, from the row's
 * record and the column's Identifier, so columns come and go without touching the records. Each
 * change to a list is made between Qt's begin and end calls, and changes to the records then emit
 * ItemsChanged.
 */
#include "study_viewmodels/RecordsTableModel.h"

#include "core/Culture.h"
#include "records/RecordColumnIds.h"
#include "records/RecordRowFormatter.h"

namespace Ulzo::StudyViewModels {

using Ulzo::Records::RecordColumnIds;
using Ulzo::Records::RecordRowFormatter;

RecordColumnDefinition RecordColumnDefinition::DateTime() {
    RecordColumnDefinition column;
    column.Identifier = std::string(RecordColumnIds::DateTime);
    column.Header = QStringLiteral("Date Time");
    column.MinWidth = 150;
    column.MaxWidth = 190;
    column.CellClass = QStringLiteral("regularCell");
    return column;
}

RecordsTableModel::RecordsTableModel(QObject* parent) : QAbstractTableModel(parent) {}

RecordsTableModel::~RecordsTableModel() = default;

// Gives null for a row out of range. The pointer stays good while AppendRecords adds to the end,
// since a deque does not move its elements then, but not past ClearRecords.
const RecordsTableModel::Record* RecordsTableModel::RecordAt(int row) const {
    if (row < 0 || static_cast<size_t>(row) >= records_.size()) return nullptr;
    return &records_[static_cast<size_t>(row)];
}

void RecordsTableModel::AppendRecords(std::span<const Record> records) {
    if (records.empty()) return;
    const int first = rowCount();
    // Qt takes the last row as inclusive: 3 records added to 10 are announced as rows 10 to 12. An
    // empty batch has returned above, as its last row would come before its first.
    beginInsertRows({}, first, first + static_cast<int>(records.size()) - 1);
    records_.insert(records_.end(), records.begin(), records.end());
    endInsertRows();
    emit ItemsChanged();
}

void RecordsTableModel::ClearRecords() {
    if (records_.empty()) return;
    beginResetModel();
    // Swapped out, so the list's memory goes with the records.
    std::deque<Record>().swap(records_);
    endResetModel();
    emit ItemsChanged();
}

void RecordsTableModel::AppendColumn(RecordColumnDefinition column) {
    std::vector<RecordColumnDefinition> one;
    // Pushed rather than given in a braced list, which would copy the definition instead of moving
    // it.
    one.push_back(std::move(column));
    AppendColumns(std::move(one));
}

void RecordsTableModel::AppendColumns(std::vector<RecordColumnDefinition> columns) {
    if (columns.empty()) return;
    const int at = columnCount();
    beginInsertColumns({}, at, at + static_cast<int>(columns.size()) - 1);
    columns_.insert(columns_.end(), std::make_move_iterator(columns.begin()), std::make_move_iterator(columns.end()));
    endInsertColumns();
}

void RecordsTableModel::RemoveColumnAt(int column) {
    if (column < 0 || column >= columnCount()) return;
    beginRemoveColumns({}, column, column);
    columns_.erase(columns_.begin() + column);
    endRemoveColumns();
}

int RecordsTableModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children, so a valid parent has no rows; otherwise a view could take the table
    // for a tree.
    return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

int RecordsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

std::string RecordsTableModel::CellText(const Record& record, std::string_view columnId) const {
    if (columnId != RecordColumnIds::DateTime) return std::string(RecordRowFormatter::FieldValue(record, columnId));
    // SetCurrent always makes a new culture, and the one held here cannot be
    // freed, so the same pointer means the same culture.
    std::shared_ptr<const Core::Culture> culture = Core::Culture::Current();
    if (culture != patternCulture_) {
        // Read before the move below, which leaves culture null.
        datePattern_ = culture->GeneralDateTimePattern();
        patternCulture_ = std::move(culture);
    }
    return RecordRowFormatter::FormatRecordDateTime(record, datePattern_, *patternCulture_);
}

QVariant RecordsTableModel::data(const QModelIndex& index, int role) const {
    const Record* record = index.isValid() ? RecordAt(index.row()) : nullptr;
    // A valid index has no negative column, so the upper bound is the one left to test; it catches
    // an index kept from before a column was removed.
    if (!record || index.column() >= columnCount()) return {};
    const auto& column = Column(index.column());
    const bool isDateTime = column.Identifier == RecordColumnIds::DateTime;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return QString::fromStdString(CellText(*record, column.Identifier));
    case RawValueRole:
        // The instant goes out as its tick count, so two values compare in time order, which their
        // formatted texts need not do.
        if (isDateTime) return QVariant::fromValue<qlonglong>(record->DateTime().time_since_epoch().count());
        return QString::fromStdString(std::string(RecordRowFormatter::FieldValue(*record, column.Identifier)));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter | (column.AlignsRight() ? Qt::AlignRight : Qt::AlignLeft));
    default:
        return {};
    }
}

QVariant RecordsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) return Column(section).Header;
    if (role == IdentifierRole) return QString::fromStdString(Column(section).Identifier);
    if (role == Qt::ToolTipRole && Column(section).Identifier == RecordColumnIds::DateTime) return dateTimeToolTip_;
    return {};
}

void RecordsTableModel::SetDateTimeToolTip(QString text) {
    if (text == dateTimeToolTip_) return;
    dateTimeToolTip_ = std::move(text);
    // The signal names the whole header rather than looking up the date column. Without columns
    // the range would be 0 to -1, so nothing is sent.
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

Qt::ItemFlags RecordsTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace Ulzo::StudyViewModels
