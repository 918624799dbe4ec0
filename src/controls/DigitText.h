#pragma once

#include <QString>
#include <optional>

namespace Ulzo::Controls {

// Decimal digits of any script (Unicode general category Nd).
bool IsDecimalDigit(char32_t character);
// The ASCII digit of the same value: an Arabic-Indic or a Devanagari three
// gives '3'. Nothing for any other character.
std::optional<QChar> ToAsciiDigit(char32_t character);
bool ContainsAnyDigit(const QString& text);
// The first Unicode scalar of a text; nothing for an empty text or one that
// begins with an unpaired surrogate.
std::optional<char32_t> FirstScalar(const QString& text);

}  // namespace Ulzo::Controls
