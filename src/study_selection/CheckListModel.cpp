/*
 * Serves a flat list of shared rows to Qt views, finding out what a row can do by dynamic_cast
 * instead of a stored kind. Two vectors run in parallel: rows_ holds the rows, and scopes_ holds
 * at the same index the context object of that row's connections, so every insertion, removal or
 * reset must change both alike. A user's tick goes through setData into the row itself; the redraw
 * comes back separately, when the row's signal reaches EmitRowChanged and becomes dataChanged.
 */
#include "study_selection/CheckListModel.h"

#include "study_selection/ISelectableMetric.h"
#include "study_selection/SelectableBodyGroup.h"
#include "study_selection/SelectableEphemerisMetric.h"

namespace Ulzo::StudySelection {

CheckListModel::CheckListModel(QObject* parent) : QAbstractListModel(parent) {}

CheckListModel::~CheckListModel() = default;

int CheckListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant CheckListModel::data(const QModelIndex& index, int role) const {
    const RowPtr row = RowAt(index.row());
    if (!row || index.parent().isValid()) return {};
    const auto* group = dynamic_cast<const SelectableBodyGroup*>(row.get());
    const auto* selectable = dynamic_cast<const ISelectableItem*>(row.get());
    const auto* metric = dynamic_cast<const ISelectableMetric*>(row.get());
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(row->Name());
        case Qt::CheckStateRole:
            // An empty value, unlike Unchecked, tells the view to draw no check box at all, which
            // is what a header needs.
            if (!selectable) return {};
            return selectable->IsSelected() ? Qt::Checked : Qt::Unchecked;
        case IsGroupRole:
            return group != nullptr;
        case IsRowEnabledRole:
            // The availability test applies to metric rows only; for a body row the cast gives
            // null and the lock alone decides.
            return !group && !isLocked_ && (!metric || metric->IsAvailable());
        case AutomationIdRole:
            if (!group) return {};
            return QString::fromStdString(group->AutomationId());
        case IsExpandedRole:
            if (!group) return {};
            return group->IsExpanded();
        default:
            return {};
    }
}

bool CheckListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Going through flags() makes a locked list or a blocked metric refuse the write here too, not
    // just in the view.
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable)) return false;
    auto selectable = std::dynamic_pointer_cast<ISelectableItem>(RowAt(index.row()));
    if (!selectable) return false;
    // Only Checked selects; a partial check counts as unchecked. No dataChanged is emitted here,
    // since the row's IsSelectedChanged signal brings it.
    selectable->SetIsSelected(value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags CheckListModel::flags(const QModelIndex& index) const {
    const RowPtr row = RowAt(index.row());
    if (!row || index.parent().isValid()) return Qt::NoItemFlags;
    // Headers take the focus, to fold by keyboard, but never the highlight.
    if (dynamic_cast<const SelectableBodyGroup*>(row.get())) return Qt::ItemIsEnabled;
    // A blocked row stays highlightable, so the menu's commands still reach
    // it; only its check box refuses input.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Asking data() keeps the rule for lock and availability in one place, so the flag and the
    // role cannot disagree.
    if (data(index, IsRowEnabledRole).toBool()) flags |= Qt::ItemIsUserCheckable;
    return flags;
}

CheckListModel::RowPtr CheckListModel::RowAt(int row) const {
    if (row < 0 || row >= rowCount()) return nullptr;
    return rows_[static_cast<std::size_t>(row)];
}

// Compares addresses, not names, so two rows with equal names stay distinct.
int CheckListModel::IndexOf(const Library::INamedItem* row) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].get() == row) return static_cast<int>(i);
    return -1;
}

void CheckListModel::SetIsLocked(bool isLocked) {
    if (isLocked_ == isLocked) return;
    isLocked_ = isLocked;
    if (!rows_.empty()) emit dataChanged(index(0), index(rowCount() - 1), {IsRowEnabledRole});
}

void CheckListModel::SetRows(std::vector<RowPtr> rows) {
    if (rows_.empty()) {
        InsertRowsAt(0, rows);
        return;
    }
    beginResetModel();
    // The old connections end before the old rows are let go, and scopes_ starts empty so that the
    // loop below refills it in step with rows_.
    scopes_.clear();
    rows_ = std::move(rows);
    for (const auto& row : rows_) scopes_.push_back(Listen(row));
    endResetModel();
}

void CheckListModel::AppendRows(const std::vector<RowPtr>& rows) { InsertRowsAt(rowCount(), rows); }

void CheckListModel::InsertRowsAt(int at, const std::vector<RowPtr>& rows) {
    if (rows.empty()) return;
    // Qt expects the last index inclusive: three rows inserted at 2 are announced as 2 to 4. The
    // caller must keep the position between 0 and rowCount().
    beginInsertRows({}, at, at + static_cast<int>(rows.size()) - 1);
    std::vector<std::unique_ptr<QObject>> scopes;
    for (const auto& row : rows) scopes.push_back(Listen(row));
    rows_.insert(rows_.begin() + at, rows.begin(), rows.end());
    // Scopes are unique pointers and cannot be copied, so they are moved in, at the same position
    // as their rows.
    scopes_.insert(scopes_.begin() + at, std::make_move_iterator(scopes.begin()),
                   std::make_move_iterator(scopes.end()));
    endInsertRows();
}

// The whole range must lie within the list, as only the count is checked. Two rows removed at 3
// are announced as 3 to 4.
void CheckListModel::RemoveRowsAt(int at, int count) {
    if (count <= 0) return;
    beginRemoveRows({}, at, at + count - 1);
    rows_.erase(rows_.begin() + at, rows_.begin() + at + count);
    scopes_.erase(scopes_.begin() + at, scopes_.begin() + at + count);
    endRemoveRows();
}

std::unique_ptr<QObject> CheckListModel::Listen(const RowPtr& row) {
    auto scope = std::make_unique<QObject>();
    // The pointer serves only to identify the row later; holding no shared pointer keeps the
    // connection from prolonging the row's life.
    const QObject* source = dynamic_cast<const QObject*>(row.get());
    const auto changed = [this, source](QList<int> roles) {
        return [this, source, roles] { EmitRowChanged(source, roles); };
    };
    // These tests are not exclusive: a metric row is also a selectable item, so it gets the tick
    // connection as well as the availability one.
    if (auto* selectable = dynamic_cast<ISelectableItem*>(row.get()))
        connect(selectable, &ISelectableItem::IsSelectedChanged, scope.get(), changed({Qt::CheckStateRole}));
    if (auto* metric = dynamic_cast<ISelectableMetric*>(row.get()))
        connect(metric, &ISelectableMetric::IsAvailableChanged, scope.get(), changed({IsRowEnabledRole}));
    if (auto* metric = dynamic_cast<SelectableEphemerisMetric*>(row.get()))
        connect(metric, &SelectableEphemerisMetric::NameChanged, scope.get(), changed({Qt::DisplayRole}));
    if (auto* group = dynamic_cast<SelectableBodyGroup*>(row.get()))
        connect(group, &SelectableBodyGroup::IsExpandedChanged, scope.get(), changed({IsExpandedRole}));
    return scope;
}

void CheckListModel::EmitRowChanged(const QObject* row, const QList<int>& roles) {
    // A row may stand in more than one place; each place redraws.
    for (std::size_t at = 0; at < rows_.size(); ++at) {
        // The cast is needed because rows are stored by their INamedItem base, whose address can
        // differ from that of the QObject base.
        if (dynamic_cast<const QObject*>(rows_[at].get()) != row) continue;
        const QModelIndex changed = index(static_cast<int>(at));
        emit dataChanged(changed, changed, roles);
    }
}

}  // namespace Ulzo::StudySelection
