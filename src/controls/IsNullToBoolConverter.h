/*
 * Declares a bool converter that adds no fields to the converter interface, and both conversions
 * are const, so an instance keeps nothing between calls.
 */
#pragma once

#include "controls/IValueConverter.h"

namespace Ulzo::Controls {

// Whether there is no value.
class IsNullToBoolConverter final : public IValueConverter {
public:
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QLocale& culture) const override;
    QVariant ConvertBack(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                         const QLocale& culture) const override;
};

}  // namespace Ulzo::Controls
