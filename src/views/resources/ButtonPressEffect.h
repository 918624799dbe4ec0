#pragma once

#include <QGraphicsEffect>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QVariantAnimation;

namespace Ulzo::Resources {

// Draws a button smaller while it is held down and fainter while it is
// disabled, the two things a style sheet cannot say. The shrink and its
// return each take 0.075 s, easing out.
class ButtonPressEffect final : public QGraphicsEffect {
    Q_OBJECT

public:
    static constexpr int ShrinkMilliseconds = 75;

    ButtonPressEffect(QAbstractButton* button, double pressedScale, double disabledOpacity);

    double PressedScale() const { return pressedScale_; }
    double DisabledOpacity() const { return disabledOpacity_; }

protected:
    void draw(QPainter* painter) override;

private:
    void Follow(bool pressed);

    QPointer<QAbstractButton> button_;
    double pressedScale_;
    double disabledOpacity_;
    QVariantAnimation* shrink_;
    double scale_ = 1;
    bool pressed_ = false;
};

// Gives every push button the press effect of its style class as soon as the
// class is set, and takes it away when the class goes.
class ButtonPressEffects final : public QObject {
    Q_OBJECT

public:
    // Watches the application's buttons from now on; once is enough.
    static void Install();

    // Brings the button's effect in line with its style classes.
    static void Apply(QAbstractButton& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

}  // namespace Ulzo::Resources
