/*
 * Presents a shared collection of studies as a flat list and keeps views informed as it changes.
 * SetSource swaps the collection inside a model reset and moves both the row following and the
 * name watch to it. Later row changes renew the name watch, and a rename repaints the rows of that
 * study. RowsChanged goes out after the rows are in place, so a listener can look rows up at once.
 */
#include "views/mainwindow/StudiesListModel.h"

#include <algorithm>

namespace Ulzo::Views {

StudiesListModel::StudiesListModel(IconProvider iconProvider, QObject* parent)
    : CollectionRowsModel(parent),
      iconProvider_(std::move(iconProvider)),
      names_([this](const void* study) { OnStudyRenamed(study); }) {
    names_.Hear(&Vantel::Controls::SwissEph::ViewModels::StudyViewModel::NameChanged);
}

StudiesListModel::~StudiesListModel() { StopFollowing(); }

void StudiesListModel::SetSource(std::shared_ptr<Collection> studies) {
    beginResetModel();
    // Following of the old collection ends before studies_ lets go of it, as this may be its last
    // owner.
    StopFollowing();
    studies_ = std::move(studies);
    if (studies_) {
        Follow(*studies_);
        names_.WatchOnly(*studies_);
    } else {
        names_.StopAll();
    }
    endResetModel();
    emit RowsChanged();
}

void StudiesListModel::OnRowsChanged(const CollectionChange&) {
    // The watch is set to the collection's present studies, so added ones are heard and removed
    // ones no longer are.
    names_.WatchOnly(*studies_);
    emit RowsChanged();
}

void StudiesListModel::OnStudyRenamed(const void* study) {
    // The pointer serves only as an identity to compare. The loop does not stop at a match, so a
    // study listed twice has both rows refreshed.
    for (int row = 0; row < rowCount(); ++row)
        if ((*studies_)[static_cast<std::size_t>(row)].get() == study) emit dataChanged(index(row), index(row));
}

int StudiesListModel::RowOf(const StudyPtr& study) const {
    // A null study gives -1 without a search, so it cannot match an empty entry.
    if (!studies_ || !study) return -1;
    const auto found = std::find(studies_->begin(), studies_->end(), study);
    return found == studies_->end() ? -1 : static_cast<int>(found - studies_->begin());
}

StudiesListModel::StudyPtr StudiesListModel::StudyAt(int row) const {
    if (row < 0 || row >= rowCount()) return nullptr;
    return (*studies_)[static_cast<std::size_t>(row)];
}

void StudiesListModel::RefreshIcons() {
    // With no rows, rowCount() - 1 would be -1 and give an invalid index, hence the check. Naming
    // the role lets views leave the texts alone.
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1), {Qt::DecorationRole});
}

int StudiesListModel::rowCount(const QModelIndex& parent) const {
    // A list has no children, so a valid parent reports no rows.
    if (parent.isValid() || !studies_) return 0;
    return static_cast<int>(studies_->Count());
}

QVariant StudiesListModel::data(const QModelIndex& index, int role) const {
    const StudyPtr study = index.isValid() ? StudyAt(index.row()) : nullptr;
    if (!study) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return role == Qt::DisplayRole ? QVariant(QString::fromStdString(study->Name())) : QVariant();
        case Qt::DecorationRole:
            return iconProvider_ ? QVariant(iconProvider_(study)) : QVariant();
        case StudyRole:
            return QVariant::fromValue(Vantel::Controls::Contracts::DataContextPtr(study));
        default:
            return {};
    }
}

Qt::ItemFlags StudiesListModel::flags(const QModelIndex& index) const {
    // The invalid index stands for the space outside the rows, which takes drops too but cannot be
    // selected or dragged.
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

}  // namespace Ulzo::Views
