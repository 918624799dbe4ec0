#pragma once

#include <string_view>

namespace Ulzo::Presets {

// Compares names the way the user's language sorts them (ICU collation of the
// locale the environment names), not by code: "apple" before "Banana". In the
// "C" or POSIX locale the language-neutral order serves, since that locale's
// own order is the byte order.
class CultureStringComparer {
public:
    // Negative, 0 or positive. Any thread.
    static int Compare(std::string_view a, std::string_view b);
};

}  // namespace Ulzo::Presets
