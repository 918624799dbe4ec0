#pragma once

#include <QObject>

#include "controls/EntryFrame.h"

class QVariantAnimation;
class QWidget;

namespace Ulzo::Controls {

// The field and frame of a picker between two states: a change of state
// blends colours and frame width from what shows to the new look over
// 0.1 s, linearly. The owner repaints at each step and asks for the look to
// paint in its paint event.
class EntryFrameTransition final : public QObject {
    Q_OBJECT

public:
    explicit EntryFrameTransition(QWidget& owner);

    // The look to paint now on the way to `target`. The first look, any
    // change while the owner is hidden and the first look after a theme
    // switch show at once.
    EntryFrameLook Follow(const EntryFrameLook& target);
    // Whether a blend is under way; the look painted may differ from the target meanwhile.
    bool IsMoving() const;

private:
    QWidget& owner_;
    QVariantAnimation* animation_;
    EntryFrameLook from_;
    EntryFrameLook target_;
    EntryFrameLook shown_;
    bool started_ = false;
    bool themeSwitched_ = false;
};

}  // namespace Ulzo::Controls
