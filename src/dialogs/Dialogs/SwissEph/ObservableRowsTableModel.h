#pragma once

#include <QAbstractTableModel>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "controls/Views/CollectionRowsModel.h"
#include "controls/Views/RowSignalWatch.h"
#include "library/ObservableCollection.h"

namespace Vantel::Dialogs::SwissEph {

// One column of an editor's grid: its header, the value shown and edited, how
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

// An editor's observable rows as a table for a grid, read straight from the
// collection, which tells the views of each change before and after it is
// made; a row that announces a change of a value a column shows redraws.
template <class TRow>
class ObservableRowsTableModel final : public Controls::Views::CollectionRowsModel<QAbstractTableModel> {
public:
    using RowPtr = std::shared_ptr<TRow>;
    using Collection = Library::Collections::ObservableCollection<RowPtr>;

    // The rows' owner is kept alive as long as the model watches its rows.
    ObservableRowsTableModel(std::shared_ptr<const void> rowsOwner, Collection& rows,
                             std::vector<RowColumn<TRow>> columns, QObject* parent = nullptr)
        : CollectionRowsModel(parent),
          rowsOwner_(std::move(rowsOwner)),
          source_(rows),
          columns_(std::move(columns)),
          rowWatch_([this](const void* row) { OnRowChanged(row); }) {
        std::vector<void (TRow::*)()> heard;
        for (const auto& column : columns_) {
            if (!column.Changed || std::find(heard.begin(), heard.end(), column.Changed) != heard.end()) continue;
            heard.push_back(column.Changed);
            rowWatch_.Hear(column.Changed);
        }
        rowWatch_.WatchOnly(source_);
        Follow(source_);
    }

    ~ObservableRowsTableModel() override { StopFollowing(); }

    const RowPtr& RowAt(int row) const { return source_[static_cast<std::size_t>(row)]; }
    int RowOf(const RowPtr& row) const {
        const auto found = std::find(source_.begin(), source_.end(), row);
        return found == source_.end() ? -1 : static_cast<int>(found - source_.begin());
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(source_.Count());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
        if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
        return columns_[static_cast<std::size_t>(index.column())].Value(*RowAt(index.row()));
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::EditRole) return false;
        const auto& setValue = columns_[static_cast<std::size_t>(index.column())].SetValue;
        return setValue && setValue(*RowAt(index.row()), value);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        const bool editable =
            index.column() < columnCount() && columns_[static_cast<std::size_t>(index.column())].SetValue;
        return editable ? shown | Qt::ItemIsEditable : shown;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= static_cast<int>(columns_.size()))
            return QAbstractTableModel::headerData(section, orientation, role);
        return columns_[static_cast<std::size_t>(section)].Header;
    }

private:
    void OnRowsChanged(const CollectionChange&) override { rowWatch_.WatchOnly(source_); }

    void OnRowChanged(const void* row) {
        for (int at = 0; at < rowCount(); ++at)
            if (RowAt(at).get() == row) EmitRowChanged(at);
    }

    // Declared first so that it goes last: the rows it watches belong to the owner.
    std::shared_ptr<const void> rowsOwner_;
    Collection& source_;
    std::vector<RowColumn<TRow>> columns_;
    Controls::Views::RowSignalWatch rowWatch_;
};

}  // namespace Vantel::Dialogs::SwissEph
