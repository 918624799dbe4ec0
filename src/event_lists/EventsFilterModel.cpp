#include "event_lists/EventsFilterModel.h"

namespace Ulzo::EventLists {

using Events::Event;

EventsFilterModel::EventsFilterModel(EventsTableModel& source, QObject* parent)
    : QSortFilterProxyModel(parent), source_(source) {
    setSourceModel(&source);
    setSortRole(EventsTableModel::SortRole);
    // Rows are only ever appended, which KeysOf sees by their count; a reset
    // may bring other events in the same number. Before it, as the proxy
    // sorts again on the reset itself.
    connect(&source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { keys_.clear(); });
}

void EventsFilterModel::SetBodies(std::optional<std::set<int32_t>> bodies) {
    bodies_ = std::move(bodies);
    invalidateRowsFilter();
}

void EventsFilterModel::SetKinds(std::optional<std::set<Events::EventKind>> kinds) {
    kinds_ = std::move(kinds);
    invalidateRowsFilter();
}

const Event& EventsFilterModel::EventAt(int sourceRow) const {
    return source_.Events()[static_cast<size_t>(sourceRow)];
}

bool EventsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    const Event& event = EventAt(sourceRow);
    if (kinds_ && !kinds_->contains(event.Kind)) return false;
    if (bodies_ && !bodies_->contains(event.Body) && !bodies_->contains(event.OtherBody)) return false;
    return true;
}

// Reads the keys SortRole gives, without making a variant of each: a list of
// a century's events is sorted with a few million comparisons. Rows equal in the column fall back to time, then to the
// source's order: the proxy's sort is stable over what it showed before, so without this a body's events would keep the
// order of the previous sort.
bool EventsFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const std::vector<SortKeys>& keys = KeysOf(source_.ColumnAt(left.column()));
    const SortKeys& a = keys[static_cast<size_t>(left.row())];
    const SortKeys& b = keys[static_cast<size_t>(right.row())];
    if (a.Key != b.Key) return a.Key < b.Key;
    if (a.JulianDayUt != b.JulianDayUt) return a.JulianDayUt < b.JulianDayUt;
    return left.row() < right.row();
}

const std::vector<EventsFilterModel::SortKeys>& EventsFilterModel::KeysOf(EventColumn column) const {
    const std::vector<Event>& events = source_.Events();
    if (keysColumn_ != static_cast<int>(column)) keys_.clear();
    keysColumn_ = static_cast<int>(column);
    // As the source's own list: rows arriving in slices would otherwise move
    // every key once per slice.
    keys_.reserve(events.capacity());
    for (size_t row = keys_.size(); row < events.size(); ++row)
        keys_.push_back({SortKey(events[row], column), events[row].JulianDayUt});
    return keys_;
}

}  // namespace Ulzo::EventLists
