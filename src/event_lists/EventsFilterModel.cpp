#include "event_lists/EventsFilterModel.h"

namespace Ulzo::EventLists {

using Events::Event;

EventsFilterModel::EventsFilterModel(EventsTableModel& source, QObject* parent)
    : QSortFilterProxyModel(parent), source_(source) {
    setSourceModel(&source);
    setSortRole(EventsTableModel::SortRole);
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

// Read from the events themselves rather than through SortRole's variants:
// a list of a century's events is sorted with a few million comparisons.
// Rows equal in the column fall back to time, then to the source's order:
// the proxy's sort is stable over what it showed before, so without this a
// body's events would keep the order of the previous sort.
bool EventsFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const auto column = static_cast<EventColumn>(left.column());
    const Event& a = EventAt(left.row());
    const Event& b = EventAt(right.row());
    const double keyA = SortKey(a, column);
    const double keyB = SortKey(b, column);
    if (keyA != keyB) return keyA < keyB;
    if (a.JulianDayUt != b.JulianDayUt) return a.JulianDayUt < b.JulianDayUt;
    return left.row() < right.row();
}

}  // namespace Ulzo::EventLists
