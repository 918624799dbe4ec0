/*
 * Classifies digits by whole code points rather than UTF-16 units, so a digit stored as a
 * surrogate pair counts like any other.
 */
#include "DigitText.h"

#include <QList>
#include <QStringView>

namespace Ulzo::Controls {

bool IsDecimalDigit(char32_t character) { return QChar::category(character) == QChar::Number_DecimalDigit; }

std::optional<QChar> ToAsciiDigit(char32_t character) {
    if (!IsDecimalDigit(character)) return std::nullopt;
    const int value = QChar::digitValue(character);
    if (value < 0 || value > 9) return std::nullopt;
    // The value is an offset from '0', so 7 gives '7'; the range check above keeps the result
    // within '0' to '9'.
    return QChar(u'0' + value);
}

bool ContainsAnyDigit(const QString& text) {
    for (const char32_t character : QStringView(text).toUcs4()) {
        if (IsDecimalDigit(character)) return true;
    }
    return false;
}

std::optional<char32_t> FirstScalar(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    const QChar first = text.front();
    if (!first.isSurrogate()) return first.unicode();
    if (first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate()) {
        return QChar::surrogateToUcs4(first, text[1]);
    }
    return std::nullopt;
}

}  // namespace Ulzo::Controls
