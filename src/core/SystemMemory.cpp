#include "core/SystemMemory.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace Ulzo::Core {

std::optional<std::uint64_t> AvailableBytes() {
    std::ifstream file("/proc/meminfo");
    if (!file) return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return AvailableBytesOf(text);
}

std::optional<std::uint64_t> AvailableBytesOf(std::string_view meminfo) {
    constexpr std::string_view label = "MemAvailable:";
    std::size_t at = meminfo.find(label);
    // Only at the start of a line: no other field's name ends in it today, but
    // a match inside one must not be taken for it.
    while (at != std::string_view::npos && at != 0 && meminfo[at - 1] != '\n') at = meminfo.find(label, at + 1);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view rest = meminfo.substr(at + label.size());
    const std::size_t digits = rest.find_first_not_of(' ');
    if (digits == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(digits);
    std::uint64_t kibibytes = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), kibibytes);
    // The kernel states the figure in kB, which are KiB.
    const std::string_view unit(end, static_cast<std::size_t>(rest.data() + rest.size() - end));
    if (error != std::errc{} || !unit.starts_with(" kB")) return std::nullopt;
    return kibibytes * 1024;
}

}  // namespace Ulzo::Core
