#pragma once

#include <QToolButton>

class QMenu;
class QVariantAnimation;

namespace Ulzo::Controls {

// A toolbar button that opens a drop-down menu: exactly 42 x 28, its icon in
// the left part and a small chevron 4 in from the right edge that turns upside
// down, in 0.15 s, while the menu is open. It wears the style class
// "dropDownToolbarButton" for its face and states, and like a toolbar button
// a click on it leaves the keyboard focus where it was. The drop-down opens
// 2 pixels clear of the button (below it, or above it where the screen has
// no room below).
class DropDownToolbarButton final : public QToolButton {
    Q_OBJECT

public:
    static constexpr int Width = 42;
    static constexpr int Height = 28;
    static constexpr int ChevronSize = 8;
    static constexpr int ChevronRightMargin = 4;
    static constexpr int TurnMilliseconds = 150;
    static constexpr int DropDownGap = 2;

    explicit DropDownToolbarButton(QWidget* parent = nullptr);

    // The drop-down; its items take the drop-down's look (30 high).
    void SetDropDown(QMenu* menu);

    bool IsDropDownOpen() const { return isOpen_; }
    // Degrees the chevron stands turned: 0 pointing down, 180 while open.
    double ChevronAngle() const { return angle_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void TurnChevron(bool open);
    void KeepDropDownClear(QMenu& menu) const;
    QColor ChevronColor() const;

    QVariantAnimation* turn_;
    double angle_ = 0;
    bool isOpen_ = false;
};

}  // namespace Ulzo::Controls
