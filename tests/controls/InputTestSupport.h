#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest/QTest>
#include <initializer_list>

#include "core/Culture.h"

namespace InputTests {

// The date patterns are chosen from the culture the first time they are
// read, which is after static initialisation: these tests see the month-first
// layout (MM/dd/yyyy, mask 00/00/0000) whatever the machine's locale.
inline const bool MonthFirstCulture = [] {
    Ulzo::Core::Culture::SetCurrent(Ulzo::Core::Culture::Invariant());
    return true;
}();

// Runs everything posted so far, deferred edits and background work included.
inline void Drain() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Sends one key press the way the keyboard would (the shortcut check first),
// and reports whether some widget on the way handled it.
inline bool Press(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  const QString& text = QString()) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&target, &event);
    return event.isAccepted();
}

// Lays the widgets out one below the other in the window, in this order.
inline void Stack(QWidget& window, std::initializer_list<QWidget*> widgets) {
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* widget : widgets) layout->addWidget(widget);
}

// A top-level window that is shown and active, so focus changes happen.
inline void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowActive(&window);
}

}  // namespace InputTests
