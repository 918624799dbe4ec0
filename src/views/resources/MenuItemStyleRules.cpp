#include "ControlStyleSections.h"

namespace Ulzo::Resources {

// Menu entries are 28 high with 10 on either side; a context menu's entries
// take their height from their text with 5 above and below and 15 to the left.
// A menu (bar) wears the class of its items (MenuItemClasses.h); where one of
// them opens a sub-menu, every item keeps room for its chevron. A dialog's
// bar stands on the dialog's ground. A disabled command dims to 70 %.
// Tabs are flat, 30 high (28 above the 2 pixels kept for the accent line that
// marks the selected one, faded in beneath the tabs by TabSelectionLineFade).
const char* MenuItemStyleRules() {
    return R"(
QMenuBar { min-height: 28px; }
QMenuBar::item { min-height: 28px; padding: 0px 10px 0px 10px; }
QMenu::item { min-height: 28px; padding: 0px 10px 0px 10px; }
QMenu::item:disabled { color: @TextFillColorDisabled; }
QMenu::right-arrow { width: 6px; height: 12px; margin-right: 10px; }
QMenuBar[class~="dialogMenuItem"] { background-color: @SolidBackgroundFillColorSecondary; }
QMenu[class~="subMenuItem"]::item:disabled { color: @TextFillColorDisabled%70; }
QMenu[class~="contextMenuItem"]::item { min-height: 0px; padding: 5px 0px 5px 15px; }
QMenu[class~="contextMenuItem"]::item:disabled { color: @TextFillColorDisabled; }
QMenu[class~="parentMenuItem"]::item { padding-right: 26px; }
QTabWidget[class~="regularTabControl"]::pane { border: none; background: transparent; margin: 0px; padding-top: 7px; }
QTabWidget[class~="regularTabControl"] QTabBar::tab {
    font-size: 13px; min-height: 28px; max-height: 28px; background: transparent; color: @TextFillColorPrimary;
    border: none; border-bottom: 2px solid transparent; padding: 0px 12px 0px 12px; }
QTabWidget[class~="regularTabControl"] QTabBar::tab:focus { font-weight: 500; }
)";
}

}  // namespace Ulzo::Resources
