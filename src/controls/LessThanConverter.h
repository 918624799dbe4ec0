#pragma once

#include "controls/IValueConverter.h"

namespace Ulzo::Controls {

// Whether a double value is below the number in the parameter text (invariant
// culture, thousands separators allowed); false for any other value or a
// parameter that is not a number.
class LessThanConverter final : public IValueConverter {
public:
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QLocale& culture) const override;
    QVariant ConvertBack(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                         const QLocale& culture) const override;
};

}  // namespace Ulzo::Controls
