#pragma once

class QWidget;

namespace Ulzo::Controls {

// Makes a panel of buttons one keyboard tool bar: Tab enters and leaves it as
// a single stop, landing on the button used last; Left and Right move between
// its buttons, skipping those that cannot take focus. Buttons marked to keep
// focus on pointer press run on a click without taking the keyboard focus from
// where the user was working, and still take it from Tab.
class ToolbarKeyboardNavigation {
public:
    static void SetIsToolbar(QWidget* panel, bool isToolbar);
    static bool IsToolbar(const QWidget* panel);

    static void SetKeepsFocusOnPointerPress(QWidget* element, bool keepsFocus);
    static bool KeepsFocusOnPointerPress(const QWidget* element);

    // The tool bar's child that Tab enters at, or null for its first available one.
    static QWidget* TabOnceActiveElement(const QWidget* panel);
};

}  // namespace Ulzo::Controls
