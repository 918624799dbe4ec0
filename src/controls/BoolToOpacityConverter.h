#pragma once

#include "controls/IValueConverter.h"

namespace Ulzo::Controls {

// The boolean true gives the opacity 1.0; anything else, also no value, 0.0.
class BoolToOpacityConverter final : public IValueConverter {
public:
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QLocale& culture) const override;
    QVariant ConvertBack(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                         const QLocale& culture) const override;
};

}  // namespace Ulzo::Controls
