#pragma once

#include <QColor>

namespace Ulzo::Controls {

// The colour a linear transition from one colour to another shows at a
// progress between 0 and 1, alpha included.
inline QColor MixColors(const QColor& from, const QColor& to, double progress) {
    const auto mix = [progress](float a, float b) { return a + (b - a) * static_cast<float>(progress); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            mix(from.alphaF(), to.alphaF()));
}

}  // namespace Ulzo::Controls
