#pragma once

class QGridLayout;
class QWidget;

namespace Ulzo::DialogServices {

// The "dialogEntrance" style class: the widget fades in from transparent to
// opaque over 0.15 s with a cubic ease-out the first time it is shown.
class DialogEntrance {
public:
    static constexpr int DurationMilliseconds = 150;

    static void Attach(QWidget* target);

    // The content of a small dialog: a root widget that fades in, filling a
    // window sized to its content and not resizable, laid out on a grid with
    // 15-pixel margins and no spacing. Returns the root's grid.
    static QGridLayout* AttachFixedSizeRoot(QWidget* window);
};

// The "appEntrance" style class: the same fade over 0.28 s, for the content
// of the main window.
class AppEntrance {
public:
    static constexpr int DurationMilliseconds = 280;

    static void Attach(QWidget* target);
};

}  // namespace Ulzo::DialogServices
