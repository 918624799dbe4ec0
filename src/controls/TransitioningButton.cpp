/*
 * Drives each button's look with a single animation from 0 to 1 that asks for a repaint at every
 * step. Pointer, enabled and subclass changes restart it through StartTransition; a theme change
 * stops it through SkipTransition.
 */
#include "controls/TransitioningButton.h"

#include <QEvent>
#include <QVariantAnimation>

#include "controls/ThemeResources.h"

namespace Ulzo::Controls {

TransitioningButton::TransitioningButton(int transitionMilliseconds, QWidget* parent)
    : QAbstractButton(parent), transition_(new QVariantAnimation(this)) {
    setAttribute(Qt::WA_Hover);
    transition_->setStartValue(0.0);
    transition_->setEndValue(1.0);
    transition_->setDuration(transitionMilliseconds);
    connect(transition_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&ThemeResources::Instance(), &ThemeResources::Changed, this, &TransitioningButton::SkipTransition);
}

bool TransitioningButton::IsTransitionRunning() const { return transition_->state() == QAbstractAnimation::Running; }

double TransitioningButton::TransitionProgress() const { return transition_->currentValue().toDouble(); }

void TransitioningButton::StartTransition() {
    // Must come before the restart, which sets progress back to 0 and would lose the half-way
    // look.
    HoldShownLook();
    transition_->stop();
    transition_->start();
    update();
}

void TransitioningButton::SkipTransition() {
    // Stopping leaves the value where it was, say 0.4, so IsTransitionRunning, not a progress of
    // 1, tells that a transition is over.
    transition_->stop();
    update();
}

void TransitioningButton::enterEvent(QEnterEvent* event) {
    pointerOver_ = true;
    StartTransition();
    QAbstractButton::enterEvent(event);
}

void TransitioningButton::leaveEvent(QEvent* event) {
    pointerOver_ = false;
    StartTransition();
    QAbstractButton::leaveEvent(event);
}

void TransitioningButton::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) StartTransition();
}

}  // namespace Ulzo::Controls
