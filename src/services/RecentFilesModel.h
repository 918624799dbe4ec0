#pragma once

#include <QAbstractListModel>
#include <cstddef>
#include <vector>

#include "services/FilePathItem.h"

namespace Ulzo::Services {

// The recent files, newest first, as the File menu lists them: one row per
// file, its path as the display text. Only the recent-files manager changes
// it, on the UI thread; the menu is rebuilt from the model's row signals.
class RecentFilesModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { FilePathRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    const FilePathItem& operator[](std::size_t row) const { return items_[row]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // One reset: the list as the file held it.
    void Assign(std::vector<FilePathItem> items);
    void Insert(std::size_t row, FilePathItem item);
    void RemoveAt(std::size_t row);

private:
    std::vector<FilePathItem> items_;
};

}  // namespace Ulzo::Services
