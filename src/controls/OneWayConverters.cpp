/*
 * Turns bound values into an opacity or a yes/no answer, falling back to 0.0 or false when the
 * type does not match. The limit of a comparison comes as text and loses its thousands separators
 * before it is parsed.
 */
#include "controls/OneWayConverters.h"

#include <string>

#include "library/InvariantNumber.h"

namespace Ulzo::Controls {
namespace {

// Thousands separators may stand anywhere after a digit of the integer part.
std::optional<double> ParseInvariantWithThousands(const QString& text) {
    std::string plain;
    const std::string utf8 = text.toStdString();
    bool inIntegerPart = true;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '.' || c == 'e' || c == 'E') inIntegerPart = false;
        // "1,234.5" becomes "1234.5", and the next test also drops repeated commas, as in
        // "1,,000". A comma at the start, or after the point or exponent, stays in the text for
        // TryParse to judge.
        if (c == ',' && inIntegerPart && i > 0 && utf8[i - 1] >= '0' && utf8[i - 1] <= '9') continue;
        if (c == ',' && inIntegerPart && i > 0 && utf8[i - 1] == ',') continue;
        plain += c;
    }
    double value = 0;
    if (!Library::InvariantNumber::TryParse(plain, value)) return std::nullopt;
    return value;
}

}  // namespace

QVariant BoolToOpacityConverter::Convert(const QVariant& value, QMetaType, const QVariant&, const QLocale&) const {
    const bool on = value.typeId() == QMetaType::Bool && value.toBool();
    return on ? 1.0 : 0.0;
}

QVariant LessThanConverter::Convert(const QVariant& value, QMetaType, const QVariant& parameter, const QLocale&) const {
    // The type must match exactly and nothing is converted: an integer 3 gives false even against
    // "5".
    if (value.typeId() != QMetaType::Double || parameter.typeId() != QMetaType::QString) return false;
    const auto limit = ParseInvariantWithThousands(parameter.toString());
    return limit && value.toDouble() < *limit;
}

}  // namespace Ulzo::Controls
