#include "DropdownComboBox.h"

#include <QAbstractItemView>
#include <QEvent>

namespace Vantel::Controls::Input {

DropdownComboBox::DropdownComboBox(QWidget* parent) : QComboBox(parent) {
    // Asking for the view builds the list's pop-up window, which is then watched.
    PopupWindow()->installEventFilter(this);
}

QWidget* DropdownComboBox::PopupWindow() const { return view()->window(); }

bool DropdownComboBox::IsDropDownOpen() const { return PopupWindow()->isVisible(); }

void DropdownComboBox::showPopup() {
    const bool wasOpen = IsDropDownOpen();
    QComboBox::showPopup();
    if (!wasOpen && IsDropDownOpen()) emit DropDownOpened();
}

bool DropdownComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PopupWindow() && event->type() == QEvent::Hide) emit DropDownClosed();
    return QComboBox::eventFilter(watched, event);
}

}  // namespace Vantel::Controls::Input
