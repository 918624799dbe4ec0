#pragma once

#include <QColor>

namespace Ulzo::Resources {

// The contrast ratio of two opaque colours, from 1 (the same) to 21 (black on
// white), by their relative luminance.
double ContrastRatio(const QColor& a, const QColor& b);

// The colour of the keyboard's focus ring over a ground: the accent, or the
// primary text colour where the accent would not stand out from the ground at
// least 3:1 (a selected row's accent fill in the dark theme).
QColor FocusRingColor(const QColor& ground);

}  // namespace Ulzo::Resources
