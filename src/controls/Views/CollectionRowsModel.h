#pragma once

#include <QAbstractItemModel>
#include <functional>
#include <utility>

#include "library/ObservableCollection.h"

namespace Vantel::Controls::Views {

// An item model whose rows are an observable collection, read straight from
// it. Each change of the collection reaches the views as the matching row
// signals: told before the collection changes and again after it, so a view
// never reads rows it has not been told of, and a batch appended at once is
// one insertion of exactly those rows. `TModel` is QAbstractListModel or
// QAbstractTableModel; the derived model's rowCount is the collection's count.
template <class TModel>
class CollectionRowsModel : public TModel {
public:
    using TModel::TModel;
    ~CollectionRowsModel() override { StopFollowing(); }

    CollectionRowsModel(const CollectionRowsModel&) = delete;
    CollectionRowsModel& operator=(const CollectionRowsModel&) = delete;

protected:
    using CollectionChange = Library::Collections::CollectionChange;
    using CollectionChangeAction = Library::Collections::CollectionChangeAction;

    // Follows one collection at a time; the collection must outlive the
    // following or be let go of first. Changing what is followed is the
    // caller's reset to announce.
    template <class T>
    void Follow(Library::Collections::ObservableCollection<T>& rows) {
        StopFollowing();
        const auto changing = rows.SubscribeCollectionChanging([this](const CollectionChange& change) { Begin(change); });
        const auto changed = rows.SubscribeCollectionChanged([this](const CollectionChange& change) { End(change); });
        stopFollowing_ = [&rows, changing, changed] {
            rows.UnsubscribeCollectionChanging(changing);
            rows.UnsubscribeCollectionChanged(changed);
        };
    }

    void StopFollowing() {
        if (auto stop = std::exchange(stopFollowing_, nullptr)) stop();
    }

    // After the views have been told of a change: the place for state kept
    // per row and for the model's own signals.
    virtual void OnRowsChanged(const CollectionChange&) {}

    // Redraws every column of a row.
    void EmitRowChanged(int row, const QList<int>& roles = {}) {
        const int lastColumn = static_cast<const QAbstractItemModel*>(this)->columnCount() - 1;
        if (lastColumn >= 0) emit this->dataChanged(this->index(row, 0), this->index(row, lastColumn), roles);
    }

private:
    static int Row(std::size_t index) { return static_cast<int>(index); }

    void Begin(const CollectionChange& change) {
        switch (change.Action) {
        case CollectionChangeAction::Add: {
            const int first = Row(change.NewStartingIndex);
            this->beginInsertRows({}, first, first + Row(change.NewItemCount) - 1);
            break;
        }
        case CollectionChangeAction::Remove: {
            const int first = Row(change.OldStartingIndex);
            this->beginRemoveRows({}, first, first + Row(change.OldItemCount) - 1);
            break;
        }
        case CollectionChangeAction::Move: {
            // Qt names the row the moved one goes before, counted before the move.
            const int from = Row(change.OldStartingIndex);
            const int to = Row(change.NewStartingIndex);
            this->beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
            break;
        }
        case CollectionChangeAction::Replace: break;
        case CollectionChangeAction::Reset: this->beginResetModel(); break;
        }
    }

    void End(const CollectionChange& change) {
        switch (change.Action) {
        case CollectionChangeAction::Add: this->endInsertRows(); break;
        case CollectionChangeAction::Remove: this->endRemoveRows(); break;
        case CollectionChangeAction::Move: this->endMoveRows(); break;
        case CollectionChangeAction::Replace: EmitRowChanged(Row(change.NewStartingIndex)); break;
        case CollectionChangeAction::Reset: this->endResetModel(); break;
        }
        OnRowsChanged(change);
    }

    std::function<void()> stopFollowing_;
};

}  // namespace Vantel::Controls::Views
