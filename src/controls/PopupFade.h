#pragma once

class QWidget;

namespace Ulzo::Controls {

// A pop-up window (a menu, a dropdown's list) that fades in each time it is
// shown: its window opacity goes from 0 to 1 over the duration with a cubic
// ease-out, and stays at 1. Set before the window appears, so it never
// flashes at full opacity first.
class PopupFade {
public:
    static constexpr int MenuMilliseconds = 100;
    static constexpr int ListMilliseconds = 150;

    // Follows the window, once; a second call changes nothing.
    static void Follow(QWidget* popup, int milliseconds);
    // Starts the fade again from transparent, for an owner that puts the
    // window's opacity back while it shows it.
    static void Restart(QWidget* popup);
};

}  // namespace Ulzo::Controls
