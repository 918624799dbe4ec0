#include "ControlsProxyStyle.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QStyleOption>
#include <QTableView>
#include <algorithm>

#include "CheckBoxBrushes.h"
#include "MenuBarItemLook.h"
#include "MenuItemClasses.h"
#include "MenuItemLook.h"
#include "WidgetFollowers.h"
#include "controls/ColorMix.h"
#include "controls/PopupFade.h"
#include "controls/TextBoxFieldFade.h"
#include "controls/WidgetMarkers.h"
#include "resources/AppTheme.h"
#include "resources/FocusRingColor.h"
#include "resources/FocusVisibility.h"
#include "resources/VariantScopedSheet.h"

namespace Ulzo::Resources {

namespace {

constexpr int IndicatorSize = 18;
constexpr double CornerRadius = 3;
constexpr double GlyphWidth = 10;
constexpr double SubMenuChevronWidth = 6;
constexpr double SubMenuChevronHeight = 12;
constexpr double SubMenuChevronStroke = 1.3;
constexpr int KeyboardFocusRingWidth = 2;
constexpr double SelectionOpacity = 0.6;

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

// A row whose box refuses input (a locked study's list) shows the disabled
// box, though the row itself stays enabled for its menu and selection.
QStyleOption ItemCheckOption(const QStyleOption& option) {
    QStyleOption item(option);
    const auto* view = qstyleoption_cast<const QStyleOptionViewItem*>(&option);
    if (view && view->index.isValid() && !(view->index.flags() & Qt::ItemIsUserCheckable))
        item.state &= ~QStyle::State_Enabled;
    return item;
}

QColor ColorOf(CheckBoxPart part, CheckBoxInteraction interaction) {
    return AppTheme::Instance().Color(CheckBoxColorKey(part, interaction));
}

// No focus rectangle anywhere, save where the keyboard brought the focus
// into a list: there the current row, when it is selected (an unselected one
// shows the hover fill, ListRowHoverFade), wears an accent ring inside its
// edges, drawn over the row's content since its fills are already beneath
// it. A grid's cells wear none at all, whatever gave the focus: its selected
// row, which follows the arrow keys, shows where the keyboard is.
void PaintKeyboardFocusRing(const QStyleOption& option, QPainter& painter, const QWidget* widget) {
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    if (!view || !(option.state & QStyle::State_Item) || !FocusVisibility::IsShownOn(view)) return;
    const bool list = Ulzo::Controls::HasStyleClass(view, QStringLiteral("listBox"));
    const bool selected = option.state & QStyle::State_Selected;
    if (!list || !selected) return;
    // A list's ring stands out from the row's fill beneath it: the
    // selection's accent at 60 % over the content's ground.
    const AppTheme& theme = AppTheme::Instance();
    const QColor ground = theme.Color("ContentBackgroundColor");
    const QColor fill = Ulzo::Controls::MixColors(ground, theme.Color("SystemAccentColorLight2"), SelectionOpacity);
    // A list's ring goes round its whole row, icon and all; the style gives
    // the rectangle of the row's text alone.
    QRect ring = option.rect;
    const int width = KeyboardFocusRingWidth;
    painter.save();
    const QModelIndex row = view->indexAt(option.rect.center());
    if (row.isValid()) ring = view->visualRect(row);
    painter.setClipRect(ring);
    painter.setClipRegion(QRegion(ring) - QRegion(ring.adjusted(width, width, -width, -width)), Qt::IntersectClip);
    painter.fillRect(ring, FocusRingColor(fill));
    painter.restore();
}


}  // namespace

CheckBoxLook CheckBoxStateLook(const QStyleOption& option) {
    const CheckBoxInteraction box = BoxInteraction(option.state);
    const CheckMark mark = (option.state & QStyle::State_On)         ? CheckMark::Check
                           : (option.state & QStyle::State_NoChange) ? CheckMark::Dash
                                                                     : CheckMark::None;
    return {{ColorOf(CheckBoxPart::CheckBackgroundStroke, box), ColorOf(CheckBoxPart::CheckBackgroundFill, box),
             ColorOf(CheckBoxPart::CheckGlyphForeground, GlyphInteraction(option.state))},
            mark};
}

void PaintCheckBoxIndicator(const QStyleOption& option, QPainter& painter, const CheckBoxLook& look) {
    const CheckBoxColors& shown = look.Colors;
    const CheckBoxInteraction box = BoxInteraction(option.state);
    const double stroke = CheckBoxStrokeWidth(box);
    // A square however the caller shaped the rectangle, so a narrow cell of
    // a list still shows the whole box.
    const double side = std::min(option.rect.width(), option.rect.height());
    QRectF square(0, 0, side, side);
    square.moveCenter(QRectF(option.rect).center());
    square.adjust(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(shown.Stroke, stroke));
    painter.setBrush(shown.Fill);
    painter.drawRoundedRect(square, CornerRadius, CornerRadius);

    const QColor& glyph = shown.Glyph;
    const QPointF centre = square.center();
    painter.setOpacity(painter.opacity() * look.MarkOpacity);
    if (look.Mark == CheckMark::Check) {
        const double half = GlyphWidth / 2;
        QPainterPath mark;
        mark.moveTo(centre + QPointF(-half, 0));
        mark.lineTo(centre + QPointF(-half * 0.3, half * 0.7));
        mark.lineTo(centre + QPointF(half, -half * 0.7));
        painter.setPen(QPen(glyph, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(mark);
    } else if (look.Mark == CheckMark::Dash) {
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
    const QRectF space(option.rect);
    QRectF box(leftward ? space.right() - SubMenuChevronWidth : space.left(), 0, SubMenuChevronWidth,
               SubMenuChevronHeight);
    box.moveTop(space.center().y() - SubMenuChevronHeight / 2);
    const double inset = SubMenuChevronStroke / 2;
    box.adjust(inset, inset, -inset, -inset);
    QPainterPath chevron;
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

void ControlsProxyStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // The style sheet matches its rules right after this, and picks those of
    // the variant the widget is marked with.
    MarkVariant(*widget, AppTheme::Instance().Variant());
    FollowItemClasses(widget);
    FollowMenuBarPointerEscape(widget);
    Ulzo::Controls::TextBoxFieldFade::Follow(widget);
    if (qobject_cast<QMenu*>(widget))
        Ulzo::Controls::PopupFade::Follow(widget, Ulzo::Controls::PopupFade::MenuMilliseconds);
    FollowListRowHoverFade(widget);
    FollowListRowSelectionFade(widget);
    FollowMenuItemButtonFade(widget);
    FollowTabSelectionLineFade(widget);
    FollowPanelOutlineFade(widget);
}

namespace {

// A separator keeps the style sheet's line; only entries are the menu's own.
const QStyleOptionMenuItem* MenuEntry(const QStyleOption* option, const QWidget* widget) {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item || !qobject_cast<const QMenu*>(widget) || item->menuItemType == QStyleOptionMenuItem::Separator)
        return nullptr;
    return item;
}

const QStyleOptionMenuItem* BarEntry(const QStyleOption* option, const QWidget* widget) {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    return item && qobject_cast<const QMenuBar*>(widget) ? item : nullptr;
}

}  // namespace

void ControlsProxyStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const {
    if (element == CE_MenuItem && painter)
        if (const QStyleOptionMenuItem* item = MenuEntry(option, widget))
            return PaintMenuItem(*static_cast<const QMenu*>(widget), *item, *painter);
    if (element == CE_MenuBarItem && painter)
        if (const QStyleOptionMenuItem* item = BarEntry(option, widget))
            return PaintMenuBarItem(*static_cast<const QMenuBar*>(widget), *item, *painter);
    QProxyStyle::drawControl(element, option, painter, widget);
}

QSize ControlsProxyStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                           const QWidget* widget) const {
    if (type == CT_MenuItem)
        if (const QStyleOptionMenuItem* item = MenuEntry(option, widget))
            return MenuItemSize(*static_cast<const QMenu*>(widget), *item, contentsSize);
    if (type == CT_MenuBarItem)
        if (const QStyleOptionMenuItem* item = BarEntry(option, widget))
            return MenuBarItemSize(*static_cast<const QMenuBar*>(widget), *item, contentsSize);
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

void ControlsProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const {
    switch (element) {
        case PE_FrameFocusRect:
            if (option && painter) PaintKeyboardFocusRing(*option, *painter, widget);
            return;
        case PE_IndicatorCheckBox:
            // A check box widget fades between its states' looks (the
            // outline's width changes at once).
            if (!option || !painter) return;
            PaintCheckBoxIndicator(
                *option, *painter,
                qobject_cast<const QCheckBox*>(widget)
                    ? checkBoxFades_.Shown(*widget, CheckBoxStateLook(*option), AppTheme::Instance().Variant())
                    : CheckBoxStateLook(*option));
            return;
        case PE_IndicatorItemViewItemCheck: {
            // A list row's box fades too, told apart by its view and row.
            if (!option || !painter) return;
            const QStyleOption item = ItemCheckOption(*option);
            const auto* view = qobject_cast<const QAbstractItemView*>(widget);
            const auto* row = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            PaintCheckBoxIndicator(
                item, *painter,
                view && row && row->index.isValid()
                    ? checkBoxFades_.Shown(*view, row->index, CheckBoxStateLook(item), AppTheme::Instance().Variant())
                    : CheckBoxStateLook(item));
            return;
        }
        case PE_IndicatorArrowRight:
        case PE_IndicatorArrowLeft:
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
        case PM_FocusFrameHMargin:
        case PM_FocusFrameVMargin:
            return 0;
        // A menu bar's items follow each other from the bar's edge; their
        // padding alone spaces them.
        case PM_MenuBarItemSpacing:
            return 0;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int ControlsProxyStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                  QStyleHintReturn* returnData) const {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace Ulzo::Resources
