/*
 * Shows an ordered list of shared study view models to Qt views and keeps the rename subscriptions
 * in step with its rows. Changes to the rows happen between Qt's begin and end calls, which views
 * need to keep their own indexes right. Hear gives each distinct study one scope object that owns
 * its connection, so destroying the scope ends the listening. A rename then arrives in OnRenamed
 * and leaves as dataChanged for the rows showing that study.
 */
#include "workspace_viewmodels/StudiesListModel.h"

#include <algorithm>
#include <stdexcept>

namespace Ulzo::WorkspaceViewModels {

StudiesListModel::StudiesListModel(std::vector<StudyPtr> studies, QObject* parent)
    : QAbstractListModel(parent), studies_(std::move(studies)) {
    for (const auto& study : studies_) Hear(study);
}

// The studies may outlive the list; none may call back into it.
StudiesListModel::~StudiesListModel() { scopes_.clear(); }

int StudiesListModel::RowOf(const StudyViewModel* study) const {
    // A null study gives -1 even if a row holds null; a study listed twice gives its first row.
    if (!study) return -1;
    const auto found =
        std::find_if(studies_.begin(), studies_.end(), [study](const StudyPtr& row) { return row.get() == study; });
    return found == studies_.end() ? -1 : static_cast<int>(found - studies_.begin());
}

StudiesListModel::StudyPtr StudiesListModel::StudyAt(int row) const {
    if (row < 0 || row >= rowCount()) return nullptr;
    return studies_[static_cast<std::size_t>(row)];
}

void StudiesListModel::Add(StudyPtr study) {
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    studies_.push_back(std::move(study));
    Hear(studies_.back());
    endInsertRows();
}

void StudiesListModel::RemoveAt(std::size_t index) {
    if (index >= studies_.size()) throw std::out_of_range("StudiesListModel::RemoveAt");
    const int row = static_cast<int>(index);
    beginRemoveRows(QModelIndex(), row, row);
    studies_.erase(studies_.begin() + static_cast<std::ptrdiff_t>(index));
    // Runs after the erase, so a study that still has another row keeps its subscription.
    ForgetLeavers();
    endRemoveRows();
}

void StudiesListModel::Move(std::size_t oldIndex, std::size_t newIndex) {
    if (oldIndex >= studies_.size() || newIndex >= studies_.size()) throw std::out_of_range("StudiesListModel::Move");
    // Qt rejects a move onto the same place, so this returns before beginMoveRows.
    if (oldIndex == newIndex) return;
    // Qt names the row the moved one goes before, counted before the move.
    const int destination = static_cast<int>(newIndex > oldIndex ? newIndex + 1 : newIndex);
    // With A B C D, moving row 1 to 3 passes destination 4 and the rotation gives A C D B; moving
    // row 3 to 1 passes 1 and gives A D B C.
    beginMoveRows(QModelIndex(), static_cast<int>(oldIndex), static_cast<int>(oldIndex), QModelIndex(), destination);
    const auto from = studies_.begin() + static_cast<std::ptrdiff_t>(oldIndex);
    const auto to = studies_.begin() + static_cast<std::ptrdiff_t>(newIndex);
    if (oldIndex < newIndex)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    endMoveRows();
}

void StudiesListModel::Clear() {
    if (studies_.empty()) return;
    beginResetModel();
    studies_.clear();
    scopes_.clear();
    endResetModel();
}

int StudiesListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is an item, and items have no children.
    return parent.isValid() ? 0 : static_cast<int>(studies_.size());
}

QVariant StudiesListModel::data(const QModelIndex& index, int role) const {
    // Keeps the subscript below in range: an index of another model or past the last row gives an
    // empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const StudyPtr& study = studies_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return study ? QVariant(QString::fromStdString(study->Name())) : QVariant();
        case StudyRole:
            return QVariant::fromValue(study);
        default:
            return {};
    }
}

Qt::ItemFlags StudiesListModel::flags(const QModelIndex& index) const {
    // The invalid index stands for the space outside the items, where a drop is accepted too.
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QHash<int, QByteArray> StudiesListModel::roleNames() const {
    auto names = QAbstractListModel::roleNames();
    names.insert(StudyRole, "study");
    return names;
}

void StudiesListModel::Hear(const StudyPtr& study) {
    if (!study) return;
    // The lookup creates an empty entry for a new study; a filled one means it is already heard,
    // and a second connection would announce each rename twice.
    auto& scope = scopes_[study.get()];
    if (scope) return;
    scope = std::make_unique<QObject>();
    // The lambda holds a raw pointer because a shared one, stored in the study's own connection,
    // would keep the study alive.
    connect(study.get(), &StudyViewModel::NameChanged, scope.get(), [this, raw = study.get()] { OnRenamed(raw); });
}

void StudiesListModel::ForgetLeavers() {
    // The key may belong to a study already destroyed by the erase, so it is only compared, never
    // dereferenced.
    std::erase_if(scopes_, [this](const auto& heard) { return RowOf(heard.first) < 0; });
}

void StudiesListModel::OnRenamed(const StudyViewModel* study) {
    // Goes on after a match, since the same study may stand in several rows.
    for (int row = 0; row < rowCount(); ++row)
        if (studies_[static_cast<std::size_t>(row)].get() == study)
            emit dataChanged(index(row), index(row), {Qt::DisplayRole});
}

}  // namespace Ulzo::WorkspaceViewModels
