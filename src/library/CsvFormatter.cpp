/*
 * Copies the field byte by byte, putting an extra quote before each quote: a"b becomes a""b.
 */
#include "library/CsvFormatter.h"

namespace Ulzo::Library {

std::string CsvFormatter::EscapeField(std::string_view value) {
    std::string escaped;
    escaped.reserve(value.size());
    for (const char c : value) {
        if (c == '"') escaped += '"';
        escaped += c;
    }
    return escaped;
}

}  // namespace Ulzo::Library
