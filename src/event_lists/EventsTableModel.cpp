/*
 * Holds a search's events and the columns to show, and serves them to Qt's views as a flat table.
 * For each cell data() picks the event by row and the column by section, then answers with text
 * from the shared EventCells, a number from SortKey or a plain field. Changes to rows, columns or
 * cells are wrapped in Qt's begin and end calls, so that attached views and proxies keep in step.
 */
#include "event_lists/EventsTableModel.h"

#include <limits>

#include "core/Culture.h"

namespace Ulzo::EventLists {

using Events::Event;
using Events::EventKind;

namespace {

// The decimal separator is taken once, when the cells are made, so a changed one shows only after
// SetSettings; DisplayText asks for the culture on each call.
std::shared_ptr<const EventCells> MakeCells(const EventListSettings& settings) {
    return std::make_shared<const EventCells>(settings, Ulzo::Core::Culture::Current()->DecimalSeparator);
}

// The detail within a kind, so sorting by the event column groups each kind
// by sign, angle, phase and so on.
double KindDetail(const Event& event) {
    switch (event.Kind) {
        case EventKind::Station:
            return static_cast<double>(event.Motion);
        case EventKind::Ingress:
            return event.Sign;
        case EventKind::Aspect:
            // The factor 4 leaves room for the three moments, so angles stay apart: a square gives
            // 360 to 362, a trine starts at 480.
            return event.Angle * 4 + static_cast<double>(event.Moment);
        case EventKind::LunarPhase:
            return static_cast<double>(event.Phase);
        case EventKind::DeclinationZero:
            return static_cast<double>(event.Side);
        case EventKind::OutOfBounds:
            return static_cast<double>(event.Side) * 4 + static_cast<double>(event.Moment);
        case EventKind::RetrogradeSpan:
            return 0;
    }
    return 0;
}

}  // namespace

// Keys compare only within one column. EventsFilterModel calls this directly and SortRole returns
// the same value, so both sort alike.
double SortKey(const Event& event, EventColumn column) {
    switch (column) {
        case EventColumn::DateTime:
            return event.JulianDayUt;
        // Body numbers stay far below 2^26, and a pair follows its first body's own events.
        case EventColumn::Body:
            // Body 2 with other body 5 gives 2 * 67108864 + 6 = 134217734, still below body 3's
            // range.
            return static_cast<double>(event.Body) * (1 << 26) + (event.OtherBody + 1);
        case EventColumn::Event:
            // The largest detail, 180 * 4 + 2 = 722, stays under 10000, so kinds never mix: an
            // ingress into sign 3 gives 10003.
            return static_cast<double>(event.Kind) * 10000 + KindDetail(event);
        case EventColumn::Position:
            return event.Position;
        case EventColumn::Speed:
            return event.Speed;
        // Rows without the date come first.
        case EventColumn::Ends:
        case EventColumn::PreShadow:
        case EventColumn::PostShadow:
            // Minus infinity equals itself, unlike NaN, so rows without a date tie and the filter
            // model can order them by time.
            return DateOf(event, column).value_or(-std::numeric_limits<double>::infinity());
    }
    return 0;
}

EventsTableModel::EventsTableModel(const EventListSettings& settings, QObject* parent)
    : QAbstractTableModel(parent), cells_(MakeCells(settings)) {}

EventsTableModel::~EventsTableModel() = default;

void EventsTableModel::SetSettings(const EventListSettings& settings) {
    // Made before the reset begins: an unknown time zone throws here, leaving the old cells in
    // place and no reset half open.
    auto cells = MakeCells(settings);
    beginResetModel();
    cells_ = std::move(cells);
    endResetModel();
}

void EventsTableModel::SetEvents(std::vector<Event> events, std::vector<EventColumn> columns) {
    // Announced before the vectors change; EventsFilterModel drops its cached keys on this signal.
    beginResetModel();
    events_ = std::move(events);
    columns_ = std::move(columns);
    endResetModel();
}

void EventsTableModel::AppendEvents(std::span<const Event> events) {
    // Without this the last row below would come before the first, a range beginInsertRows does
    // not accept.
    if (events.empty()) return;
    const int first = static_cast<int>(events_.size());
    // The last row is inclusive: two events added to three give rows 3 to 4. The span must not
    // view events_ itself, as the insertion may move its storage.
    beginInsertRows({}, first, first + static_cast<int>(events.size()) - 1);
    events_.insert(events_.end(), events.begin(), events.end());
    endInsertRows();
}

void EventsTableModel::Clear(std::vector<EventColumn> columns) { SetEvents({}, std::move(columns)); }

int EventsTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no rows beneath them.
    return parent.isValid() ? 0 : static_cast<int>(events_.size());
}

int EventsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QString EventsTableModel::DisplayText(const Event& event, EventColumn column) const {
    if (!IsDateColumn(column)) return QString::fromStdString(cells_->Text(event, column));
    const auto culture = Ulzo::Core::Culture::Current();
    return QString::fromStdString(cells_->DateTimeText(event, column, culture->GeneralDateTimePattern(), *culture));
}

QVariant EventsTableModel::data(const QModelIndex& index, int role) const {
    // Also refuses indexes of another model or beyond the current rows and columns, so the
    // unchecked vector accesses below stay in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Event& event = events_[static_cast<size_t>(index.row())];
    const EventColumn column = ColumnAt(index.column());
    switch (role) {
        case Qt::DisplayRole:
            return DisplayText(event, column);
        case Qt::TextAlignmentRole:
            if (column == EventColumn::Position || column == EventColumn::Speed)
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        case SortRole:
            return SortKey(event, column);
        case BodyRole:
            return event.Body;
        case OtherBodyRole:
            return event.OtherBody;
        case KindRole:
            return static_cast<int>(event.Kind);
        case SourceRowRole:
            // Proxies pass this role down to the source, so a view above them still gets the row
            // in events_.
            return index.row();
        default:
            return {};
    }
}

QVariant EventsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // ColumnAt does not check its argument, so the section is bounded here.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == DateColumnRole) return IsDateColumn(ColumnAt(section));
    if (role != Qt::DisplayRole) return {};
    return QString::fromUtf8(ColumnTitle(ColumnAt(section)));
}

Qt::ItemFlags EventsTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace Ulzo::EventLists
