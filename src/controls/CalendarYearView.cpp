/*
 * Serves two pages with one grid of cells, where only the mapping between cell index and value
 * depends on the mode. ValueAt and IndexOf are that mapping and its inverse, and painting, mouse
 * and keyboard all go through them. The mouse handlers keep the hovered and pressed cells as
 * indexes, with -1 for none, while the selection is kept as a month or year. Choosing only emits
 * Chosen; the view neither changes page nor moves the selection by itself, so its owner must
 * answer with ShowMonths or ShowYears.
 */
#include "CalendarYearView.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include "CalendarCellLook.h"
#include "controls/ThemeResources.h"

namespace Ulzo::Controls {

namespace {

constexpr int CellCount = CalendarYearView::Columns * CalendarYearView::Rows;
constexpr int MinimumCellWidth = 52;
// Each page is at least this high below the calendar's header.
constexpr int MinimumHeight = 200;

}  // namespace

CalendarYearView::CalendarYearView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PART_YearView"));
    // Without tracking, move events would come only while a button is held, and hovering would not
    // show.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(&ThemeResources::Instance(), &ThemeResources::Changed, this, qOverload<>(&QWidget::update));
}

void CalendarYearView::ShowMonths(int year, int month) {
    mode_ = Mode::Months;
    year_ = year;
    selected_ = month;
    update();
}

void CalendarYearView::ShowYears(int year) {
    mode_ = Mode::Years;
    // The decade, with the last year of the one before and the first of the one after.
    const int decade = year - ((year % 10) + 10) % 10;
    // For 2024 the decade starts at 2020 and the cells run from 2019 to 2030. The double remainder
    // above also rounds negative years down: -3 gives -10, not 0.
    firstYear_ = decade - 1;
    selected_ = year;
    update();
}

// An invalid date leaves that side unlimited, as IsChoosable tests validity first.
void CalendarYearView::SetDateRange(QDate minimum, QDate maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    update();
}

// Cells count row by row: row 1, column 2 is index 6, which is July, or 2025 on a page that starts
// at 2019.
int CalendarYearView::ValueAt(int row, int column) const {
    const int index = row * Columns + column;
    return mode_ == Mode::Months ? index + 1 : firstYear_ + index;
}

// Does no range check, so a value off the page gives an index outside the grid; MoveSelection
// checks for that.
int CalendarYearView::IndexOf(int value) const { return mode_ == Mode::Months ? value - 1 : value - firstYear_; }

bool CalendarYearView::IsChoosable(int value) const {
    if (!isEnabled()) return false;
    const QDate first = mode_ == Mode::Months ? QDate(year_, value, 1) : QDate(value, 1, 1);
    // Going to the next month and back a day finds the month's end in leap years too. With a
    // minimum of 15 March 2024, March stays choosable because it ends later, while February does
    // not.
    const QDate last = mode_ == Mode::Months ? first.addMonths(1).addDays(-1) : QDate(value, 12, 31);
    if (minimum_.isValid() && last < minimum_) return false;
    if (maximum_.isValid() && first > maximum_) return false;
    return true;
}

QString CalendarYearView::TextOf(int value) const {
    return mode_ == Mode::Months ? locale().monthName(value, QLocale::ShortFormat) : QString::number(value);
}

// Both edges come from the same rounded division, so neighbours meet without gaps: a width of 210
// gives edges 0, 52, 105, 157 and 210.
QRect CalendarYearView::CellRect(int row, int column) const {
    const int left = width() * column / Columns;
    const int top = height() * row / Rows;
    return QRect(left, top, width() * (column + 1) / Columns - left, height() * (row + 1) / Rows - top);
}

int CalendarYearView::CellAt(const QPoint& position) const {
    if (!rect().contains(position)) return -1;
    const int column = std::min(Columns - 1, position.x() * Columns / std::max(1, width()));
    const int row = std::min(Rows - 1, position.y() * Rows / std::max(1, height()));
    return row * Columns + column;
}

QSize CalendarYearView::sizeHint() const { return minimumSizeHint(); }
QSize CalendarYearView::minimumSizeHint() const { return {Columns * MinimumCellWidth, MinimumHeight}; }

void CalendarYearView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), CalendarGroundColor());
    const QDate today = QDate::currentDate();
    for (int index = 0; index < CellCount; ++index) {
        const int value = ValueAt(index / Columns, index % Columns);
        CalendarCellState state;
        state.Disabled = !IsChoosable(value);
        // The first and last cells lie outside the decade and are drawn like days of another
        // month, but they can still be chosen.
        state.OtherMonth = mode_ == Mode::Years && (index == 0 || index == CellCount - 1);
        state.Selected = value == selected_;
        state.PointerOver = index == hovered_;
        // Dragging off the pressed cell drops the pressed look, and coming back restores it,
        // matching what a release would do.
        state.Pressed = index == pressed_ && index == hovered_;
        state.Today = mode_ == Mode::Months ? (year_ == today.year() && value == today.month()) : value == today.year();
        PaintCalendarCell(painter, CellRect(index / Columns, index % Columns), rect(), TextOf(value), state);
    }
}

void CalendarYearView::mouseMoveEvent(QMouseEvent* event) {
    const int cell = CellAt(event->position().toPoint());
    if (cell == hovered_) return;
    hovered_ = cell;
    update();
}

void CalendarYearView::leaveEvent(QEvent*) {
    hovered_ = -1;
    update();
}

void CalendarYearView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = CellAt(event->position().toPoint());
    update();
}

void CalendarYearView::mouseReleaseEvent(QMouseEvent* event) {
    const int cell = CellAt(event->position().toPoint());
    // The test for cell >= 0 matters: a release outside the grid gives -1, which would equal a
    // pressed_ of -1.
    const bool chosen = event->button() == Qt::LeftButton && cell >= 0 && cell == pressed_;
    // Cleared before Chosen is emitted, so a slot that switches the page leaves no pressed cell
    // behind.
    pressed_ = -1;
    update();
    if (!chosen) return;
    const int value = ValueAt(cell / Columns, cell % Columns);
    if (IsChoosable(value)) emit Chosen(value);
}

// Stops at the ends of the page instead of paging on, and refuses a cell that cannot be chosen
// rather than skipping over it. Left from the start of a row goes to the end of the row above.
void CalendarYearView::MoveSelection(int step) {
    const int index = IndexOf(selected_) + step;
    if (index < 0 || index >= CellCount) return;
    const int value = ValueAt(index / Columns, index % Columns);
    if (!IsChoosable(value)) return;
    selected_ = value;
    update();
}

void CalendarYearView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
            MoveSelection(-1);
            break;
        case Qt::Key_Right:
            MoveSelection(1);
            break;
        case Qt::Key_Up:
            MoveSelection(-Columns);
            break;
        case Qt::Key_Down:
            MoveSelection(Columns);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // The selection can lie outside the date range, since ShowMonths and ShowYears do not
            // check it.
            if (IsChoosable(selected_)) emit Chosen(selected_);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

}  // namespace Ulzo::Controls
