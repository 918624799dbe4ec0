#include "DropdownComboBox.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPainter>

#include "DropdownItemDelegate.h"
#include "Vantel/Controls/Views/EntryFrame.h"

namespace Vantel::Controls::Input {

namespace {

// The strip at the right end of the box that holds the chevron.
constexpr double ChevronStripWidth = 28;

}  // namespace

DropdownComboBox::DropdownComboBox(QWidget* parent) : QComboBox(parent) {
    setItemDelegate(new DropdownItemDelegate(this));
    // Asking for the view builds the list's pop-up window, which is then watched.
    PopupWindow()->installEventFilter(this);
}

QWidget* DropdownComboBox::PopupWindow() const { return view()->window(); }

bool DropdownComboBox::IsDropDownOpen() const { return PopupWindow()->isVisible(); }

void DropdownComboBox::showPopup() {
    const bool wasOpen = IsDropDownOpen();
    QComboBox::showPopup();
    update();
    if (!wasOpen && IsDropDownOpen()) emit DropDownOpened();
}

void DropdownComboBox::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    QPainter painter(this);
    const QRectF strip(width() - ChevronStripWidth, 0, ChevronStripWidth, height());
    Views::PaintDropDownChevron(painter, strip, Views::DropDownChevronColor(isEnabled()), IsDropDownOpen());
}

bool DropdownComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PopupWindow() && event->type() == QEvent::Hide) {
        update();
        emit DropDownClosed();
    }
    return QComboBox::eventFilter(watched, event);
}

}  // namespace Vantel::Controls::Input
