#pragma once

#include <string_view>

namespace Ulzo::Core {

// Compares two UTF-8 texts in the order of their UTF-16 code units,
// case-sensitively and without culture: the order stored names were sorted in.
// Returns a negative number, 0 or a positive number.
int CompareOrdinal(std::string_view a, std::string_view b);

}  // namespace Ulzo::Core
