#pragma once

#include <QColor>
#include <QIcon>
#include <QPainterPath>

namespace Vantel::Controls::Views {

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
};

}  // namespace Vantel::Controls::Views
