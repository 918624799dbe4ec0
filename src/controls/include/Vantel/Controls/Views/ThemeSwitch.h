#pragma once

#include <QAbstractButton>
#include <QColor>

class QVariantAnimation;

namespace Vantel::Controls::Views {

// The light/dark switch of the tool bar: a small outlined track holding one
// icon, a full moon while off (light theme) and a sun while on (dark theme). It toggles
// like any checkable button; the owner binds the checked state to the theme.
// Outline and icon change colour with hover and enabled state over
// TransitionMilliseconds; the icon changes with the check state at once.
class ThemeSwitch : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int TransitionMilliseconds = 200;

    explicit ThemeSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool IsTransitionRunning() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QColor TargetColor() const;
    QColor ShownColor() const;
    void StartTransition();

    bool pointerOver_ = false;
    QColor from_;
    QVariantAnimation* transition_;
};

}  // namespace Vantel::Controls::Views
