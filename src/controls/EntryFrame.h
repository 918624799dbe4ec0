#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace Ulzo::Controls {

// The field and frame of an entry control that draws its own: the same
// colours as the styled text boxes, and a 1.5-pixel accent frame while the
// focus is anywhere inside the control.
struct EntryFrameLook {
    QColor Field;
    QColor Stroke;
    double StrokeWidth = 1;

    static EntryFrameLook For(bool enabled, bool pointerOver, bool focusWithin);
    // The look the style sheet gives a box it draws, for a blend that must
    // end on it: the sheet rounds the focused frame up to 2 pixels.
    static EntryFrameLook ForStyleSheet(bool enabled, bool pointerOver, bool focusWithin);
};

inline constexpr double EntryFrameCornerRadius = 3;
// The height of every entry control, whatever its font and content.
inline constexpr int EntryControlHeight = 24;

void PaintEntryFrame(QPainter& painter, const QRectF& bounds, const EntryFrameLook& look);

// The drop-down chevron of the entry controls, 12.5 by 6.25, centred in
// `strip` a little above the middle, turned by `degrees` from pointing down
// (180 while the list is open).
void PaintDropDownChevron(QPainter& painter, const QRectF& strip, const QColor& color, double degrees);
// A dropdown's chevron: the primary text colour, or the disabled one, opaque.
QColor DropDownChevronColor(bool enabled);
// A date or time picker's chevron: the primary text colour at 85 % in every
// state; while the picker is disabled its button, and so the chevron, is at
// 70 % of that.
QColor PickerChevronColor(bool enabled);

}  // namespace Ulzo::Controls
