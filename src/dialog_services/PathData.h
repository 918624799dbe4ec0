#pragma once

#include <QPainterPath>
#include <string_view>

namespace Ulzo::DialogServices {

// Reads the path mini-language of vector icons ("M 10,10 L 20,20 A 5,5 0 1 1 ...
// Z"): moves, lines, horizontal and vertical lines, cubic and quadratic
// curves with their smooth forms, elliptical arcs and closes, absolute and
// relative, with an optional leading "F0" (even-odd, the default) or "F1"
// (non-zero) fill rule. Throws FormatException for text it cannot read.
QPainterPath ParsePathData(std::string_view pathData);

}  // namespace Ulzo::DialogServices
