#pragma once

#include "controls/IValueConverter.h"

namespace Ulzo::Controls {

// The boolean true gives the opacity 1.0; anything else, also no value, 0.0.
class BoolToOpacityConverter final : public OneWayConverter {
public:
    BoolToOpacityConverter() : OneWayConverter("BoolToOpacityConverter") {}
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QLocale& culture) const override;
};

// Whether a double value is below the number in the parameter text (invariant
// culture, thousands separators allowed); false for any other value or a
// parameter that is not a number.
class LessThanConverter final : public OneWayConverter {
public:
    LessThanConverter() : OneWayConverter("LessThanConverter") {}
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QLocale& culture) const override;
};

}  // namespace Ulzo::Controls
