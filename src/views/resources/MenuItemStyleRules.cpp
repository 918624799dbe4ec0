#include "ControlStyleSections.h"

namespace Ulzo::Resources {

// Menu entries are 28 high with 10 on either side; tabs are flat, 30 high
// (28 inside the accent line that marks the selected one).
const char* MenuItemStyleRules() {
    return R"(
QMenuBar { min-height: 28px; }
QMenuBar::item { min-height: 28px; padding: 0px 10px 0px 10px; }
QMenu::item { min-height: 28px; padding: 0px 10px 0px 10px; }
QMenu::item:disabled { color: @TextFillColorDisabled; }
QTabWidget[class~="regularTabControl"]::pane { border: none; background: transparent; margin: 0px; padding-top: 7px; }
QTabWidget[class~="regularTabControl"] QTabBar::tab {
    font-size: 13px; min-height: 28px; max-height: 28px; background: transparent; color: @TextFillColorPrimary;
    border: none; border-bottom: 2px solid transparent; padding: 0px 12px 0px 12px; }
QTabWidget[class~="regularTabControl"] QTabBar::tab:selected { border-bottom-color: @SystemAccentColor; }
QTabWidget[class~="regularTabControl"] QTabBar::tab:focus { font-weight: 500; }
)";
}

}  // namespace Ulzo::Resources
