#pragma once

#include <QColor>
#include <QtMath>

// The colour `top` laid at `opacity` over `below`, as the style paints a
// translucent fill over the ground.
inline QColor Over(const QColor& top, double opacity, const QColor& below) {
    const auto mix = [opacity](int a, int b) { return qRound(a * opacity + b * (1 - opacity)); };
    return QColor(mix(top.red(), below.red()), mix(top.green(), below.green()), mix(top.blue(), below.blue()));
}
