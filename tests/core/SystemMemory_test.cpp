/*
 * Checks the reading of available memory from sample meminfo text and from the running machine.
 */
#include <gtest/gtest.h>

#include "core/SystemMemory.h"

using namespace Ulzo::Core;

TEST(SystemMemory, AvailableMemoryIsReadFromItsOwnLineInKibibytes) {
    const struct {
        const char* meminfo;
        // A reading of 0 kB is a value, not a failure; nullopt stands for a missing line, a number
        // that cannot be read or a missing unit. 7 kB gives 7 * 1024 = 7168 bytes, and the
        // XMemAvailable line before it is passed over.
        std::optional<std::uint64_t> bytes;
    } cases[] = {
        {"MemTotal:       16318412 kB\nMemFree:         1234567 kB\nMemAvailable:    9876543 kB\nBuffers: 1 kB\n",
         std::uint64_t{9876543} * 1024},
        {"MemAvailable: 0 kB", 0},
        {"MemTotal:       16318412 kB\nMemFree:         1234567 kB\n", std::nullopt},  // kernels before 3.14
        {"XMemAvailable: 5 kB\nMemAvailable: 7 kB\n", 7 * 1024},
        {"MemAvailable: lots kB\n", std::nullopt},
        {"MemAvailable: 12", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Ulzo::Core::AvailableBytesOf(c.meminfo), c.bytes) << c.meminfo;
}

TEST(SystemMemory, ThisMachineSaysHowMuchItHasAvailable) {
    const auto available = Ulzo::Core::AvailableBytes();
    ASSERT_TRUE(available.has_value());
    EXPECT_GT(*available, 0u);
}
