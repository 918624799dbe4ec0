/*
 * Turns events into text, as quoted CSV or as tab-delimited cells, through one shared loop that
 * writes a header line and then a line per event. The two forms hand that loop different
 * callbacks: one writes a date cell, the other puts the separator and the cell's text into the
 * output. The overloads that take a view find the events model beneath it, copy the events in the
 * order shown, and pass these with the model's cells and columns to the overloads that take plain
 * data.
 */
#include "event_lists/EventsText.h"

#include <QAbstractProxyModel>
#include <functional>
#include <string_view>

#include "core/Exceptions.h"
#include "event_lists/EventsTableModel.h"
#include "library/CsvFormatter.h"
#include "library/Localization.h"
#include "records/CsvChunkWriter.h"

namespace Ulzo::EventLists {

using Events::Event;

namespace {

const EventsTableModel& EventsUnder(const QAbstractItemModel& view) {
    // Proxies are peeled off one at a time, however many are stacked. A proxy without a source
    // makes the pointer null, which ends the loop and leads to the throw below. The result refers
    // to the model itself, so it must not outlive that model.
    const QAbstractItemModel* model = &view;
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model)) model = proxy->sourceModel();
    const auto* events = qobject_cast<const EventsTableModel*>(model);
    if (!events) throw Ulzo::Core::InvalidOperationException("The list shows no events.");
    return *events;
}

// About the length of a line of either text, so the text grows once.
constexpr size_t TypicalLineLength = 96;

// The header line, then a line per event. `dateText` writes the date cells;
// the others read as the list shows them.
std::string Text(const EventCells& cells, std::span<const EventColumn> columns, std::span<const Event> events,
                 const std::function<std::string(const Event&, EventColumn)>& dateText,
                 const std::function<void(std::string&, std::string_view, int column)>& appendCell) {
    std::string out;
    out.reserve((events.size() + 1) * TypicalLineLength);
    // Titles go through the same appendCell as the data, so the header gets the same quoting and
    // separators. The column index is passed along so that the callback can tell the first cell of
    // a line from the later ones.
    for (size_t column = 0; column < columns.size(); ++column)
        appendCell(out, ColumnTitle(columns[column]), static_cast<int>(column));
    out += "\r\n";
    for (const Event& event : events) {
        for (size_t column = 0; column < columns.size(); ++column) {
            const EventColumn which = columns[column];
            // Date columns bypass cells.Text, because each form writes its dates with its own
            // pattern and culture.
            appendCell(out, IsDateColumn(which) ? dateText(event, which) : cells.Text(event, which),
                       static_cast<int>(column));
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace

std::string EventsCsv(const EventCells& cells, std::span<const EventColumn> columns, std::span<const Event> events,
                      Ulzo::Records::CsvDialect dialect) {
    const std::string& pattern = Ulzo::Library::Localization::LongDateTimeFormat();
    const bool decimalComma = dialect == Ulzo::Records::CsvDialect::SemicolonDecimalComma;
    return Text(
        cells, columns, events,
        [&](const Event& event, EventColumn column) {
            return cells.DateTimeText(event, column, pattern, Ulzo::Core::Culture::Invariant());
        },
        [decimalComma, columns](std::string& out, std::string_view text, int column) {
            // The separator goes before each cell but the first, so no line ends in one. It is a
            // semicolon when the comma serves as the decimal point.
            if (column) out += decimalComma ? ';' : ',';
            std::string field = Ulzo::Library::CsvFormatter::EscapeField(text);
            // The numbers alone: a body's or an event's name may hold a point of its own.
            const EventColumn which = columns[static_cast<std::size_t>(column)];
            // One character replaces another, so the field keeps its length and the index stays
            // right while the loop edits it.
            if (decimalComma && (which == EventColumn::Position || which == EventColumn::Speed))
                for (std::size_t i = 0; i < field.size(); ++i)
                    if (field[i] == '.' && Ulzo::Records::CsvChunkWriter::IsDecimalPoint(field, i)) field[i] = ',';
            out += '"';
            out += field;
            out += '"';
        });
}

std::string EventsTabText(const EventCells& cells, std::span<const EventColumn> columns, std::span<const Event> events,
                          const Ulzo::Core::Culture& culture) {
    const std::string pattern = culture.GeneralDateTimePattern();
    return Text(
        cells, columns, events,
        [&](const Event& event, EventColumn column) { return cells.DateTimeText(event, column, pattern, culture); },
        [](std::string& out, std::string_view text, int column) {
            if (column) out += '\t';
            out += text;
        });
}

std::vector<Event> EventsInViewOrder(const QAbstractItemModel& view) {
    const std::vector<Event>& events = EventsUnder(view).Events();
    std::vector<Event> shown;
    shown.reserve(static_cast<size_t>(view.rowCount()));
    for (int row = 0; row < view.rowCount(); ++row) {
        // The row is asked for through the outermost view, so sorting and filtering are already
        // applied and no proxy has to be mapped by hand. If a sort puts the model's row 7 first,
        // view row 0 answers 7 and events[7] is copied first.
        const int sourceRow = view.index(row, 0).data(EventsTableModel::SourceRowRole).toInt();
        shown.push_back(events[static_cast<size_t>(sourceRow)]);
    }
    return shown;
}

// The reference leads into the model under the view, so it is good only while that model lives.
const EventCells& CellsUnder(const QAbstractItemModel& view) { return EventsUnder(view).Cells(); }

const std::vector<EventColumn>& ColumnsUnder(const QAbstractItemModel& view) { return EventsUnder(view).Columns(); }

std::string EventsCsv(const QAbstractItemModel& view) {
    // No dialect is passed, so this takes the default comma form.
    return EventsCsv(CellsUnder(view), ColumnsUnder(view), EventsInViewOrder(view));
}

std::string EventsTabText(const QAbstractItemModel& view) {
    return EventsTabText(CellsUnder(view), ColumnsUnder(view), EventsInViewOrder(view),
                         *Ulzo::Core::Culture::Current());
}

}  // namespace Ulzo::EventLists
