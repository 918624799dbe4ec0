#pragma once

#include <QAbstractListModel>
#include <cstddef>
#include <memory>
#include <vector>

namespace Ulzo::Presets {

// A shared list of reference items (the locations) as a list model: a row per
// item, its Name as the display text. The service that keeps the list
// changes it on the UI thread, each change as its row signals (a list read or
// saved anew as one reset); readers get the items themselves by position.
template <class T>
class ReferenceListModel final : public QAbstractListModel {
public:
    using Ptr = std::shared_ptr<T>;
    using List = std::vector<Ptr>;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(items_.size());
    }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        if (role != Qt::DisplayRole ||
            !index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        const Ptr& item = items_[static_cast<std::size_t>(index.row())];
        return item ? QVariant(QString::fromStdString(item->Name)) : QVariant();
    }

    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    const Ptr& operator[](std::size_t row) const { return items_[row]; }
    typename List::const_iterator begin() const { return items_.begin(); }
    typename List::const_iterator end() const { return items_.end(); }

    void Assign(List items) {
        beginResetModel();
        items_ = std::move(items);
        endResetModel();
    }

    void Clear() { Assign({}); }

    void Add(Ptr item) {
        const int row = static_cast<int>(items_.size());
        beginInsertRows({}, row, row);
        items_.push_back(std::move(item));
        endInsertRows();
    }

private:
    List items_;
};

}  // namespace Ulzo::Presets
