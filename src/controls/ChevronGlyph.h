#pragma once

#include <QColor>
#include <QIcon>
#include <QPainterPath>

namespace Ulzo::Controls {

// The right-pointing chevron of the presets menu: its button and the mark of
// the default preset.
class ChevronGlyph {
public:
    static constexpr double Width = 7;
    static constexpr double Height = 12;

    // The chevron in a Width x Height box.
    static QPainterPath RightPath();
    // The chevron in the theme's primary text colour.
    static QIcon RightIcon();
    // The same for the presets button, whose disabled look fades the whole
    // face, chevron included, to half: the chevron keeps its colour instead
    // of taking the style's grey on top of that.
    static QIcon RightButtonIcon();
};

}  // namespace Ulzo::Controls
