#pragma once

#include <QAbstractItemModel>
#include <string>

namespace Ulzo::EventLists {

// The rows of an events list in the order `view` shows them: `view` is an
// EventsTableModel or a proxy over one (filtered, sorted). Every line ends in
// CR LF, the header line of the column titles first.

// The export: every field in double quotes, inner quotes doubled, dates in
// the long pattern with English month names, as the records' CSV has them.
std::string EventsCsv(const QAbstractItemModel& view);

// The copy: tab-delimited cells as the list shows them, dates in the
// culture's general form, as copied records have them.
std::string EventsTabText(const QAbstractItemModel& view);

}  // namespace Ulzo::EventLists
