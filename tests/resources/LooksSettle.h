#pragma once

#include <QAbstractAnimation>
#include <QTest>

#include "SanitizerSlowdown.h"

// Every fade and transition of the theme ends well within this, in a
// sanitized build too.
inline constexpr int LooksSettleWithinMs = 2000 * SanitizerSlowdown;

// Turns the event loop, which drives the fades, until `settled` holds; false
// when it still fails once every fade must be over.
template <class Condition>
bool LooksSettle(Condition settled) {
    return QTest::qWaitFor(settled, LooksSettleWithinMs);
}

// True while no animation below `root` runs. A fade that starts from a paint
// has started once the widget has been grabbed.
inline bool AnimationsStopped(const QObject& root) {
    for (const QAbstractAnimation* animation : root.findChildren<QAbstractAnimation*>())
        if (animation->state() == QAbstractAnimation::Running) return false;
    return true;
}
