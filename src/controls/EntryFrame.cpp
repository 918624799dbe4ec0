/*
 * Chooses the colours and frame width for an entry control's state and paints its frame and
 * chevron. Colours are looked up in the theme by key on each call, with a plain Qt colour as
 * fallback, so a caller that asks again after a theme switch gets the new ones. The paint
 * functions save and restore the painter, leaving the caller's pen, brush and transform as they
 * were.
 */
#include "controls/EntryFrame.h"

#include <QPainter>
#include <QPainterPath>

#include "controls/ThemeResources.h"

namespace Ulzo::Controls {

// Disabled wins over focus, and focus over the pointer.
EntryFrameLook EntryFrameLook::For(bool enabled, bool pointerOver, bool focusWithin) {
    if (!enabled)
        return {ThemeColorOr("ControlFillColorDisabled", Qt::lightGray),
                ThemeColorOr("ControlStrokeColorDisabled", Qt::gray), 1};
    if (focusWithin)
        return {ThemeColorOr("ControlFillColorSecondary", Qt::white), ThemeColorOr("SystemAccentColor", Qt::blue), 1.5};
    if (pointerOver)
        return {ThemeColorOr("ControlFillColorSecondary", Qt::white),
                ThemeColorOr("ControlStrokeColorSecondary", Qt::darkGray), 1};
    return {ThemeColorOr("ControlFillColorDefault", Qt::white), ThemeColorOr("ControlStrokeColorDefault", Qt::gray), 1};
}

EntryFrameLook EntryFrameLook::ForStyleSheet(bool enabled, bool pointerOver, bool focusWithin) {
    EntryFrameLook look = For(enabled, pointerOver, focusWithin);
    // Disabled comes first here too: a disabled box that holds the focus keeps width 1.
    if (enabled && focusWithin) look.StrokeWidth = 2;
    return look;
}

void PaintEntryFrame(QPainter& painter, const QRectF& bounds, const EntryFrameLook& look) {
    // A pen is centred on its path, so the path moves in by half the stroke: 0.75 for a width of
    // 1.5. Without this the outer half would fall outside the bounds.
    const double inset = look.StrokeWidth / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(look.Stroke, look.StrokeWidth));
    painter.setBrush(look.Field);
    painter.drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), EntryFrameCornerRadius,
                            EntryFrameCornerRadius);
    painter.restore();
}

void PaintDropDownChevron(QPainter& painter, const QRectF& strip, const QColor& color, double degrees) {
    constexpr double Width = 12.5;
    constexpr double Height = 6.25;
    constexpr double BottomMargin = 1.75;
    // A narrow band bent at the bottom point, in a 20 by 10 box.
    QPainterPath band;
    band.moveTo(20, 1);
    band.lineTo(10, 10);
    band.lineTo(0, 1);
    band.lineTo(1, 0);
    band.lineTo(10, 8);
    band.lineTo(19, 0);
    band.closeSubpath();

    // Half the margin lifts the centre by 0.875 pixels.
    const QPointF centre(strip.center().x(), strip.center().y() - BottomMargin / 2);
    QTransform transform;
    // These steps reach a point in reverse order: the 20 by 10 box is centred on the origin,
    // scaled by 0.625, turned, then moved into place. Turning before centring would swing the
    // chevron around its corner.
    transform.translate(centre.x(), centre.y());
    transform.rotate(degrees);
    transform.scale(Width / 20, Height / 10);
    transform.translate(-10, -5);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(transform.map(band));
    painter.restore();
}

QColor DropDownChevronColor(bool enabled) {
    return enabled ? ThemeColorOr("TextFillColorPrimary", Qt::black) : ThemeColorOr("TextFillColorDisabled", Qt::gray);
}

}  // namespace Ulzo::Controls

namespace Ulzo::Controls {

QColor PickerChevronColor(bool enabled) {
    constexpr float Opacity = 0.85f;
    constexpr float DisabledOpacity = 0.7f;
    QColor color = ThemeColorOr("TextFillColorPrimary", Qt::black);
    // An opaque theme colour ends at alpha 0.85, or 0.595 when disabled; a translucent one is
    // reduced in proportion.
    color.setAlphaF(color.alphaF() * Opacity * (enabled ? 1.0f : DisabledOpacity));
    return color;
}

}  // namespace Ulzo::Controls
