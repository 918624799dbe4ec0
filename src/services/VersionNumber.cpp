/*
 * Reads the text in one pass, storing a part at each dot and the last one after the loop, since no
 * dot follows it.
 */
#include "services/VersionNumber.h"

namespace Ulzo::Services {

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
    VersionNumber version;
    size_t part = 0;
    size_t digits = 0;
    std::uint32_t value = 0;
    for (const char c : text) {
        if (c == '.') {
            if (digits == 0 || part + 1 >= version.parts_.size()) return std::nullopt;
            version.parts_[part++] = value;
            value = 0;
            digits = 0;
        } else if (c >= '0' && c <= '9') {
            // Nine digits reach at most 999999999, which fits 32 bits, so the multiplication below
            // cannot overflow.
            if (++digits > 9) return std::nullopt;
            value = value * 10 + static_cast<std::uint32_t>(c - '0');
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    version.parts_[part] = value;
    return version;
}

}  // namespace Ulzo::Services
