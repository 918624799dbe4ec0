#pragma once

#include <QMargins>
#include <QSize>
#include <QString>

class QMenu;
class QPainter;
class QStyleOptionMenuItem;

namespace Ulzo::Resources {

// What sets one menu entry apart from another of another class in the same
// menu: a style sheet selects the menu, not its entries, so the proxy style
// sizes and paints each entry by its own action's class.
struct MenuItemMetrics {
    int Height = 0;  // 0: the content's height and the padding above and below
    QMargins Padding;
    int ChevronBefore = 0;  // space between the text and a sub-menu chevron
    int ChevronAfter = 0;   // space between the chevron and the padding
    int IconSize = 16;
    double DisabledTextOpacity = 1;
};

// The metrics of an entry of a class ("subMenuItem", "parentMenuItem",
// "contextMenuItem"); any other class, or none, gets a command's (28 high,
// 10 on either side).
MenuItemMetrics MenuItemMetricsOf(const QString& itemClass);

// The class an entry wears: its action's, else the menu's first (an owner may
// style a whole menu); found by the entry's place when it has one, else by
// its text.
QString MenuItemClassOf(const QMenu& menu, const QStyleOptionMenuItem& option);

// The size of an entry whose text (with its icon's height) needs `content`.
QSize MenuItemSize(const QMenu& menu, const QStyleOptionMenuItem& option, const QSize& content);

// Paints an entry other than a separator: the hover fill, icon or check
// mark, text and shortcut, and the chevron of one that opens a sub-menu.
void PaintMenuItem(const QMenu& menu, const QStyleOptionMenuItem& option, QPainter& painter);

}  // namespace Ulzo::Resources
