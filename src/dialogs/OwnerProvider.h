#pragma once

#include <functional>

class QWidget;

namespace Ulzo::Dialogs {

// The window to own a dialog, asked anew for each dialog, so a window that
// only exists later (the main window after start-up) is found; null for none.
using OwnerProvider = std::function<QWidget*()>;

}  // namespace Ulzo::Dialogs
