/*
 * Keeps one fade per check box, keyed by the widget's address, and works out its colours whenever
 * the box is painted. A new target starts the clock, each paint during the fade mixes by elapsed
 * time and books the next one, and an invalid clock means that nothing is moving.
 */
#include "CheckBoxFades.h"

#include <QTimer>
#include <algorithm>

#include "Vantel/Controls/Views/ColorMix.h"

namespace Ulzo::Resources {

namespace {

constexpr int FrameMilliseconds = 16;

// Share of the fade done: 75 ms of 150 gives 0.5, and late paints stay at 1.
double Progress(const QElapsedTimer& clock) {
    return std::min(1.0, static_cast<double>(clock.elapsed()) / CheckBoxFades::FadeMilliseconds);
}

CheckBoxColors Between(const CheckBoxColors& from, const CheckBoxColors& to, double progress) {
    using Vantel::Controls::Views::MixColors;
    return {MixColors(from.Stroke, to.Stroke, progress), MixColors(from.Fill, to.Fill, progress),
            MixColors(from.Glyph, to.Glyph, progress)};
}

}  // namespace

CheckBoxColors CheckBoxFades::Shown(const QWidget& box, const CheckBoxColors& target,
                                    Vantel::DialogServices::ThemeVariant variant) {
    auto found = fades_.find(&box);
    // A box seen for the first time (or a new one at a destroyed one's
    // address) starts at its state's colours.
    if (found == fades_.end() || found->second.Box != &box) {
        // The sweep runs before the reference is taken, because a stale entry at this very address
        // would be erased with the others.
        if (fades_.size() > 64) ForgetDestroyedBoxes();
        Fade& fade = fades_[&box];
        fade = Fade{&box, target, target, variant, {}};
        return target;
    }
    Fade& fade = found->second;
    if (fade.Variant != variant) {
        fade = Fade{&box, target, target, variant, {}};
        return target;
    }
    if (fade.To != target) {
        // A change in mid-fade goes on from the mixed colours on screen, not from either end, so
        // the box does not jump.
        fade.From = fade.Clock.isValid() ? Between(fade.From, fade.To, Progress(fade.Clock)) : fade.To;
        fade.To = target;
        fade.Clock.start();
    }
    if (!fade.Clock.isValid()) return target;
    const double progress = Progress(fade.Clock);
    if (progress >= 1.0) {
        fade.Clock.invalidate();
        return target;
    }
    // With the box as its context, the timer does not fire once the box is destroyed.
    QTimer::singleShot(FrameMilliseconds, const_cast<QWidget*>(&box), qOverload<>(&QWidget::update));
    return Between(fade.From, fade.To, progress);
}

void CheckBoxFades::ForgetDestroyedBoxes() {
    std::erase_if(fades_, [](const auto& entry) { return entry.second.Box.isNull(); });
}

}  // namespace Ulzo::Resources
