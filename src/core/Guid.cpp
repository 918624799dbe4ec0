/*
 * Draws 128 random bits from one generator shared by the whole process, overwrites the bits that
 * mark version and variant, and prints the result as hexadecimal groups.
 */
#include "core/Guid.h"

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <random>

namespace Ulzo::Core {

std::string NewGuid() {
    static std::mutex gate;
    static std::mt19937_64 engine{std::random_device{}()};
    uint64_t high = 0;
    uint64_t low = 0;
    {
        // Every thread uses the same engine, which is not thread-safe; the formatting below works
        // on locals only.
        std::lock_guard lock(gate);
        high = engine();
        low = engine();
    }
    high = (high & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;  // version 4
    low = (low & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;    // RFC 4122 variant
    // 32 digits, 4 hyphens and the terminating zero.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
    return text;
}

}  // namespace Ulzo::Core
