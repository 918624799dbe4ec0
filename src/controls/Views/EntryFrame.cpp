/*
 * Picks an entry field's fill, stroke and stroke width from its state, then paints them as a
 * rounded frame. Colours are looked up on each call to For, so a look taken earlier keeps its old
 * colours after a theme change.
 */
#include "Vantel/Controls/Views/EntryFrame.h"

#include <QPainter>

#include "Vantel/Controls/Views/ThemeResources.h"

namespace Vantel::Controls::Views {

namespace {

QColor Key(const char* key, const QColor& fallback) {
    return ThemeResources::Instance().ColorOr(QString::fromLatin1(key), fallback);
}

}  // namespace

// Disabled wins over focus, and focus over the pointer.
EntryFrameLook EntryFrameLook::For(bool enabled, bool pointerOver, bool focusWithin) {
    if (!enabled)
        return {Key("ControlFillColorDisabled", Qt::lightGray), Key("ControlStrokeColorDisabled", Qt::gray), 1};
    if (focusWithin) return {Key("ControlFillColorSecondary", Qt::white), Key("SystemAccentColor", Qt::blue), 1.5};
    if (pointerOver)
        return {Key("ControlFillColorSecondary", Qt::white), Key("ControlStrokeColorSecondary", Qt::darkGray), 1};
    return {Key("ControlFillColorDefault", Qt::white), Key("ControlStrokeColorDefault", Qt::gray), 1};
}

void PaintEntryFrame(QPainter& painter, const QRectF& bounds, const EntryFrameLook& look) {
    // The pen straddles its path, so the path moves in by half the stroke: 0.75 for the focused
    // width of 1.5. Without this the outer half would fall outside bounds.
    const double inset = look.StrokeWidth / 2;
    // Paired with restore, so the caller's pen, brush and render hints survive.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(look.Stroke, look.StrokeWidth));
    painter.setBrush(look.Field);
    painter.drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), EntryFrameCornerRadius,
                            EntryFrameCornerRadius);
    painter.restore();
}

}  // namespace Vantel::Controls::Views
