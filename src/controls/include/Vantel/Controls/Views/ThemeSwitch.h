#pragma once

#include <QAbstractButton>

namespace Vantel::Controls::Views {

// The light/dark switch of the tool bar: a small outlined track holding one
// icon, a full moon while off (light theme) and a sun while on (dark theme). It toggles
// like any checkable button; the owner binds the checked state to the theme.
class ThemeSwitch : public QAbstractButton {
    Q_OBJECT

public:
    explicit ThemeSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool pointerOver_ = false;
};

}  // namespace Vantel::Controls::Views
