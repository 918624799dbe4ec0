#include "views/mainwindow/StudiesListModel.h"

#include <algorithm>

namespace Ulzo::Views {

StudiesListModel::StudiesListModel(IconProvider iconProvider, QObject* parent)
    : QAbstractListModel(parent), iconProvider_(std::move(iconProvider)) {}

StudiesListModel::~StudiesListModel() { Detach(); }

void StudiesListModel::SetSource(std::shared_ptr<Collection> studies) {
    beginResetModel();
    Detach();
    studies_ = std::move(studies);
    if (studies_) {
        collectionSubscription_ = studies_->SubscribeCollectionChanged([this](const auto&) { Rebuild(); });
        SubscribeToNames();
    }
    endResetModel();
    emit RowsRebuilt();
}

void StudiesListModel::Detach() {
    UnsubscribeFromNames();
    if (studies_) studies_->UnsubscribeCollectionChanged(collectionSubscription_);
    collectionSubscription_ = 0;
}

// The list is short; rebuilding it whole keeps the rows and the subscriptions
// exactly in step with the collection whatever the change was.
void StudiesListModel::Rebuild() {
    beginResetModel();
    UnsubscribeFromNames();
    SubscribeToNames();
    endResetModel();
    emit RowsRebuilt();
}

void StudiesListModel::SubscribeToNames() {
    for (const StudyPtr& study : *studies_) {
        const auto id = study->SubscribePropertyChanged([this, raw = study.get()](std::string_view name) {
            if (name != "Name") return;
            for (int row = 0; row < rowCount(); ++row)
                if ((*studies_)[static_cast<std::size_t>(row)].get() == raw) emit dataChanged(index(row), index(row));
        });
        nameSubscriptions_.emplace_back(study, id);
    }
}

void StudiesListModel::UnsubscribeFromNames() {
    for (auto& [study, id] : nameSubscriptions_) study->UnsubscribePropertyChanged(id);
    nameSubscriptions_.clear();
}

int StudiesListModel::RowOf(const StudyPtr& study) const {
    if (!studies_ || !study) return -1;
    const auto found = std::find(studies_->begin(), studies_->end(), study);
    return found == studies_->end() ? -1 : static_cast<int>(found - studies_->begin());
}

StudiesListModel::StudyPtr StudiesListModel::StudyAt(int row) const {
    if (row < 0 || row >= rowCount()) return nullptr;
    return (*studies_)[static_cast<std::size_t>(row)];
}

void StudiesListModel::RefreshIcons() {
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1), {Qt::DecorationRole});
}

int StudiesListModel::rowCount(const QModelIndex& parent) const {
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
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

}  // namespace Ulzo::Views
