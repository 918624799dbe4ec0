#pragma once

#include <QAbstractItemModel>
#include <span>
#include <string>
#include <vector>

#include "core/Culture.h"
#include "event_lists/EventCells.h"
#include "events/Event.h"
#include "records/RecordsExporterService.h"

namespace Ulzo::EventLists {

// The text of an events list: the header line of the titles of its columns,
// then one line per event, every line ending in CR LF.

// The export: every field in double quotes, inner quotes doubled, dates in
// the long pattern with English month names, as the records' CSV has them.
// In the semicolon form the fields are parted by ";" and the position's and
// speed's decimal points are commas, as the records' CSV writes its cells.
std::string EventsCsv(const EventCells& cells, std::span<const EventColumn> columns,
                      std::span<const Events::Event> events,
                      Ulzo::Records::CsvDialect dialect = Ulzo::Records::CsvDialect::Comma);

// The copy: tab-delimited cells as the list shows them, dates in the
// culture's general form, as copied records have them.
std::string EventsTabText(const EventCells& cells, std::span<const EventColumn> columns,
                          std::span<const Events::Event> events, const Ulzo::Core::Culture& culture);

// The events `view` shows, in its order: `view` is an EventsTableModel or a
// proxy over one (filtered, sorted). A copy of plain data, cheap on the UI
// thread, so the texts above can be written elsewhere. Throws
// InvalidOperationException when no EventsTableModel lies under `view`.
std::vector<Events::Event> EventsInViewOrder(const QAbstractItemModel& view);
// The cells and columns of the EventsTableModel under `view`.
const EventCells& CellsUnder(const QAbstractItemModel& view);
const std::vector<EventColumn>& ColumnsUnder(const QAbstractItemModel& view);

// Both texts of what `view` shows, in the current culture, on the spot.
std::string EventsCsv(const QAbstractItemModel& view);
std::string EventsTabText(const QAbstractItemModel& view);

}  // namespace Ulzo::EventLists
