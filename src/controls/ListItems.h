#pragma once

#include <QAbstractItemModel>
#include <QListView>
#include <QVariant>
#include <optional>

namespace Ulzo::Controls {

// A list's items are the data of its rows in one role, of one type.

template <class T>
std::optional<T> ItemAt(const QModelIndex& index, int role) {
    if (!index.isValid()) return std::nullopt;
    const QVariant data = index.data(role);
    if (data.metaType() != QMetaType::fromType<T>()) return std::nullopt;
    return data.value<T>();
}

// The first row that holds item, or -1.
template <class T>
int RowOf(const QListView& view, const T& item, int role) {
    const QAbstractItemModel* model = view.model();
    if (!model) return -1;
    const int count = model->rowCount(view.rootIndex());
    for (int row = 0; row < count; ++row) {
        const auto candidate = ItemAt<T>(model->index(row, view.modelColumn(), view.rootIndex()), role);
        if (candidate && *candidate == item) return row;
    }
    return -1;
}

}  // namespace Ulzo::Controls
