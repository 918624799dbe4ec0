#pragma once

#include <QFrame>
#include <QPointer>

namespace Ulzo::Controls {

// A light-dismissed drop-down: a pop-up window placed under its placement
// target that closes on a click outside it (or on Escape), with a soft
// shadow around its content. A click on the
// toggle widget (the button that opens it) only closes it, without that click
// reaching the button and opening it again.
class Popup : public QFrame {
    Q_OBJECT

public:
    explicit Popup(QWidget* parent = nullptr);

    void SetPlacementTarget(QWidget* target) { placementTarget_ = target; }
    void SetToggleWidget(QWidget* toggle) { toggle_ = toggle; }
    // The single child shown in the pop-up; the pop-up takes ownership.
    void SetContent(QWidget* content);

    bool IsOpen() const { return isVisible(); }
    // Where the content lies, inside the room left for the shadow.
    QRect ContentRect() const;
    void Open();
    void Close();

signals:
    void Opened();
    void Closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointer<QWidget> placementTarget_;
    QPointer<QWidget> toggle_;
};

}  // namespace Ulzo::Controls
