/*
 * Animates one angle that the owner reads through Degrees when it paints; every change of the
 * angle asks the owner to repaint.
 */
#include "ChevronTurn.h"

#include <QVariantAnimation>
#include <QWidget>

namespace Ulzo::Controls {

namespace {

constexpr int TurnMilliseconds = 150;

}  // namespace

ChevronTurn::ChevronTurn(QWidget& owner) : QObject(&owner), owner_(owner), animation_(new QVariantAnimation(this)) {
    animation_->setDuration(TurnMilliseconds);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        degrees_ = value.toDouble();
        owner_.update();
    });
}

void ChevronTurn::TurnTo(bool open) {
    const double target = open ? 180 : 0;
    animation_->stop();
    // qFuzzyCompare is unreliable against zero, hence the 1 added to both sides.
    if (!owner_.isVisible() || qFuzzyCompare(degrees_ + 1, target + 1)) {
        degrees_ = target;
        owner_.update();
        return;
    }
    // Starting from the present angle lets a reversal midway continue without a jump.
    animation_->setStartValue(degrees_);
    animation_->setEndValue(target);
    animation_->start();
}

}  // namespace Ulzo::Controls
