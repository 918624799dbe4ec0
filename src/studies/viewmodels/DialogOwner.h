#pragma once

#include <functional>

class QWidget;

namespace Vantel::Controls::SwissEph {

// The window that owns the dialogs view models open. View models know no
// windows, so the composition root hands in how to find the main window;
// it is asked on every read, because the window exists only after start-up.
class DialogOwner {
public:
    static inline std::function<QWidget*()> MainWindowProvider;

    // Null before a main window is known; dialogs then show without owner.
    static QWidget* MainWindow() { return MainWindowProvider ? MainWindowProvider() : nullptr; }
};

}  // namespace Vantel::Controls::SwissEph
