#pragma once

#include <QComboBox>

#include "controls/EntryFrame.h"

namespace Ulzo::Controls {

class ChevronTurn;
class EntryFrameTransition;

// A combo box that announces its list opening and closing, whichever way it
// closes (a choice, Escape, a click outside). Its list fades in as it opens,
// and its chevron turns to point up while the list is open, and back. The
// style sheet draws its field and frame; a change between rest, pointer
// over, focus (or the owner's "accentHold") and disabled blends over 0.1 s,
// painted here while it lasts.
class DropdownComboBox final : public QComboBox {
    Q_OBJECT

public:
    explicit DropdownComboBox(QWidget* parent = nullptr);

    bool IsDropDownOpen() const;
    void showPopup() override;

signals:
    void DropDownOpened();
    void DropDownClosed();

protected:
    // Its text is the overlaid text box's; the chevron is drawn here.
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* PopupWindow() const;
    EntryFrameLook TargetLook() const;

    ChevronTurn* chevronTurn_;
    EntryFrameTransition* frameTransition_;
};

}  // namespace Ulzo::Controls
