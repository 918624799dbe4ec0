#pragma once

#include <QObject>

class QWidget;

namespace Ulzo::Resources {

// Tells focus the keyboard gave from focus a pointer press gave, which Qt's
// ":focus" does not: a widget that took the focus by Tab, Shift+Tab, a
// shortcut or a key pressed in it carries the property "keyboardFocus" = true
// until it loses the focus or is pressed with the pointer. Style sheet rules
// match it with [keyboardFocus="true"]; lists and grids, whose rows a sheet
// cannot reach, ask IsShownOn when they paint.
class FocusVisibility final : public QObject {
    Q_OBJECT

public:
    static constexpr const char* Property = "keyboardFocus";

    // Watches the application's focus from now on; once is enough.
    static void Install();

    // Whether the widget has the focus and the keyboard gave it.
    static bool IsShownOn(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;

    void Mark(QWidget* widget, bool shown);

    // Whether the last input was the keyboard's, which focus moved by the
    // program (a dialog's first field, a row given back its focus) follows.
    bool keyboardLast_ = false;
};

}  // namespace Ulzo::Resources
