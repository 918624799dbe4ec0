#include "ControlStyleSections.h"

namespace Ulzo::Resources {

// The menu bar is 24 high; a dialog's bar stands on the dialog's ground. Its
// items, and a menu's entries, are not styled here: a sheet can
// only select the menu, so the proxy style sizes and paints each entry by its
// own class (MenuItemLook.h) and each bar item by its own padding
// (MenuBarItemLook.h). A menu bar wears the class of its items
// (MenuItemClasses.h).
// Tabs are flat, 30 high (28 above the 2 pixels kept for the accent line that
// marks the selected one, faded in beneath the tabs by TabSelectionLineFade).
const char* MenuItemStyleRules() {
    return R"(
QMenuBar { min-height: 24px; max-height: 24px; }
QMenuBar[class~="dialogMenuItem"] { background-color: @SolidBackgroundFillColorSecondary; }
QTabWidget[class~="regularTabControl"]::pane { border: none; background: transparent; margin: 0px; padding-top: 7px; }
QTabWidget[class~="regularTabControl"] QTabBar::tab {
    font-size: 13px; min-height: 28px; max-height: 28px; background: transparent; color: @TextFillColorPrimary;
    border: none; border-bottom: 2px solid transparent; padding: 0px 12px 0px 12px; }
QTabWidget[class~="regularTabControl"] QTabBar::tab:focus { font-weight: 500; }
)";
}

}  // namespace Ulzo::Resources
