#pragma once

#include <functional>

class QWidget;

namespace Ulzo::Controls {

// Runs `apply` (which restyles `widget` in the theme's colours) now, and again
// after every theme switch: at once while the widget is on screen, else as it
// is next shown, so the views out of sight cost nothing at a switch. Ends with
// the widget.
void FollowThemeWhenShown(QWidget* widget, std::function<void()> apply);

}  // namespace Ulzo::Controls
