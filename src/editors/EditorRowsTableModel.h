#pragma once

#include <QAbstractTableModel>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Ulzo::Editors {

// One column of an editor's table: its header, the value shown and edited, how
// an edited value reaches the row (false when it cannot; none for a column
// that only shows what the row works out), and the row's signal that
// announces a change of the value.
template <class TRow>
struct RowColumn {
    QString Header;
    std::function<QVariant(const TRow& row)> Value;
    std::function<bool(TRow& row, const QVariant& value)> SetValue;
    void (TRow::*Changed)() = nullptr;
};

// The rows of an editor, held by the editor's view model, as a table for its
// grid. Rows are added at the end, a batch as one insertion, and deleted one
// run of neighbouring rows at a time; a row that announces a change of a value
// a column shows makes dataChanged of that cell, for the display and edit
// roles. Changed on the UI thread.
template <class TRow>
class EditorRowsTableModel final : public QAbstractTableModel {
public:
    using RowPtr = std::shared_ptr<TRow>;
    using RowList = std::vector<RowPtr>;
    using Columns = std::vector<RowColumn<TRow>>;

    explicit EditorRowsTableModel(Columns columns, QObject* parent = nullptr)
        : QAbstractTableModel(parent), columns_(std::move(columns)) {}

    std::size_t Count() const { return rows_.size(); }
    bool Empty() const { return rows_.empty(); }
    const RowPtr& operator[](std::size_t row) const { return rows_[row]; }
    typename RowList::const_iterator begin() const { return rows_.begin(); }
    typename RowList::const_iterator end() const { return rows_.end(); }
    // The position of a row, or -1.
    int IndexOf(const RowPtr& row) const {
        const auto found = std::find(rows_.begin(), rows_.end(), row);
        return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
    }

    void Add(RowPtr row) { AddRange({std::move(row)}); }

    void AddRange(const RowList& rows) {
        if (rows.empty()) return;
        const int first = static_cast<int>(rows_.size());
        beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
        for (const RowPtr& row : rows) {
            if (IndexOf(row) < 0) Watch(row.get());
            rows_.push_back(row);
        }
        endInsertRows();
    }

    // Removes every listed row that is present, each run of neighbouring rows
    // as one removal, the last run first so that the positions announced are
    // those the rows had.
    void RemoveRange(const RowList& rows) {
        const auto listed = [&rows](const RowPtr& row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); };
        std::size_t end = rows_.size();
        while (end > 0) {
            if (!listed(rows_[end - 1])) {
                --end;
                continue;
            }
            std::size_t first = end - 1;
            while (first > 0 && listed(rows_[first - 1])) --first;
            RemoveRun(first, end - first);
            end = first;
        }
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
        if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
        return ColumnAt(index).Value(*rows_[static_cast<std::size_t>(index.row())]);
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override {
        if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
            role != Qt::EditRole)
            return false;
        const auto& setValue = ColumnAt(index).SetValue;
        return setValue && setValue(*rows_[static_cast<std::size_t>(index.row())], value);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return Qt::NoItemFlags;
        const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
        return ColumnAt(index).SetValue ? shown | Qt::ItemIsEditable : shown;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= static_cast<int>(columns_.size()))
            return QAbstractTableModel::headerData(section, orientation, role);
        return columns_[static_cast<std::size_t>(section)].Header;
    }

private:
    const RowColumn<TRow>& ColumnAt(const QModelIndex& index) const {
        return columns_[static_cast<std::size_t>(index.column())];
    }

    void RemoveRun(std::size_t first, std::size_t count) {
        beginRemoveRows({}, static_cast<int>(first), static_cast<int>(first + count) - 1);
        const auto from = rows_.begin() + static_cast<std::ptrdiff_t>(first);
        const RowList removed(from, from + static_cast<std::ptrdiff_t>(count));
        rows_.erase(from, from + static_cast<std::ptrdiff_t>(count));
        for (const RowPtr& row : removed)
            if (IndexOf(row) < 0) disconnect(row.get(), nullptr, this, nullptr);
        endRemoveRows();
    }

    // Once per row object, however many positions hold it.
    void Watch(TRow* row) {
        for (std::size_t column = 0; column < columns_.size(); ++column) {
            if (!columns_[column].Changed) continue;
            connect(row, columns_[column].Changed, this, [this, row, column] { AnnounceChangeOf(row, column); });
        }
    }

    void AnnounceChangeOf(const TRow* row, std::size_t column) {
        for (std::size_t at = 0; at < rows_.size(); ++at) {
            if (rows_[at].get() != row) continue;
            const QModelIndex cell = index(static_cast<int>(at), static_cast<int>(column));
            emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
        }
    }

    Columns columns_;
    RowList rows_;
};

}  // namespace Ulzo::Editors
