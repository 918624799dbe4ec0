#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "library/ObservableCollection.h"

namespace Vantel::Dialogs::SwissEph {

// One column of an editor's grid: its header, the value shown and edited, and
// how an edited value reaches the row (false when it cannot).
template <class TRow>
struct RowColumn {
    QString Header;
    std::function<QVariant(const TRow& row)> Value;
    std::function<bool(TRow& row, const QVariant& value)> SetValue;
};

// An editor's observable rows as a table for a grid. The model keeps its own
// copy of the row list, changed between the begin and end signals of each
// change, so views never see the list ahead of the signals; a changed row
// property redraws its row.
template <class TRow>
class ObservableRowsTableModel final : public QAbstractTableModel {
public:
    using RowPtr = std::shared_ptr<TRow>;
    using Collection = Library::Collections::ObservableCollection<RowPtr>;

    // The rows' owner is kept alive as long as the model watches its rows.
    ObservableRowsTableModel(std::shared_ptr<const void> rowsOwner, Collection& rows,
                             std::vector<RowColumn<TRow>> columns, QObject* parent = nullptr)
        : QAbstractTableModel(parent), rowsOwner_(std::move(rowsOwner)), source_(rows), columns_(std::move(columns)),
          rows_(rows.begin(), rows.end()) {
        for (const RowPtr& row : rows_) Watch(row);
        subscription_ = source_.SubscribeCollectionChanged(
            [this](const Library::Collections::CollectionChange& change) { OnCollectionChanged(change); });
    }

    ~ObservableRowsTableModel() override {
        source_.UnsubscribeCollectionChanged(subscription_);
        for (const auto& [row, watched] : watched_) watched.first->UnsubscribePropertyChanged(watched.second);
    }

    const RowPtr& RowAt(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
    int RowOf(const RowPtr& row) const {
        const auto found = std::find(rows_.begin(), rows_.end(), row);
        return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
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
        return columns_[static_cast<std::size_t>(index.column())].SetValue(*RowAt(index.row()), value);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= static_cast<int>(columns_.size()))
            return QAbstractTableModel::headerData(section, orientation, role);
        return columns_[static_cast<std::size_t>(section)].Header;
    }

private:
    void OnCollectionChanged(const Library::Collections::CollectionChange& change) {
        using Library::Collections::CollectionChangeAction;
        switch (change.Action) {
        case CollectionChangeAction::Add: {
            const int at = static_cast<int>(change.NewStartingIndex);
            beginInsertRows({}, at, at + static_cast<int>(change.NewItemCount) - 1);
            const auto from = source_.begin() + static_cast<std::ptrdiff_t>(change.NewStartingIndex);
            rows_.insert(rows_.begin() + at, from, from + static_cast<std::ptrdiff_t>(change.NewItemCount));
            endInsertRows();
            break;
        }
        case CollectionChangeAction::Remove: {
            const int at = static_cast<int>(change.OldStartingIndex);
            beginRemoveRows({}, at, at);
            rows_.erase(rows_.begin() + at);
            endRemoveRows();
            break;
        }
        case CollectionChangeAction::Replace: {
            rows_[change.NewStartingIndex] = source_[change.NewStartingIndex];
            const int at = static_cast<int>(change.NewStartingIndex);
            emit dataChanged(index(at, 0), index(at, columnCount() - 1));
            break;
        }
        default:
            beginResetModel();
            rows_.assign(source_.begin(), source_.end());
            endResetModel();
            break;
        }
        WatchRowsOnly();
    }

    void Watch(const RowPtr& row) {
        if (watched_.count(row.get())) return;
        TRow* raw = row.get();
        const auto id = row->SubscribePropertyChanged([this, raw](std::string_view) { OnRowChanged(raw); });
        watched_.emplace(raw, std::make_pair(row, id));
    }

    void WatchRowsOnly() {
        for (const RowPtr& row : rows_) Watch(row);
        for (auto entry = watched_.begin(); entry != watched_.end();) {
            if (std::any_of(rows_.begin(), rows_.end(), [&](const RowPtr& row) { return row.get() == entry->first; })) {
                ++entry;
                continue;
            }
            entry->second.first->UnsubscribePropertyChanged(entry->second.second);
            entry = watched_.erase(entry);
        }
    }

    void OnRowChanged(const TRow* row) {
        for (int at = 0; at < rowCount(); ++at)
            if (rows_[static_cast<std::size_t>(at)].get() == row) emit dataChanged(index(at, 0), index(at, columnCount() - 1));
    }

    std::shared_ptr<const void> rowsOwner_;
    Collection& source_;
    std::vector<RowColumn<TRow>> columns_;
    std::vector<RowPtr> rows_;
    std::map<const TRow*, std::pair<RowPtr, Library::SubscriptionId>> watched_;
    Library::SubscriptionId subscription_ = 0;
};

}  // namespace Vantel::Dialogs::SwissEph
