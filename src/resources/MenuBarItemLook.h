#pragma once

#include <QSize>

class QMenuBar;
class QPainter;
class QStyleOptionMenuItem;

namespace Ulzo::Resources {

// A menu-bar item, sized and painted here rather than by the style sheet,
// which can only give every item of a bar the same padding: 10 on either
// side, or the item's own (Ulzo::Controls::SetItemPadding). Its text
// is centred in what the padding leaves, on the subtle fill while the item is
// the bar's current one or its menu is open.
QSize MenuBarItemSize(const QMenuBar& bar, const QStyleOptionMenuItem& item, const QSize& contentsSize);
void PaintMenuBarItem(const QMenuBar& bar, const QStyleOptionMenuItem& item, QPainter& painter);

}  // namespace Ulzo::Resources
