/*
 * Blends an entry frame from the look on screen to a new one. The owner calls Follow with its
 * current target while painting; a changed target starts the animation, whose steps update the
 * shown look and ask the owner to repaint, which leads back to Follow. The owner is also the
 * QObject parent, so the transition does not outlive it.
 */
#include "EntryFrameTransition.h"

#include <QVariantAnimation>
#include <QWidget>
#include <utility>

#include "controls/ThemeResources.h"

namespace Ulzo::Controls {

namespace {

constexpr int TransitionMilliseconds = 100;

QColor Mix(const QColor& from, const QColor& to, double progress) {
    const auto mix = [progress](float a, float b) { return static_cast<float>(a + (b - a) * progress); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            mix(from.alphaF(), to.alphaF()));
}

bool operator==(const EntryFrameLook& a, const EntryFrameLook& b) {
    return a.Field == b.Field && a.Stroke == b.Stroke && qFuzzyCompare(a.StrokeWidth, b.StrokeWidth);
}

}  // namespace

EntryFrameTransition::EntryFrameTransition(QWidget& owner)
    : QObject(&owner), owner_(owner), animation_(new QVariantAnimation(this)) {
    animation_->setDuration(TransitionMilliseconds);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const double progress = value.toDouble();
        shown_ = {Mix(from_.Field, target_.Field, progress), Mix(from_.Stroke, target_.Stroke, progress),
                  from_.StrokeWidth + (target_.StrokeWidth - from_.StrokeWidth) * progress};
        // The last step shows the target exactly, whatever the rounding.
        if (progress >= 1.0) shown_ = target_;
        owner_.update();
    });
    // Just a note for the next Follow, which alone knows the new colours.
    connect(&ThemeResources::Instance(), &ThemeResources::Changed, this, [this] { themeSwitched_ = true; });
}

EntryFrameLook EntryFrameTransition::Follow(const EntryFrameLook& target) {
    // Cleared before the early return, so a theme switch that leaves the target unchanged cannot
    // suppress a later blend.
    const bool themeSwitched = std::exchange(themeSwitched_, false);
    // Compared with the target, not the shown look, so repaints during a blend let it run on
    // instead of restarting it.
    if (started_ && target == target_) return shown_;
    if (!started_ || !owner_.isVisible() || themeSwitched) {
        started_ = true;
        animation_->stop();
        from_ = target_ = shown_ = target;
        return shown_;
    }
    // Starting a running animation does nothing, so it has to stop first. The new blend begins at
    // the shown look: a frame turned back at width 1.5 on its way from 1 to 2 shrinks from 1.5
    // without a jump.
    animation_->stop();
    from_ = shown_;
    target_ = target;
    animation_->start();
    return shown_;
}

bool EntryFrameTransition::IsMoving() const { return animation_->state() == QAbstractAnimation::Running; }

}  // namespace Ulzo::Controls
