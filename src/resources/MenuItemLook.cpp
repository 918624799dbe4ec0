/*
 * Measures and paints single menu entries according to the style class each one wears.
 * MenuItemSize and PaintMenuItem both start by finding the entry's action, taking its class or the
 * menu's, and turning that into metrics. They then lay out the same columns: padding, icon, text,
 * shortcut, chevron. A width added in one has to be matched in the other, or text and chevron
 * collide. Nothing is kept between calls, and colours are read from AppTheme at each paint.
 */
#include "MenuItemLook.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionMenuItem>

#include "ControlsProxyStyle.h"
#include "resources/AppTheme.h"

namespace Ulzo::Resources {

namespace {

constexpr int ChevronWidth = 6;
// The space between an entry's icon and its text.
constexpr int IconGap = 10;
// Counted only when measuring. The shortcut is painted right-aligned in the same box as the label,
// so this extra width is what keeps the two apart.
constexpr int ShortcutGap = 24;

// Later classes are ignored: "contextMenuItem parentMenuItem" gives "contextMenuItem". A missing
// property or one of spaces alone gives an empty string.
QString FirstClass(const QVariant& classes) {
    return classes.toString().section(u' ', 0, 0, QString::SectionSkipEmpty);
}

// Null when neither place nor text finds an action, and the caller then falls back on the menu's
// class. By text the first match wins, so entries with the same label but different classes are
// all measured as the first.
const QAction* ActionOf(const QMenu& menu, const QStyleOptionMenuItem& option) {
    if (option.rect.isValid())
        if (const QAction* placed = menu.actionAt(option.rect.center())) return placed;
    // While the menu measures its entries they have no place yet.
    const QString text = option.text.section(u'\t', 0, 0);
    for (const QAction* action : menu.actions())
        if (!action->isSeparator() && action->text() == text) return action;
    return nullptr;
}

bool IsSubMenu(const QStyleOptionMenuItem& option) { return option.menuItemType == QStyleOptionMenuItem::SubMenu; }

// Both values describe the menu as a whole, so an entry without an icon is indented too and the
// labels line up.
bool HasIconColumn(const QStyleOptionMenuItem& option) {
    return option.maxIconWidth > 0 || option.menuHasCheckableItems;
}

// The points are fractions of the box: in one of 16 by 16 the stroke runs from (2.4, 8) to (6.4,
// 12.8) and up to (14.4, 3.2). The painter's pen is left changed, so the caller saves and restores
// it.
void PaintCheckMark(QPainter& painter, const QRectF& box, const QColor& color) {
    QPainterPath mark;
    mark.moveTo(box.left() + box.width() * 0.15, box.center().y());
    mark.lineTo(box.left() + box.width() * 0.4, box.bottom() - box.height() * 0.2);
    mark.lineTo(box.right() - box.width() * 0.1, box.top() + box.height() * 0.2);
    painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(mark);
}

}  // namespace

// The values follow the field order of MenuItemMetrics, so reordering that struct silently changes
// every entry.
MenuItemMetrics MenuItemMetricsOf(const QString& itemClass) {
    if (itemClass == u"subMenuItem") return {28, QMargins(10, 0, 10, 0), 10, 0, 14, 0.7};
    if (itemClass == u"parentMenuItem") return {28, QMargins(10, 0, 10, 0), 10, 0, 14, 1};
    if (itemClass == u"contextMenuItem") return {0, QMargins(15, 5, 0, 5), 24, 10, 16, 1};
    return {28, QMargins(10, 0, 10, 0), 10, 0, 16, 1};
}

QString MenuItemClassOf(const QMenu& menu, const QStyleOptionMenuItem& option) {
    if (const QAction* action = ActionOf(menu, option))
        if (const QString own = FirstClass(action->property("class")); !own.isEmpty()) return own;
    return FirstClass(menu.property("class"));
}

// A sub-menu entry of class "parentMenuItem" with content 80 wide and an icon column needs 10 + 80
// + 10, then 14 + 10 for the icon and 10 + 6 for the chevron: 140 by 28.
QSize MenuItemSize(const QMenu& menu, const QStyleOptionMenuItem& option, const QSize& content) {
    const MenuItemMetrics metrics = MenuItemMetricsOf(MenuItemClassOf(menu, option));
    int width = metrics.Padding.left() + content.width() + metrics.Padding.right();
    if (HasIconColumn(option)) width += metrics.IconSize + IconGap;
    if (option.text.contains(u'\t')) width += ShortcutGap;
    // The space after the chevron's place is kept by every entry, so a context
    // entry's text stays off the menu's edge though its padding there is 0.
    width += metrics.ChevronAfter;
    if (IsSubMenu(option)) width += metrics.ChevronBefore + ChevronWidth;
    // The content's height already counts the entry's icon.
    const int height =
        metrics.Height ? metrics.Height : content.height() + metrics.Padding.top() + metrics.Padding.bottom();
    return {width, height};
}

void PaintMenuItem(const QMenu& menu, const QStyleOptionMenuItem& option, QPainter& painter) {
    const MenuItemMetrics metrics = MenuItemMetricsOf(MenuItemClassOf(menu, option));
    const AppTheme& theme = AppTheme::Instance();
    const bool enabled = option.state & QStyle::State_Enabled;
    // A disabled entry gets no fill even while it is the current one.
    const bool lit = enabled && (option.state & QStyle::State_Selected);
    if (lit) painter.fillRect(option.rect, theme.Color("SubtleFillColor"));
    const QColor text = theme.Color(enabled ? "TextFillColorPrimary" : "TextFillColorDisabled");

    const QRect inner = option.rect.marginsRemoved(QMargins(metrics.Padding.left(), 0, metrics.Padding.right(), 0));
    // Positions are worked out left to right and mirrored only when drawn, so right-to-left menus
    // need no arithmetic of their own.
    const auto place = [&](const QRect& rect) { return QStyle::visualRect(option.direction, option.rect, rect); };
    int left = inner.left();
    if (HasIconColumn(option)) {
        QRect iconBox(left, 0, metrics.IconSize, metrics.IconSize);
        iconBox.moveCenter(QPoint(iconBox.center().x(), inner.center().y()));
        // An icon takes the place of the check mark, so a checked entry with an icon shows no mark
        // here.
        if (!option.icon.isNull()) {
            const QIcon::Mode mode = !enabled ? QIcon::Disabled : lit ? QIcon::Active : QIcon::Normal;
            option.icon.paint(&painter, place(iconBox), Qt::AlignCenter, mode);
        } else if (option.checked) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            PaintCheckMark(painter, place(iconBox), text);
            painter.restore();
        }
        left += metrics.IconSize + IconGap;
    }

    // An inclusive edge, as QRect::right() is, hence the + 1 in the widths below. A
    // "parentMenuItem" entry 200 wide from 0 has its chevron at 184 to 189 and its text ending at
    // 173.
    int right = inner.right() - metrics.ChevronAfter;
    if (IsSubMenu(option)) {
        // A copy of the base option, so that the chevron gets its own rectangle while the entry's
        // stays as it was.
        QStyleOption chevron(option);
        chevron.rect = place(QRect(right - ChevronWidth + 1, option.rect.top(), ChevronWidth, option.rect.height()));
        PaintSubMenuChevron(chevron, painter);
        right -= ChevronWidth + metrics.ChevronBefore;
    }

    painter.save();
    if (!enabled) painter.setOpacity(painter.opacity() * metrics.DisabledTextOpacity);
    painter.setPen(text);
    painter.setFont(option.font);
    const QRect textBox(left, inner.top(), right - left + 1, inner.height());
    const int mnemonic = menu.style()->styleHint(QStyle::SH_UnderlineShortcut, &option, &menu) ? Qt::TextShowMnemonic
                                                                                               : Qt::TextHideMnemonic;
    // A label drawn with its mnemonic can come out a few pixels wider than the
    // width it was measured at; it is never cut for that.
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip | mnemonic;
    painter.drawText(place(textBox), flags | Qt::AlignLeft, option.text.section(u'\t', 0, 0));
    // Everything after the first tab counts as the shortcut; the label is what stands before it.
    if (const QString shortcut = option.text.section(u'\t', 1); !shortcut.isEmpty())
        painter.drawText(place(textBox), flags | Qt::AlignRight, shortcut);
    painter.restore();
}

}  // namespace Ulzo::Resources
