#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QMenuBar;

namespace Ulzo::Resources {

// Escape in a menu that the pointer opened from a menu bar closes the menu
// and lets go of the bar as well. Qt would leave the bar holding the menu's
// title as its current item, highlighted, as if the keyboard had opened the
// menu; a menu opened by the keyboard (Alt and a letter, the arrows) still
// goes back to its title that way.
class MenuBarPointerEscape final : public QObject {
    Q_OBJECT

public:
    // Follows a menu bar, once; other widgets are left alone.
    static void Follow(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit MenuBarPointerEscape(QMenuBar* bar);
    void WatchMenus();

    QMenuBar* bar_;
    bool openedByPointer_ = false;
    QPointer<QWidget> focusBefore_;
};

}  // namespace Ulzo::Resources
