#pragma once

#include <QSortFilterProxyModel>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "event_lists/EventsTableModel.h"
#include "events/Event.h"

namespace Ulzo::EventLists {

// The events list as shown: only the chosen bodies and kinds, sorted by any
// column's number (SortRole), never by its text, so dates sort in time across
// days and months and positions by degrees.
class EventsFilterModel final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    // Shows `source`, which must outlive it.
    explicit EventsFilterModel(EventsTableModel& source, QObject* parent = nullptr);

    // Events of these bodies only: a pair shows when either of its bodies is
    // chosen. None (the default) shows every body.
    void SetBodies(std::optional<std::set<int32_t>> bodies);
    // Events of these kinds only; none shows every kind.
    void SetKinds(std::optional<std::set<Events::EventKind>> kinds);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    struct SortKeys {
        double Key;
        double JulianDayUt;
    };
    const Events::Event& EventAt(int sourceRow) const;
    // The sort column's keys of every source row, made when first asked.
    const std::vector<SortKeys>& KeysOf(EventColumn column) const;

    EventsTableModel& source_;
    std::optional<std::set<int32_t>> bodies_;
    std::optional<std::set<Events::EventKind>> kinds_;
    // A sort reads each row's key some twenty times; read from the events,
    // scattered over memory, the reads cost more than the sort itself.
    mutable std::vector<SortKeys> keys_;
    mutable int keysColumn_ = -1;
};

}  // namespace Ulzo::EventLists
