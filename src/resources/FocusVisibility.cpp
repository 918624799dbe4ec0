/*
 * Keeps a property on the focused widget that says whether the keyboard brought the focus there.
 * One event filter on the application sees focus, mouse and key events before their receivers do,
 * remembers which device spoke last, and passes every change of the property through Mark, which
 * also has the widget redrawn where needed. It only observes: each event goes on to its receiver.
 */
#include "resources/FocusVisibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "controls/StyleState.h"

namespace Ulzo::Resources {

namespace {

// Tab is absent because it moves the focus away; the FocusIn it causes marks the widget that
// receives it.
bool IsNavigationKey(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Space:
            return true;
        default:
            return false;
    }
}

bool IsModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
}

}  // namespace

void FocusVisibility::Install() {
    static FocusVisibility* watcher = nullptr;
    // Without an application nothing is remembered, so a later call can still install the filter.
    if (watcher || !qApp) return;
    watcher = new FocusVisibility(qApp);
    qApp->installEventFilter(watcher);
}

bool FocusVisibility::IsShownOn(const QWidget* widget) {
    // The property outlasts a switch to another window, so the focus itself is asked for too.
    return widget && widget->hasFocus() && widget->property(Property).toBool();
}

bool FocusVisibility::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusIn: {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (!widget) break;
            switch (static_cast<QFocusEvent*>(event)->reason()) {
                case Qt::TabFocusReason:
                case Qt::BacktabFocusReason:
                case Qt::ShortcutFocusReason:
                case Qt::MenuBarFocusReason:
                    keyboardLast_ = true;
                    Mark(widget, true);
                    break;
                case Qt::MouseFocusReason:
                    keyboardLast_ = false;
                    Mark(widget, false);
                    break;
                case Qt::ActiveWindowFocusReason:
                case Qt::PopupFocusReason:
                    // The same focus coming back: it looks as it did.
                    break;
                // The program moved the focus, so the last input decides: a field focused after
                // Enter was pressed is marked, one focused after a click is not.
                default:
                    Mark(widget, keyboardLast_);
                    break;
            }
            break;
        }
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // A menu or another window only borrows the focus.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                if (auto* widget = qobject_cast<QWidget*>(watched)) Mark(widget, false);
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // Cleared on a press anywhere, before the receiver acts on it, so focus that its
            // handler moves counts as the pointer's.
            keyboardLast_ = false;
            // A press elsewhere that leaves the focus where it was (a toolbar
            // button) leaves its look too.
            QWidget* focus = QApplication::focusWidget();
            auto* pressed = qobject_cast<QWidget*>(watched);
            // A press in a list or grid arrives at its viewport, a child of the view that holds
            // the focus, hence the ancestor test.
            if (focus && pressed && (pressed == focus || focus->isAncestorOf(pressed))) Mark(focus, false);
            break;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            QWidget* focus = QApplication::focusWidget();
            // The filter also sees a key on its way through other objects, such as parents it is
            // passed up to; only the focused widget's own counts. This drops the case of no focus
            // as well. A modifier alone, held for a Ctrl+click, is not keyboard use.
            if (watched != focus || IsModifierKey(key->key())) break;
            keyboardLast_ = true;
            constexpr Qt::KeyboardModifiers Commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
            // Typing a letter or pressing Ctrl+Home sets keyboardLast_ but leaves the look alone;
            // Shift is not among Commands, so Shift+Down marks the widget.
            if (IsNavigationKey(key->key()) && !(key->modifiers() & Commands)) Mark(focus, true);
            break;
        }
        default:
            break;
    }
    return false;
}

void FocusVisibility::Mark(QWidget* widget, bool shown) {
    // Held arrow keys ask for the same mark again and again; leaving here spares a repaint or
    // repolish each time.
    if (Ulzo::Controls::HasPseudoClass(*widget, Property) == shown) return;
    widget->setProperty(Property, shown);
    // A list or a grid paints the look itself; a button takes it from the
    // style sheet, which reads properties only when it polishes.
    if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
        // An item view draws its rows on the viewport, so updating the view itself would not
        // repaint them.
        view->viewport()->update();
    } else if (qobject_cast<QAbstractButton*>(widget)) {
        Ulzo::Controls::Repolish(*widget);
    }
}

}  // namespace Ulzo::Resources
