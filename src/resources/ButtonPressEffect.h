#pragma once

#include <QGraphicsEffect>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QVariantAnimation;

namespace Ulzo::Resources {

// Draws a button smaller while it is held down and fainter while it is
// disabled, the two things a style sheet cannot say. The shrink and the
// growth back take ScaleMilliseconds each, easing out.
class ButtonPressEffect final : public QGraphicsEffect {
    Q_OBJECT

public:
    static constexpr int ScaleMilliseconds = 75;

    ButtonPressEffect(QAbstractButton* button, double pressedScale, double disabledOpacity);

    double PressedScale() const { return pressedScale_; }
    double DisabledOpacity() const { return disabledOpacity_; }

    // The scale the button was last drawn at, and whether it is on its way
    // to another.
    double ShownScale() const { return shownScale_; }
    bool IsScaling() const;

protected:
    void draw(QPainter* painter) override;

private:
    void FollowPress();

    QPointer<QAbstractButton> button_;
    double pressedScale_;
    double disabledOpacity_;
    double shownScale_ = 1.0;
    double targetScale_ = 1.0;
    QVariantAnimation* scaling_;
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
