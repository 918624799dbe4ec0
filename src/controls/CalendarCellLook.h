#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

namespace Ulzo::Controls {

// What a day, month or year cell of the calendar is at a moment. A cell can
// be several of these at once; the look settles which one shows.
struct CalendarCellState {
    bool OtherMonth = false;  // a day of the previous or next month
    bool PointerOver = false;
    bool Pressed = false;
    bool Selected = false;
    bool Today = false;
    bool Disabled = false;  // outside the calendar's dates, or the calendar disabled
};

// The theme colours of a cell: its field, its frame and its text. The frame
// is transparent at rest, shows under the pointer and takes the accent on the
// selected cell, also under the pointer; a day of another month has the
// lighter field; the text keeps the primary colour unless the cell cannot be
// chosen.
struct CalendarCellLook {
    QColor Field;
    QColor Frame;
    QColor Text;
    double FrameWidth = 1;

    static CalendarCellLook For(const CalendarCellState& state);
};

// The ground the day rows stand on, showing between the cells.
QColor CalendarGroundColor();
// The ground of the calendar as a whole: header, week-day titles, frame.
QColor CalendarFieldColor();
QColor CalendarFrameColor();
QColor CalendarTextColor();

// The cell within its slot of a page that covers `area`: one pixel of ground
// shows between neighbouring cells, none at the page's edges.
QRect CalendarCellWithinSlot(const QRect& slot, const QRect& area);

// Paints one cell's slot of a page: the ground, then the cell with its
// field, frame and text. Today's cell carries a short accent bar under its
// text.
void PaintCalendarCell(QPainter& painter, const QRect& slot, const QRect& area, const QString& text,
                       const CalendarCellState& state);

}  // namespace Ulzo::Controls
