#pragma once

#include <QAbstractListModel>
#include <memory>
#include <vector>

#include "library/INamedItem.h"

namespace Ulzo::ObjectModel {

// Named items as a list model: each row shows its item's Name, unless the
// names are hidden (a locked dropdown); ItemRole gives the item itself.
class NamedItemsModel final : public QAbstractListModel {
    Q_OBJECT

public:
    using NamedItemPtr = std::shared_ptr<const Library::INamedItem>;
    static constexpr int ItemRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    void SetItems(std::vector<NamedItemPtr> items);
    void SetNamesHidden(bool hidden);
    // The item of a row; null for a row out of range or a null item.
    NamedItemPtr ItemAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<NamedItemPtr> items_;
    bool namesHidden_ = false;
};

}  // namespace Ulzo::ObjectModel
