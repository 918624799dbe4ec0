/*
 * Picks the focus ring's colour by measuring how far the accent's luminance stands from the
 * ground's.
 */
#include "resources/FocusRingColor.h"

#include <algorithm>
#include <cmath>

#include "resources/AppTheme.h"

namespace Ulzo::Resources {

namespace {

constexpr double LeastRingContrast = 3.0;

// The weights apply to linear light, so each sRGB channel is decoded first; they add up to 1,
// which puts white at 1.
double RelativeLuminance(const QColor& color) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double first = RelativeLuminance(a);
    const double second = RelativeLuminance(b);
    // The lighter one goes on top, so the arguments' order does not matter: white and black give
    // 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor FocusRingColor(const QColor& ground) {
    const AppTheme& theme = AppTheme::Instance();
    const QColor accent = theme.Color("SystemAccentColor");
    return ContrastRatio(accent, ground) >= LeastRingContrast ? accent : theme.Color("TextFillColorPrimary");
}

}  // namespace Ulzo::Resources
