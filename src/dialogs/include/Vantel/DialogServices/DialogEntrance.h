#pragma once

class QWidget;

namespace Vantel::DialogServices {

// The "dialogEntrance" style class: the widget fades in from transparent to
// opaque over 0.15 s with a cubic ease-out the first time it is shown.
class DialogEntrance {
public:
    static constexpr int DurationMilliseconds = 150;

    static void Attach(QWidget* target);
};

}  // namespace Vantel::DialogServices
