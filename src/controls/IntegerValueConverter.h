#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "controls/IValueConverter.h"

namespace Ulzo::Controls {

// An int as its invariant decimal text ("-5"), anything else as the empty
// text; back, a text that reads as an int, or no value.
class IntegerValueConverter final : public IValueConverter {
public:
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QLocale& culture) const override;
    QVariant ConvertBack(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                         const QLocale& culture) const override;

    // White space around it and a leading sign allowed, ASCII digits only;
    // nothing for a blank text or one out of the int's range.
    static std::optional<int> TryParse(QStringView text);
};

}  // namespace Ulzo::Controls
