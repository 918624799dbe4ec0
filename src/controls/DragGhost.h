#pragma once

#include <QPointF>

class QFrame;
class QWidget;

namespace Ulzo::Controls {

// The half-transparent copy of a dragged item that follows the pointer over an
// overlay, since the platform's own drag image cannot be styled.
class DragGhost {
public:
    static constexpr double Opacity = 0.55;
    static constexpr const char* BackgroundResourceKey = "DragGhostBackgroundColor";

    // A frame of the given width around content, on the overlay, shown, with
    // its left edge at left and its vertical centre at the pointer's y. The
    // background comes from the theme; without it the ghost has none.
    static QFrame* Show(QWidget* overlay, int width, QWidget* content, QPointF pointer, double grabOffset);
    static void MoveTo(QFrame* ghost, QPointF pointer, double grabOffset);
};

}  // namespace Ulzo::Controls
