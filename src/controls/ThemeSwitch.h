#pragma once

#include <QColor>

#include "controls/TransitioningButton.h"

namespace Ulzo::Controls {

// The light/dark switch of the tool bar: a small outlined track holding one
// icon, a full moon while off (light theme) and a sun while on (dark theme). It toggles
// like any checkable button; the owner binds the checked state to the theme.
// Outline and icon change colour with hover and enabled state over
// TransitionMilliseconds; the icon changes with the check state at once.
class ThemeSwitch : public TransitioningButton {
    Q_OBJECT

public:
    static constexpr int TransitionMilliseconds = 200;

    explicit ThemeSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void HoldShownLook() override;

private:
    QColor TargetColor() const;
    QColor ShownColor() const;

    QColor from_;
};

}  // namespace Ulzo::Controls
