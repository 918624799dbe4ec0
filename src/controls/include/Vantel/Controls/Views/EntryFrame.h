#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace Vantel::Controls::Views {

// The field and frame of an entry control that draws its own: the same
// colours as the styled text boxes, and a 1.5-pixel accent frame while the
// focus is anywhere inside the control.
struct EntryFrameLook {
    QColor Field;
    QColor Stroke;
    double StrokeWidth = 1;

    static EntryFrameLook For(bool enabled, bool pointerOver, bool focusWithin);
};

inline constexpr double EntryFrameCornerRadius = 3;
// The height of every entry control, whatever its font and content.
inline constexpr int EntryControlHeight = 24;

void PaintEntryFrame(QPainter& painter, const QRectF& bounds, const EntryFrameLook& look);

}  // namespace Vantel::Controls::Views
