#pragma once

#include <QString>

class QKeyEvent;
class QObject;

namespace Ulzo::Controls {

// The key tests and digit filter of the numeric entry boxes and the items
// editor grid. Keys are Qt key codes.
class InputKey {
public:
    // The digit keys of the top row and of the keypad (which Qt reports with
    // the same codes and the keypad modifier).
    static bool IsNumericKey(int key);
    // Tab (and Shift+Tab, which Qt reports as Backtab), End, Home and the
    // four arrows; not PageUp, PageDown or Insert.
    static bool IsNavigationKey(int key);
    // Whether Back or Delete, arriving at `source`, means "delete the row" in
    // an item view: not when it comes from an editor inside a cell, nor while
    // the view is editing a cell; yes on the view itself or anywhere else.
    static bool IsGridRowDeleteKey(const QKeyEvent& event, const QObject* source);
    // The ASCII digits of a text, in their order; other scripts' digits go too.
    static QString KeepDigits(const QString& text);
};

}  // namespace Ulzo::Controls
