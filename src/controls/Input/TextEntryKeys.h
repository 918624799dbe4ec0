#pragma once

#include <functional>

class QKeyEvent;
class QMenu;

namespace Vantel::Controls::Input {

// Whether a key press types its text (a printable character without a Ctrl
// shortcut), as the line edit itself decides before inserting it. AltGr,
// reported as Ctrl+Alt, still types.
bool TypesText(const QKeyEvent& event);

enum class StandardEditAction { Cut, Paste, Delete };

// Points one action of a line edit's standard context menu at the box's own
// rule, so the menu cannot do what the keyboard is kept from doing.
void RedirectStandardAction(QMenu& menu, StandardEditAction which, std::function<void()> action);

}  // namespace Vantel::Controls::Input
