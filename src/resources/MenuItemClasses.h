#pragma once

#include <QString>

class QWidget;

namespace Ulzo::Resources {

// A menu item's look is chosen by the style class of its action, but a style
// sheet can only select widgets; so a menu or menu bar wears the class that
// most of its items wear, and a bar's rules select it by that. A menu's own
// entries are sized and painted by each entry's class (MenuItemLook.h), the
// menu's class standing in for entries that wear none.
QString PrevailingItemClass(const QWidget* menu);

// Gives a menu or menu bar its items' prevailing class now, and again each
// time a menu is about to show (its items may have changed since); a menu
// that holds an item opening a sub-menu wears "parentMenuItem" as well. A menu
// whose owner set its class keeps that; widgets of other kinds are left alone.
void FollowItemClasses(QWidget* widget);

}  // namespace Ulzo::Resources
