#pragma once

#include <QColor>
#include <QtMath>
#include <algorithm>
#include <cstdlib>

#include "resources/ColorSets.h"

// The colour `top` laid at `opacity` over `below`, as the style paints a
// translucent fill over the ground.
inline QColor Over(const QColor& top, double opacity, const QColor& below) {
    const auto mix = [opacity](int a, int b) { return qRound(a * opacity + b * (1 - opacity)); };
    return QColor(mix(top.red(), below.red()), mix(top.green(), below.green()), mix(top.blue(), below.blue()));
}

// A colour key's value in one theme.
inline QColor Key(const char* key, Ulzo::DialogServices::ThemeVariant variant) {
    return Ulzo::Resources::ColorSets::Color(key, variant);
}

// The largest difference of the two colours in any channel.
inline int Distance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}
