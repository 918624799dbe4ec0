#pragma once

#include <QAbstractButton>

class QVariantAnimation;

namespace Ulzo::Controls {

// A button that paints itself and moves its look to each new state over a
// short transition: the pointer coming and going, the enabled state changing,
// and whatever state a subclass reports through StartTransition. Each
// transition starts from what shows at that moment, so a change half-way turns
// back without a jump; a change of theme recolours at once.
class TransitioningButton : public QAbstractButton {
    Q_OBJECT

public:
    bool IsTransitionRunning() const;

protected:
    TransitioningButton(int transitionMilliseconds, QWidget* parent);

    bool IsPointerOver() const { return pointerOver_; }
    // From 0 as a transition starts to 1 as it ends.
    double TransitionProgress() const;
    // Has the subclass hold what shows now, then runs the transition from it.
    void StartTransition();
    // Shows the look of the current state at once.
    void SkipTransition();
    // Keeps the look shown at this moment as the next transition's start.
    virtual void HoldShownLook() = 0;

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool pointerOver_ = false;
    QVariantAnimation* transition_;
};

}  // namespace Ulzo::Controls
