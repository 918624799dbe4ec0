#include "DropdownComboBox.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPainter>

#include "ChevronTurn.h"
#include "DropdownItemDelegate.h"
#include "EntryFrameTransition.h"
#include "controls/EntryFrame.h"
#include "controls/PopupFade.h"
#include "controls/ThemeResources.h"
#include "controls/WidgetMarkers.h"

namespace Ulzo::Controls {

namespace {

// The strip at the right end of the box that holds the chevron.
constexpr double ChevronStripWidth = 28;

}  // namespace

DropdownComboBox::DropdownComboBox(QWidget* parent)
    : QComboBox(parent), chevronTurn_(new ChevronTurn(*this)), frameTransition_(new EntryFrameTransition(*this)) {
    setItemDelegate(new DropdownItemDelegate(this));
    // Asking for the view builds the list's pop-up window, which is then watched.
    PopupWindow()->installEventFilter(this);
    PopupFade::Follow(PopupWindow(), PopupFade::ListMilliseconds);
}

QWidget* DropdownComboBox::PopupWindow() const { return view()->window(); }

bool DropdownComboBox::IsDropDownOpen() const { return PopupWindow()->isVisible(); }

void DropdownComboBox::showPopup() {
    const bool wasOpen = IsDropDownOpen();
    QComboBox::showPopup();
    chevronTurn_->TurnTo(IsDropDownOpen());
    if (wasOpen || !IsDropDownOpen()) return;
    // The base class lays a list that opens below the box over the box's
    // last row, the bottom line of its frame; it starts under it instead.
    QWidget* popup = PopupWindow();
    const int lastRow = mapToGlobal(QPoint(0, height() - 1)).y();
    if (popup->y() == lastRow) popup->move(popup->x(), lastRow + 1);
    emit DropDownOpened();
    // The base class puts the list back to full opacity whenever the box is
    // restyled, as it is on its first showing and by its owner on opening.
    PopupFade::Restart(PopupWindow());
}

// The sheet's looks; the focused field keeps the resting colour.
EntryFrameLook DropdownComboBox::TargetLook() const {
    const bool accent = hasFocus() || HasStyleClass(this, QStringLiteral("accentHold"));
    EntryFrameLook look = EntryFrameLook::ForStyleSheet(isEnabled(), underMouse(), accent);
    if (isEnabled() && accent) look.Field = ThemeColorOr("ControlFillColorDefault", Qt::white);
    return look;
}

void DropdownComboBox::paintEvent(QPaintEvent* event) {
    const EntryFrameLook shown = frameTransition_->Follow(TargetLook());
    if (frameTransition_->IsMoving()) {
        QPainter field(this);
        PaintEntryFrame(field, rect(), shown);
    } else {
        QComboBox::paintEvent(event);
    }
    QPainter painter(this);
    const QRectF strip(width() - ChevronStripWidth, 0, ChevronStripWidth, height());
    PaintDropDownChevron(painter, strip, DropDownChevronColor(isEnabled()), chevronTurn_->Degrees());
}

bool DropdownComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PopupWindow() && event->type() == QEvent::Hide) {
        chevronTurn_->TurnTo(false);
        emit DropDownClosed();
    }
    return QComboBox::eventFilter(watched, event);
}

}  // namespace Ulzo::Controls
