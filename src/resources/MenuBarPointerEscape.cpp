#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "WidgetFollowers.h"

namespace Ulzo::Resources {

namespace {

constexpr const char* FollowedProperty = "Ulzo.MenuBarPointerEscape";

// Escape in a menu that the pointer opened from a menu bar closes the menu
// and lets go of the bar as well. Qt would leave the bar holding the menu's
// title as its current item, highlighted, as if the keyboard had opened the
// menu; a menu opened by the keyboard (Alt and a letter, the arrows) still
// goes back to its title that way.
class MenuBarPointerEscape final : public QObject {
    Q_OBJECT

public:
    explicit MenuBarPointerEscape(QMenuBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchMenus();

    QMenuBar* bar_;
    bool openedByPointer_ = false;
    QPointer<QWidget> focusBefore_;
};

MenuBarPointerEscape::MenuBarPointerEscape(QMenuBar* bar) : QObject(bar), bar_(bar) {
    bar_->installEventFilter(this);
    WatchMenus();
}

void MenuBarPointerEscape::WatchMenus() {
    for (const QAction* action : bar_->actions())
        if (QMenu* menu = action->menu()) menu->installEventFilter(this);
}

bool MenuBarPointerEscape::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bar_) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                openedByPointer_ = true;
                if (QWidget* focus = bar_->window()->focusWidget(); focus != bar_) focusBefore_ = focus;
                break;
            case QEvent::KeyPress:
            case QEvent::Shortcut: openedByPointer_ = false; break;
            // Installing again only moves the filter to the front.
            case QEvent::ActionAdded:
            case QEvent::ActionChanged: WatchMenus(); break;
            default: break;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress || !openedByPointer_) return false;
    if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) return false;
    // Once the menu has handled its Escape, which leaves the bar in its
    // keyboard mode holding the focus, the bar takes an Escape of its own,
    // which ends that mode, and the focus goes back where it was.
    QMetaObject::invokeMethod(
        bar_,
        [this] {
            const QAction* current = bar_->activeAction();
            if (current && current->menu() && current->menu()->isVisible()) return;
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(bar_, &escape);
            if (bar_->window()->focusWidget() != bar_) return;
            if (focusBefore_)
                focusBefore_->setFocus(Qt::MenuBarFocusReason);
            else
                bar_->clearFocus();
        },
        Qt::QueuedConnection);
    return false;
}

}  // namespace

void FollowMenuBarPointerEscape(QWidget* widget) {
    FollowOnce<MenuBarPointerEscape, QMenuBar>(widget, FollowedProperty);
}

}  // namespace Ulzo::Resources

#include "MenuBarPointerEscape.moc"
