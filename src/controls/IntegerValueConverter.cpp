#include "controls/IntegerValueConverter.h"

#include <limits>

namespace Ulzo::Controls {

QVariant IntegerValueConverter::Convert(const QVariant& value, QMetaType, const QVariant&, const QLocale&) const {
    if (value.typeId() != QMetaType::Int) return QString();
    return QString::number(value.toInt());
}

QVariant IntegerValueConverter::ConvertBack(const QVariant& value, QMetaType, const QVariant&, const QLocale&) const {
    if (value.typeId() != QMetaType::QString) return {};
    const auto number = TryParse(value.toString());
    return number ? QVariant(*number) : QVariant();
}

std::optional<int> IntegerValueConverter::TryParse(QStringView text) {
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty()) return std::nullopt;
    // Accumulated as a negative number, whose range includes the int's minimum.
    long long value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 - (c.unicode() - u'0');
        if (value < std::numeric_limits<int>::min()) return std::nullopt;
    }
    if (!negative && value == std::numeric_limits<int>::min()) return std::nullopt;
    return static_cast<int>(negative ? value : -value);
}

}  // namespace Ulzo::Controls
