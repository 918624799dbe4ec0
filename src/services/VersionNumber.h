#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Ulzo::Services {

// A version of one to four dot-separated decimal numbers ("1.4.2"), compared
// number by number with missing parts as 0, so that 1.10 is newer than 1.9.
class VersionNumber {
public:
    // No value for anything else: signs, spaces, suffixes, empty parts,
    // parts of more than nine digits.
    static std::optional<VersionNumber> Parse(std::string_view text);

    friend std::strong_ordering operator<=>(const VersionNumber&, const VersionNumber&) = default;
    friend bool operator==(const VersionNumber&, const VersionNumber&) = default;

private:
    std::array<std::uint32_t, 4> parts_{};
};

}  // namespace Ulzo::Services
