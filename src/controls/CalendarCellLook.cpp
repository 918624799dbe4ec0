/*
 * Chooses and paints the look of one calendar cell. PaintCalendarCell has CalendarCellLook::For
 * turn the state flags into colours, then lays ground, field, frame and text over each other in
 * that order. For works by precedence: a disabled cell is settled at once, and otherwise later
 * states overwrite what earlier ones set. Colours are asked for on each call rather than stored
 * here.
 */
#include "CalendarCellLook.h"

#include <QPainter>

#include "controls/ThemeResources.h"

namespace Ulzo::Controls {

namespace {

constexpr double CornerRadius = 2;
constexpr double SelectedFrameWidth = 1.5;

}  // namespace

CalendarCellLook CalendarCellLook::For(const CalendarCellState& state) {
    CalendarCellLook look;
    look.Field = state.OtherMonth ? ThemeColorOr("SubtleFillColorTertiary", QColor(0xF7, 0xF8, 0xFA))
                                  : ThemeColorOr("SubtleFillColorSecondary", QColor(0xF1, 0xF3, 0xF6));
    look.Frame = Qt::transparent;
    look.Text = ThemeColorOr("TextFillColorPrimary", Qt::black);
    // Returns before the pointer states are looked at, so a disabled cell does not react to them;
    // a selected one still shows a frame, at the default width of 1.
    if (state.Disabled) {
        look.Text = ThemeColorOr("TextFillColorDisabled", Qt::gray);
        if (state.Selected) look.Frame = ThemeColorOr("ControlStrokeColorDisabled", Qt::lightGray);
        return look;
    }
    // The chosen cell keeps its field while pressed, as under the pointer.
    if (state.Pressed && !state.Selected)
        look.Field = ThemeColorOr("ControlFillColorTertiary", QColor(0xE4, 0xE7, 0xEC));
    if (state.PointerOver || state.Pressed) look.Frame = ThemeColorOr("TextFillColorSecondary", Qt::darkGray);
    // The chosen cell keeps its accent frame under the pointer.
    if (state.Selected) {
        look.Frame = ThemeColorOr("SystemAccentColor", Qt::blue);
        look.FrameWidth = SelectedFrameWidth;
    }
    return look;
}

QColor CalendarGroundColor() { return ThemeColorOr("ControlStrokeColorDefault", Qt::gray); }
QColor CalendarFieldColor() { return ThemeColorOr("ControlFillColorDefault", Qt::white); }
QColor CalendarFrameColor() { return ThemeColorOr("ControlStrokeColorDefault", Qt::gray); }
QColor CalendarTextColor() { return ThemeColorOr("TextFillColorPrimary", Qt::black); }

QRect CalendarCellWithinSlot(const QRect& slot, const QRect& area) {
    // With an area ending at pixel 209, a slot from 0 to 29 gives a cell ending at 28, while a
    // slot ending at 209 keeps its full width.
    return slot.adjusted(0, 0, slot.right() < area.right() ? -1 : 0, slot.bottom() < area.bottom() ? -1 : 0);
}

void PaintCalendarCell(QPainter& painter, const QRect& slot, const QRect& area, const QString& text,
                       const CalendarCellState& state) {
    const CalendarCellLook look = CalendarCellLook::For(state);
    // Paired with restore below, so the pen, the render hint and today's heavier font do not carry
    // over to what the caller paints next.
    painter.save();
    painter.fillRect(slot, CalendarGroundColor());
    const QRectF cell = CalendarCellWithinSlot(slot, area);
    painter.fillRect(cell, look.Field);
    painter.setRenderHint(QPainter::Antialiasing);
    if (look.Frame.alpha() > 0) {
        // Half the pen's width, 0.75 for the selected frame, keeps the line off the ground between
        // cells.
        const double inset = look.FrameWidth / 2;
        painter.setPen(QPen(look.Frame, look.FrameWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(cell.adjusted(inset, inset, -inset, -inset), CornerRadius, CornerRadius);
    }
    QFont font = painter.font();
    if (state.Today) font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(look.Text);
    painter.drawText(cell, Qt::AlignCenter, text);
    if (state.Today) {
        // A mark that tells today apart without taking the selection's frame.
        const QFontMetricsF metrics(font);
        // Text 20 wide gives a bar of 18; text 7 wide gets the least width, 8.
        const double width = std::max(8.0, metrics.horizontalAdvance(text) - 2);
        const double top = cell.center().y() + metrics.ascent() / 2 + 3;
        painter.fillRect(QRectF(cell.center().x() - width / 2, top, width, 2),
                         state.Disabled ? look.Text : ThemeColorOr("SystemAccentColor", Qt::blue));
    }
    painter.restore();
}

}  // namespace Ulzo::Controls
