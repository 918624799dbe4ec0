/*
 * Replaces the parts of the base style that the theme draws itself and passes the rest on. Check
 * boxes and sub-menu chevrons are painted from the option's state and rectangle with colours asked
 * of AppTheme at each paint, so nothing has to be refreshed after a theme switch. Widgets get
 * their hover fades and item classes attached when the style polishes them.
 */
#include "ControlsProxyStyle.h"

#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <algorithm>

#include "CheckBoxBrushes.h"
#include "ListRowHoverFade.h"
#include "MenuItemButtonFade.h"
#include "MenuItemClasses.h"
#include "Vantel/Ulzo/Resources/AppTheme.h"

namespace Ulzo::Resources {

namespace {

constexpr int IndicatorSize = 18;
constexpr double CornerRadius = 3;
constexpr double GlyphWidth = 10;
constexpr double SubMenuChevronWidth = 6;
constexpr double SubMenuChevronHeight = 12;
constexpr double SubMenuChevronStroke = 1.3;

// Several state flags can be set at once, so the order of the tests is the priority: a focused box
// that is also pressed counts as Focused, and a disabled one is Disabled whatever else holds.
CheckBoxInteraction BoxInteraction(QStyle::State state) {
    if (!(state & QStyle::State_Enabled)) return CheckBoxInteraction::Disabled;
    if (state & QStyle::State_HasFocus) return CheckBoxInteraction::Focused;
    if (state & QStyle::State_Sunken) return CheckBoxInteraction::Pressed;
    if (state & QStyle::State_MouseOver) return CheckBoxInteraction::PointerOver;
    return CheckBoxInteraction::Rest;
}

// Focus changes only the square: a focused box under the pointer still
// lights its mark.
CheckBoxInteraction GlyphInteraction(QStyle::State state) {
    const CheckBoxInteraction box = BoxInteraction(state);
    if (box != CheckBoxInteraction::Focused) return box;
    return (state & QStyle::State_MouseOver) ? CheckBoxInteraction::PointerOver : CheckBoxInteraction::Rest;
}

QColor ColorOf(CheckBoxPart part, CheckBoxInteraction interaction) {
    return AppTheme::Instance().Color(CheckBoxColorKey(part, interaction));
}

}  // namespace

void PaintCheckBoxIndicator(const QStyleOption& option, QPainter& painter) {
    const CheckBoxInteraction box = BoxInteraction(option.state);
    const double stroke = CheckBoxStrokeWidth(box);
    // A square however the caller shaped the rectangle, so a narrow cell of
    // a list still shows the whole box.
    const double side = std::min(option.rect.width(), option.rect.height());
    // Centred as QRectF, because QRect's integer centre could put the square half a pixel off.
    QRectF square(0, 0, side, side);
    square.moveCenter(QRectF(option.rect).center());
    // A pen straddles its path, so the path moves in by half the stroke: in an 18 pixel box a
    // stroke of 1 gives a 17 pixel path whose outer edge fills the 18 and is not clipped.
    square.adjust(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ColorOf(CheckBoxPart::CheckBackgroundStroke, box), stroke));
    painter.setBrush(ColorOf(CheckBoxPart::CheckBackgroundFill, box));
    painter.drawRoundedRect(square, CornerRadius, CornerRadius);

    const QColor glyph = ColorOf(CheckBoxPart::CheckGlyphForeground, GlyphInteraction(option.state));
    const QPointF centre = square.center();
    if (option.state & QStyle::State_On) {
        // With half = 5 the tick runs from (-5, 0) through (-1.5, 3.5) to (5, -3.5) about the
        // centre; y grows downwards.
        const double half = GlyphWidth / 2;
        QPainterPath mark;
        mark.moveTo(centre + QPointF(-half, 0));
        mark.lineTo(centre + QPointF(-half * 0.3, half * 0.7));
        mark.lineTo(centre + QPointF(half, -half * 0.7));
        painter.setPen(QPen(glyph, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(mark);
    } else if (option.state & QStyle::State_NoChange) {
        // The partly checked state shows a bar 8 wide and 2 high. The pen is off because an
        // outline would thicken it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(glyph);
        painter.drawRect(QRectF(centre.x() - 4, centre.y() - 1, 8, 2));
    }
    painter.restore();
}

void PaintSubMenuChevron(const QStyleOption& option, QPainter& painter) {
    const bool enabled = option.state & QStyle::State_Enabled;
    const QColor color = AppTheme::Instance().Color(enabled ? "TextFillColorPrimary" : "TextFillColorDisabled");
    // The chevron starts where its space starts; the rest is the margin that
    // keeps it off the menu's edge.
    const bool leftward = option.direction == Qt::RightToLeft;
    // QRectF's right() is x + width, whereas QRect's is one less, so the right-to-left chevron
    // ends exactly at the edge.
    const QRectF space(option.rect);
    QRectF box(leftward ? space.right() - SubMenuChevronWidth : space.left(), 0, SubMenuChevronWidth,
               SubMenuChevronHeight);
    box.moveTop(space.center().y() - SubMenuChevronHeight / 2);
    // Room for half the stroke and its round ends: of the 6 x 12 box the line uses x from 0.65 to
    // 5.35 and y from 0.65 to 11.35.
    const double inset = SubMenuChevronStroke / 2;
    box.adjust(inset, inset, -inset, -inset);
    QPainterPath chevron;
    // Three points, with the tip at mid-height on the side where the sub-menu opens.
    chevron.moveTo(leftward ? box.topRight() : box.topLeft());
    chevron.lineTo(leftward ? box.left() : box.right(), box.center().y());
    chevron.lineTo(leftward ? box.bottomRight() : box.bottomLeft());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, SubMenuChevronStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(chevron);
    painter.restore();
}

// The base style goes first, then each helper is offered the widget. Qt may polish a widget more
// than once, for instance after a style change, so a helper must cope with one it already follows.
void ControlsProxyStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    FollowItemClasses(widget);
    ListRowHoverFade::Follow(widget);
    MenuItemButtonFade::Follow(widget);
}

void ControlsProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const {
    switch (element) {
        // Returning without drawing is what removes the focus rectangle.
        case PE_FrameFocusRect:
            return;
        case PE_IndicatorCheckBox:
        case PE_IndicatorItemViewItemCheck:
            if (option && painter) PaintCheckBoxIndicator(*option, *painter);
            return;
        case PE_IndicatorArrowRight:
        case PE_IndicatorArrowLeft:
            // Only arrows in a QMenu become chevrons; those of other widgets, or without a widget,
            // fall through to the base style.
            if (option && painter && qobject_cast<const QMenu*>(widget)) return PaintSubMenuChevron(*option, *painter);
            break;
        default:
            break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int ControlsProxyStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return IndicatorSize;
        // No room is kept for the focus frame that is not drawn. StudiesListRowDelegate reads this
        // metric: with 0 it reckons a style gap of 1 and widens the icon box by 8 - 1 = 7.
        case PM_FocusFrameHMargin:
        case PM_FocusFrameVMargin:
            return 0;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

}  // namespace Ulzo::Resources
