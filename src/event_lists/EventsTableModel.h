#pragma once

#include <QAbstractTableModel>
#include <memory>
#include <span>
#include <vector>

#include "event_lists/EventCells.h"
#include "events/Event.h"

namespace Ulzo::EventLists {

// The events of a search as the study's Events list shows them, one row per
// event (a retrograde span is one), columns as Columns() lists them. Lives on the UI thread: a search's result
// arrives as one reset, or in batches, each one insertion of exactly its rows.
class EventsTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Roles {
        // What the column sorts by, as a number: the Julian day of the date,
        // the body and other body, the kind and its detail, the degrees.
        SortRole = Qt::UserRole + 1,
        // The event's Body and OtherBody (NoBody for a single body), as ints.
        BodyRole,
        OtherBodyRole,
        // The event's EventKind, as an int.
        KindRole,
        // The row's index in this model, which survives every proxy above it.
        SourceRowRole,
        // In headerData: whether the column shows dates, as a bool, so a view
        // can give a column the width of a date before any row holds one.
        DateColumnRole,
    };

    // Throws TimeZoneNotFoundException for a zone the database does not hold.
    explicit EventsTableModel(const EventListSettings& settings, QObject* parent = nullptr);
    ~EventsTableModel() override;

    // The study's settings changed (a zone, a cell format): every cell reads
    // anew, a reset.
    void SetSettings(const EventListSettings& settings);
    // One reset to these rows, in these columns.
    void SetEvents(std::vector<Events::Event> events, std::vector<EventColumn> columns = FixedColumns());
    // One insertion of them all at the end; nothing is announced for none.
    void AppendEvents(std::span<const Events::Event> events);
    // A reset to no rows, in these columns.
    void Clear(std::vector<EventColumn> columns = FixedColumns());
    // Room for this many rows, so that a list arriving in batches is not
    // copied again as it grows; announces nothing.
    void Reserve(std::size_t rows) { events_.reserve(rows); }

    const std::vector<Events::Event>& Events() const { return events_; }
    const EventCells& Cells() const { return *cells_; }
    const std::vector<EventColumn>& Columns() const { return columns_; }
    EventColumn ColumnAt(int section) const { return columns_[static_cast<std::size_t>(section)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QString DisplayText(const Events::Event& event, EventColumn column) const;

    std::shared_ptr<const EventCells> cells_;
    std::vector<Events::Event> events_;
    std::vector<EventColumn> columns_ = FixedColumns();
};

// What a column sorts by, comparable as a double.
double SortKey(const Events::Event& event, EventColumn column);

}  // namespace Ulzo::EventLists
