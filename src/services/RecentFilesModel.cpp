/*
 * Presents a vector of paths as a flat Qt list model. Each change to the vector sits between its
 * begin and end calls, so attached views learn of it through the matching signals.
 */
#include "services/RecentFilesModel.h"

namespace Ulzo::Services {

int RecentFilesModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a row, and the rows of a flat list have no children.
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant RecentFilesModel::data(const QModelIndex& index, int role) const {
    // This also refuses a row past the end, which keeps the unchecked vector access below in
    // range.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    if (role != Qt::DisplayRole && role != FilePathRole) return {};
    return QString::fromStdString(items_[static_cast<std::size_t>(index.row())].FilePath());
}

QHash<int, QByteArray> RecentFilesModel::roleNames() const {
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(FilePathRole, "filePath");
    return names;
}

void RecentFilesModel::Assign(std::vector<FilePathItem> items) {
    beginResetModel();
    items_ = std::move(items);
    endResetModel();
}

void RecentFilesModel::Insert(std::size_t row, FilePathItem item) {
    const int at = static_cast<int>(row);
    beginInsertRows({}, at, at);
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(row), std::move(item));
    endInsertRows();
}

// `row` must be below Count(), whereas Insert also takes Count() itself, to append.
void RecentFilesModel::RemoveAt(std::size_t row) {
    const int at = static_cast<int>(row);
    beginRemoveRows({}, at, at);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(row));
    endRemoveRows();
}

}  // namespace Ulzo::Services
