/*
 * Serves a flat list of shared items to Qt views, replacing the list as a whole and never row by
 * row. Hiding the names changes only what is displayed, and the setting outlasts a new list.
 */
#include "objectmodel/NamedItemsModel.h"

namespace Ulzo::ObjectModel {

void NamedItemsModel::SetItems(std::vector<NamedItemPtr> items) {
    beginResetModel();
    items_ = std::move(items);
    endResetModel();
}

void NamedItemsModel::SetNamesHidden(bool hidden) {
    if (hidden == namesHidden_) return;
    namesHidden_ = hidden;
    // With three items this reports rows 0 to 2; an empty list has no last row to name.
    if (!items_.empty()) emit dataChanged(index(0), index(rowCount() - 1), {Qt::DisplayRole});
}

NamedItemsModel::NamedItemPtr NamedItemsModel::ItemAt(int row) const {
    if (row < 0 || row >= rowCount()) return nullptr;
    return items_[static_cast<std::size_t>(row)];
}

int NamedItemsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant NamedItemsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const NamedItemPtr& item = items_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            if (namesHidden_ || !item) return QString();
            return QString::fromStdString(item->Name());
        // Still given while the names are hidden, so a selection can be resolved to its item.
        case ItemRole: return QVariant::fromValue(item);
        default: return {};
    }
}

}  // namespace Ulzo::ObjectModel
