/*
 * Remembers for each check box what it last showed, so a style can fade between looks from one
 * paint to the next. Each paint finds or creates the box's fade, steers its colours and mark
 * opacity towards the target, and returns the look for this moment. While either still moves, a
 * single-shot timer asks for one more repaint, which comes back here and keeps the fade going.
 * Entries for destroyed widgets and vanished rows are cleared out as the map grows.
 */
#include "CheckBoxFades.h"

#include <QAbstractItemView>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "controls/ColorMix.h"

namespace Ulzo::Resources {

namespace {

constexpr int FrameMilliseconds = 16;

double Progress(const QElapsedTimer& clock, int milliseconds) {
    return std::min(1.0, static_cast<double>(clock.elapsed()) / milliseconds);
}

CheckBoxColors Between(const CheckBoxColors& from, const CheckBoxColors& to, double progress) {
    using Ulzo::Controls::MixColors;
    return {MixColors(from.Stroke, to.Stroke, progress), MixColors(from.Fill, to.Fill, progress),
            MixColors(from.Glyph, to.Glyph, progress)};
}

double Between(double from, double to, double progress) { return from + (to - from) * progress; }

// No mark counts as opacity 0 whatever the look's own MarkOpacity, which defaults to 1.0; that is
// what makes a mark fade in and out.
double MarkOpacityOf(const CheckBoxLook& look) { return look.Mark == CheckMark::None ? 0.0 : look.MarkOpacity; }

}  // namespace

template <typename Value>
Value CheckBoxFades::Transition<Value>::Now(int milliseconds) const {
    if (!Clock.isValid()) return To;
    return Between(From, To, Progress(Clock, milliseconds));
}

// Turning round midway keeps the value continuous but takes the full time again: a mark 50 ms into
// a 100 ms fade from 0 to 1 leaves from 0.5 towards 0 over another 100 ms.
template <typename Value>
bool CheckBoxFades::Transition<Value>::Steer(const Value& to, int milliseconds) {
    if (To != to) {
        // Must come before the two lines below, since Now reads the old target and the old clock.
        From = Now(milliseconds);
        To = to;
        Clock.start();
    }
    // Once the time is up the clock is dropped, so Now gives the exact target and no further frame
    // is asked for.
    if (Clock.isValid() && Clock.elapsed() >= milliseconds) Clock.invalidate();
    return Clock.isValid();
}

size_t CheckBoxFades::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<const void*>{}(key.Widget);
    for (const size_t part : {std::hash<const void*>{}(key.Model), std::hash<int>{}(key.Row),
                              std::hash<int>{}(key.Column), std::hash<quintptr>{}(key.Parent)})
        hash ^= part + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

CheckBoxFades::Fade& CheckBoxFades::FadeOf(const QWidget& widget, const QModelIndex& item, const CheckBoxLook& target,
                                           Ulzo::DialogServices::ThemeVariant variant) {
    // A check box widget passes an invalid index, so its key has a null model and row and column
    // -1.
    const Key key{&widget, item.model(), item.row(), item.column(), item.parent().internalId()};
    auto found = fades_.find(key);
    // A box seen for the first time (or a new one in a destroyed one's
    // place, or another row moved to where one was) starts at its state's
    // look, and a new theme shows at once.
    const bool known = found != fades_.end() && found->second.Widget == &widget && found->second.Item == item &&
                       found->second.Variant == variant;
    if (known) return found->second;
    // Tidying runs only before an insertion, so it cannot remove the entry about to be returned.
    if (found == fades_.end() && fades_.size() > tidyAbove_) ForgetWhatIsGone();
    Fade& fade = fades_[key];
    // Both ends are the target and the clocks are not running, so the first paint shows the final
    // look without a fade.
    fade = Fade{&widget,
                QPersistentModelIndex(item),
                variant,
                {target.Colors, target.Colors, {}},
                {MarkOpacityOf(target), MarkOpacityOf(target), {}},
                target.Mark};
    return fade;
}

CheckBoxFades::Step CheckBoxFades::Advance(Fade& fade, const CheckBoxLook& target) {
    // Both moves are steered before their results are joined; calling Steer inside the || would
    // skip the mark while the colours move.
    const bool colorsMoving = fade.Colors.Steer(target.Colors, FadeMilliseconds);
    const bool markMoving = fade.MarkOpacity.Steer(MarkOpacityOf(target), MarkFadeMilliseconds);
    // An unchecked target leaves the last mark in place, so a check fading out is still drawn as a
    // check.
    if (target.Mark != CheckMark::None) fade.LastMark = target.Mark;
    return {{fade.Colors.Now(FadeMilliseconds), fade.LastMark, fade.MarkOpacity.Now(MarkFadeMilliseconds)},
            colorsMoving || markMoving};
}

CheckBoxLook CheckBoxFades::Shown(const QWidget& box, const CheckBoxLook& target,
                                  Ulzo::DialogServices::ThemeVariant variant) {
    const Step step = Advance(FadeOf(box, QModelIndex(), target, variant), target);
    // The box is the timer's context object, so the call is dropped if the box is destroyed first.
    if (step.Moving) QTimer::singleShot(FrameMilliseconds, const_cast<QWidget*>(&box), qOverload<>(&QWidget::update));
    return step.Look;
}

CheckBoxLook CheckBoxFades::Shown(const QAbstractItemView& view, const QModelIndex& item, const CheckBoxLook& target,
                                  Ulzo::DialogServices::ThemeVariant variant) {
    const Step step = Advance(FadeOf(view, item, target, variant), target);
    if (step.Moving) {
        auto* repainted = const_cast<QAbstractItemView*>(&view);
        // The row is held persistently because rows can move or vanish before the timer fires.
        QTimer::singleShot(FrameMilliseconds, repainted, [repainted, row = QPersistentModelIndex(item)] {
            if (row.isValid()) repainted->update(row);
        });
    }
    return step.Look;
}

void CheckBoxFades::ForgetWhatIsGone() {
    std::erase_if(fades_, [](const auto& entry) {
        const Fade& fade = entry.second;
        // A widget's own box never has a valid item, so only list rows may be judged by theirs.
        const bool wasItem = entry.first.Model != nullptr;
        return fade.Widget.isNull() || (wasItem && !fade.Item.isValid());
    });
    // Doubling the threshold keeps the full scans rare: 100 survivors put the next one above 200
    // entries, 10 leave it at 64.
    tidyAbove_ = std::max<size_t>(64, fades_.size() * 2);
}

}  // namespace Ulzo::Resources
