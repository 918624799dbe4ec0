#pragma once

#include <QObject>
#include <QPersistentModelIndex>
#include <QVariantAnimation>
#include <functional>
#include <utility>

namespace Ulzo::Resources {

inline bool IsPresent(const QPersistentModelIndex& row) { return row.isValid(); }
inline bool IsPresent(int index) { return index >= 0; }

// A look that one thing at a time wears (the row under the pointer, the
// selected tab), handed over with a fade: the thing that takes it fades in
// while the one that gave it up fades out from wherever it stood, and going
// back to the one fading out picks its fade up where it is.
template <typename Key>
class HandOverFade final {
public:
    HandOverFade(QObject* owner, int milliseconds, std::function<void()> repaint) {
        for (Side* side : {&entering_, &leaving_}) {
            side->Animation = new QVariantAnimation(owner);
            side->Animation->setDuration(milliseconds);
            QObject::connect(side->Animation, &QVariantAnimation::valueChanged, owner,
                             [side, repaint](const QVariant& value) {
                                 side->Strength = value.toDouble();
                                 repaint();
                             });
        }
    }

    HandOverFade(const HandOverFade&) = delete;
    HandOverFade& operator=(const HandOverFade&) = delete;

    // Hands the look over at once, with nothing fading.
    void Show(const Key& key) {
        for (Side* side : {&entering_, &leaving_}) side->Animation->stop();
        if (!(entering_.Item == key)) leaving_.Item = std::exchange(entering_.Item, key);
        entering_.Strength = 1;
        leaving_.Strength = 0;
    }

    void HandTo(const Key& key) {
        if (entering_.Item == key) return;
        std::swap(entering_.Item, leaving_.Item);
        std::swap(entering_.Strength, leaving_.Strength);
        if (!(entering_.Item == key)) {
            entering_.Item = key;
            entering_.Strength = 0;
        }
        Animate(leaving_, 0);
        if (IsPresent(entering_.Item)) Animate(entering_, 1);
    }

    // Calls paint(key, strength) for each thing that shows some of the look,
    // the one giving it up first.
    template <typename Paint>
    void ForEachShown(Paint&& paint) const {
        for (const Side* side : {&leaving_, &entering_})
            if (IsPresent(side->Item) && side->Strength > 0) paint(side->Item, side->Strength);
    }

private:
    struct Side {
        Key Item{};
        double Strength = 0;
        QVariantAnimation* Animation = nullptr;
    };

    static void Animate(Side& side, double to) {
        side.Animation->stop();
        side.Animation->setStartValue(side.Strength);
        side.Animation->setEndValue(to);
        side.Animation->start();
    }

    Side entering_;
    Side leaving_;
};

}  // namespace Ulzo::Resources
