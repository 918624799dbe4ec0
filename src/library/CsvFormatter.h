#pragma once

#include <string>
#include <string_view>

namespace Ulzo::Library {

class CsvFormatter {
public:
    // Doubles every double quote of a field. The caller adds the enclosing
    // quotes, so that every field of a line is quoted the same way.
    static std::string EscapeField(std::string_view value);
};

}  // namespace Ulzo::Library
