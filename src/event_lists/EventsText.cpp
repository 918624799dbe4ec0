#include "event_lists/EventsText.h"

#include <QAbstractProxyModel>
#include <functional>
#include <string_view>

#include "core/Culture.h"
#include "core/Exceptions.h"
#include "event_lists/EventsTableModel.h"
#include "library/CsvFormatter.h"
#include "library/Localization.h"

namespace Ulzo::EventLists {

using Events::Event;

namespace {

const EventsTableModel& EventsUnder(const QAbstractItemModel& view) {
    const QAbstractItemModel* model = &view;
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model)) model = proxy->sourceModel();
    const auto* events = qobject_cast<const EventsTableModel*>(model);
    if (!events) throw Vantel::InvalidOperationException("The list shows no events.");
    return *events;
}

// The header line, then each row in the view's order. `dateText` writes the
// date cell; the others read as the list shows them.
std::string Text(const QAbstractItemModel& view, const std::function<std::string(const Event&)>& dateText,
                 const std::function<void(std::string&, std::string_view, int column)>& appendCell) {
    const EventsTableModel& events = EventsUnder(view);
    std::string out;
    for (int column = 0; column < EventColumnCount; ++column)
        appendCell(out, ColumnTitle(static_cast<EventColumn>(column)), column);
    out += "\r\n";
    for (int row = 0; row < view.rowCount(); ++row) {
        const int sourceRow = view.index(row, 0).data(EventsTableModel::SourceRowRole).toInt();
        const Event& event = events.Events()[static_cast<size_t>(sourceRow)];
        for (int column = 0; column < EventColumnCount; ++column) {
            const auto which = static_cast<EventColumn>(column);
            appendCell(out, which == EventColumn::DateTime ? dateText(event) : events.Cells().Text(event, which),
                       column);
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace

std::string EventsCsv(const QAbstractItemModel& view) {
    const EventCells& cells = EventsUnder(view).Cells();
    const std::string& pattern = Vantel::Library::Localization::LongDateTimeFormat();
    return Text(
        view, [&](const Event& event) { return cells.DateTimeText(event, pattern, Vantel::Culture::Invariant()); },
        [](std::string& out, std::string_view text, int column) {
            if (column) out += ',';
            out += '"';
            out += Vantel::Library::CsvFormatter::EscapeField(text);
            out += '"';
        });
}

std::string EventsTabText(const QAbstractItemModel& view) {
    const EventCells& cells = EventsUnder(view).Cells();
    const auto culture = Vantel::Culture::Current();
    const std::string pattern = culture->GeneralDateTimePattern();
    return Text(
        view, [&](const Event& event) { return cells.DateTimeText(event, pattern, *culture); },
        [](std::string& out, std::string_view text, int column) {
            if (column) out += '\t';
            out += text;
        });
}

}  // namespace Ulzo::EventLists
