#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Ulzo::Core {

// The memory the system could give this process now without swapping, in
// bytes: the kernel's MemAvailable. None when the system does not say.
std::optional<std::uint64_t> AvailableBytes();

// MemAvailable of a /proc/meminfo text, in bytes; none without a readable one.
std::optional<std::uint64_t> AvailableBytesOf(std::string_view meminfo);

}  // namespace Ulzo::Core
