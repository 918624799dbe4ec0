#pragma once

#include <functional>
#include <utility>

class QWidget;

namespace Ulzo::StudyViewModels {

// The window that owns the dialogs view models open. View models know no
// windows, so the composition root hands in how to find the main window;
// it is asked on every read, because the window exists only after start-up.
class DialogOwner {
public:
    using Provider = std::function<QWidget*()>;

    DialogOwner() = default;
    explicit DialogOwner(Provider mainWindow) : mainWindow_(std::move(mainWindow)) {}

    // Null before a main window is known; dialogs then show without owner.
    QWidget* MainWindow() const { return mainWindow_ ? mainWindow_() : nullptr; }

private:
    Provider mainWindow_;
};

}  // namespace Ulzo::StudyViewModels
