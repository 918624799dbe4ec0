#pragma once

#include <functional>

class QLineEdit;
class QMenu;

namespace Ulzo::Controls {

// What a box does instead of the line edit's own cut, paste and delete; an
// empty function keeps the line edit's.
struct EditMenuActions {
    std::function<void()> Cut;
    std::function<void()> Paste;
    std::function<void()> Delete;
};

// The line edit's usual context menu (undo, redo, cut, copy, paste, delete,
// select all), made of actions created here, so a box's own rule is attached
// to the action itself and never looked for by the action's translated text.
// The actions are named "edit-undo", "edit-redo", "edit-cut", "edit-copy",
// "edit-paste", "edit-delete" and "select-all". The menu is the box's child
// and deletes itself when closed.
QMenu* CreateEditContextMenu(QLineEdit& box, const EditMenuActions& actions);

}  // namespace Ulzo::Controls
