#pragma once

#include <functional>

class QWidget;

namespace Vantel::DialogServices {

// Lets a window's view model close it: once enabled, the window follows its
// data context (Controls::Contracts::DataContext) while that is an
// ICloseRequester, and closes itself, or runs its action instead, when the
// view model asks. A hidden or closed window follows nobody until shown again.
class CloseOnRequest {
public:
    using Action = std::function<void()>;

    static void SetIsEnabled(QWidget* window, bool enabled);
    static bool GetIsEnabled(const QWidget* window);

    // Runs in place of closing; read when a close is requested.
    static Action GetAction(const QWidget* window);
    // Sets the action, then enables the window.
    static void SetAction(QWidget* window, Action action);
};

}  // namespace Vantel::DialogServices
