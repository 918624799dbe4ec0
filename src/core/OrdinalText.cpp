#include "core/OrdinalText.h"

#include <cstdint>

namespace Ulzo::Core {
namespace {

// Decodes the code point at `pos` and advances past it; malformed bytes are
// taken one at a time as their own value so comparison stays total.
char32_t NextCodePoint(std::string_view text, size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length <= 1 || pos + length > text.size()) {
        ++pos;
        return lead;
    }
    char32_t cp = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return lead;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    pos += length;
    return cp;
}

// Code points beyond the basic plane are stored as surrogates in UTF-16,
// which sort below U+E000..U+FFFF; mapping them to their high surrogate keeps
// that order.
uint32_t Utf16OrderKey(char32_t cp) {
    return cp >= 0x10000 ? 0xD800 + ((cp - 0x10000) >> 10) : cp;
}

}  // namespace

int CompareOrdinal(std::string_view a, std::string_view b) {
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = NextCodePoint(a, i);
        const char32_t cb = NextCodePoint(b, j);
        if (ca == cb) continue;
        const uint32_t ka = Utf16OrderKey(ca);
        const uint32_t kb = Utf16OrderKey(cb);
        if (ka != kb) return ka < kb ? -1 : 1;
        // Same high surrogate: the low surrogates order like the code points.
        return ca < cb ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

}  // namespace Ulzo::Core
