#pragma once

#include <QObject>

#include "controls/Views/EntryFrame.h"

class QVariantAnimation;
class QWidget;

namespace Vantel::Controls::Input {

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
    Views::EntryFrameLook Follow(const Views::EntryFrameLook& target);
    // Whether a blend is under way; the look painted may differ from the target meanwhile.
    bool IsMoving() const;

private:
    QWidget& owner_;
    QVariantAnimation* animation_;
    Views::EntryFrameLook from_;
    Views::EntryFrameLook target_;
    Views::EntryFrameLook shown_;
    bool started_ = false;
    bool themeSwitched_ = false;
};

}  // namespace Vantel::Controls::Input
