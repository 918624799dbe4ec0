/*
 * Presents a collection of named rows to a Qt view, deciding by dynamic cast whether a row is a
 * group header, a checkable item or a metric. The view reads through data and flags, and a tick
 * comes back through setData to the row itself. The row's own change signal then leads through
 * rowWatch_ to OnRowChanged, which tells the view to redraw. Membership changes arrive through the
 * base class and renew the set of watched rows.
 */
#include "studies/lists/SelectableRowsModel.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include "controls/Views/ChevronGlyph.h"
#include "studies/selection/ISelectableItem.h"
#include "studies/selection/ISelectableMetric.h"
#include "studies/selection/SelectableBodyGroup.h"
#include "studies/selection/SelectableEphemerisMetric.h"

namespace Vantel::Controls::SwissEph {

using Contracts::Interfaces::ISelectableItem;
using ViewModels::ISelectableMetric;
using ViewModels::SelectableBodyGroup;

namespace {

// The group chevron, turned down while the group is open.
QIcon ChevronIcon(bool expanded) {
    const int side = 12;
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Painter transforms apply to the path in reverse order: the glyph is first centred on the
    // origin, then turned if expanded, then moved to the middle of the pixmap at (6, 6). Rotating
    // before centring would swing it out of place.
    painter.translate(side / 2.0, side / 2.0);
    if (expanded) painter.rotate(90);
    painter.translate(-Views::ChevronGlyph::Width / 2, -Views::ChevronGlyph::Height / 2);
    painter.fillPath(Views::ChevronGlyph::RightPath(), QApplication::palette().color(QPalette::Text));
    return QIcon(pixmap);
}

}  // namespace

// rowWatch_ reports a changed row by address only, and OnRowChanged finds its position again, so
// no index is stored that an insertion could make stale.
SelectableRowsModel::SelectableRowsModel(Rows& rows, QObject* parent)
    : CollectionRowsModel(parent), source_(rows), rowWatch_([this](const void* row) { OnRowChanged(row); }) {
    // Everything a row shows: its tick, name, availability and fold.
    rowWatch_.Hear(&ISelectableItem::IsSelectedChanged)
        .Hear(&ISelectableMetric::IsAvailableChanged)
        .Hear(&ViewModels::SelectableEphemerisMetric::NameChanged)
        .Hear(&SelectableBodyGroup::IsExpandedChanged);
    rowWatch_.WatchOnly(source_);
    Follow(source_);
}

// Following must end here, while rowWatch_ still exists, because OnRowsChanged uses it.
SelectableRowsModel::~SelectableRowsModel() { StopFollowing(); }

int SelectableRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(source_.Count());
}

// An index outside the rows, or one with a parent, yields an empty value for every role.
QVariant SelectableRowsModel::data(const QModelIndex& index, int role) const {
    const RowPtr row = RowAt(index.row());
    if (!row || index.parent().isValid()) return {};
    const auto* group = dynamic_cast<const SelectableBodyGroup*>(row.get());
    const auto* selectable = dynamic_cast<const ISelectableItem*>(row.get());
    const auto* metric = dynamic_cast<const ISelectableMetric*>(row.get());
    // A row that is not a metric has no availability to check, so only the lock can disable it; a
    // group header is never enabled in this sense.
    const bool rowEnabled = !group && !isLocked_ && (!metric || metric->IsAvailable());
    switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(row->Name());
    case Qt::CheckStateRole:
        if (!selectable) return {};
        return selectable->IsSelected() ? Qt::Checked : Qt::Unchecked;
    case Qt::DecorationRole:
        if (!group) return {};
        return ChevronIcon(group->IsExpanded());
    case Qt::ForegroundRole:
        // Group headers are left out although rowEnabled is false for them, so they keep the
        // normal text colour instead of the disabled one.
        if (group || rowEnabled) return {};
        return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    case IsGroupRole: return group != nullptr;
    case IsRowEnabledRole: return rowEnabled;
    case AutomationIdRole:
        if (!group) return {};
        return QString::fromStdString(group->AutomationId());
    case StyleClassesRole: return styleClassesOf_ ? styleClassesOf_(row) : QString();
    default: return {};
    }
}

bool SelectableRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Going through flags applies the lock, the availability and the group rule in one place, so a
    // refused tick returns false and leaves the row untouched.
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable)) return false;
    auto selectable = std::dynamic_pointer_cast<ISelectableItem>(RowAt(index.row()));
    if (!selectable) return false;
    // Any value other than Qt::Checked, a partial check included, clears the selection. No
    // dataChanged is emitted here; it follows from the row's own signal.
    selectable->SetIsSelected(value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags SelectableRowsModel::flags(const QModelIndex& index) const {
    const RowPtr row = RowAt(index.row());
    if (!row) return Qt::NoItemFlags;
    // Headers take the focus, to fold by keyboard, but never the highlight.
    if (dynamic_cast<const SelectableBodyGroup*>(row.get())) return Qt::ItemIsEnabled;
    // A blocked row stays highlightable, so the menu's commands still reach
    // it; only its check box refuses input.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (data(index, IsRowEnabledRole).toBool()) flags |= Qt::ItemIsUserCheckable;
    return flags;
}

SelectableRowsModel::RowPtr SelectableRowsModel::RowAt(int row) const {
    // Callers may pass any row number, such as the -1 of an invalid index, and test the result for
    // null.
    if (row < 0 || row >= rowCount()) return nullptr;
    return source_[static_cast<std::size_t>(row)];
}

// Searches from the top by identity, not by name, and gives the first position if a row occurs
// twice.
int SelectableRowsModel::IndexOf(const Library::Interfaces::INamedItem* row) const {
    for (std::size_t i = 0; i < source_.Count(); ++i)
        if (source_[i].get() == row) return static_cast<int>(i);
    return -1;
}

void SelectableRowsModel::SetIsLocked(bool isLocked) {
    if (isLocked_ == isLocked) return;
    isLocked_ = isLocked;
    // The lock affects every row's tick and colour, so the whole range is announced; the guard
    // avoids building indexes for an empty list.
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1));
}

void SelectableRowsModel::SetStyleClassesOf(StyleClassesOf styleClassesOf) { styleClassesOf_ = std::move(styleClassesOf); }

void SelectableRowsModel::RefreshRow(int row) {
    if (RowAt(row)) emit dataChanged(index(row), index(row), {StyleClassesRole});
}

void SelectableRowsModel::OnRowsChanged(const CollectionChange&) { rowWatch_.WatchOnly(source_); }

// Does not stop at the first match, so a row held at two positions is redrawn at both.
void SelectableRowsModel::OnRowChanged(const void* row) {
    for (int at = 0; at < rowCount(); ++at)
        if (source_[static_cast<std::size_t>(at)].get() == row) emit dataChanged(index(at), index(at));
}

}  // namespace Vantel::Controls::SwissEph
