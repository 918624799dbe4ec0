#pragma once

#include <QString>

namespace Ulzo::ApplicationWindow {

// The look of the main window's own parts (menus, tool bar buttons, studies
// list, status line) in the colours of both themes, each rule limited to the
// widgets of its theme; set once.
QString MainWindowStyleSheet();

}  // namespace Ulzo::ApplicationWindow
