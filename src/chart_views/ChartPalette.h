#pragma once

#include <QColor>
#include <Qt>

namespace Ulzo::ChartViews {

// How a body's line looks: a colour that reads on the theme's ground and
// apart from the others for colour-blind readers too, and past the eighth
// body a dash pattern, so no two of the first sixteen look alike.
struct BodyLook {
    QColor Color;
    Qt::PenStyle Style = Qt::SolidLine;
};

// The colours a chart draws with in one theme.
struct ChartColors {
    QColor Ground;
    QColor Text;
    QColor Grid;
    QColor Axis;
    QColor Reference;
    QColor Crosshair;
    QColor Selection;
    bool Dark = false;

    static ChartColors For(bool dark);
    BodyLook Body(int index) const;
};

}  // namespace Ulzo::ChartViews
