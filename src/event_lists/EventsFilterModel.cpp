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
bool EventsFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const auto column = static_cast<EventColumn>(left.column());
    return SortKey(EventAt(left.row()), column) < SortKey(EventAt(right.row()), column);
}

}  // namespace Ulzo::EventLists
