#pragma once

#include <QString>

namespace Ulzo::Views {

// The look of the main window's own parts (menus, tool bar buttons, studies
// list, status line) in the colours of the theme in force; built again after
// every theme switch.
QString MainWindowStyleSheet();

}  // namespace Ulzo::Views
