#include "core/FreedHeap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// A block of a million record references, filled as a run fills its list.
void FillAndFree(std::size_t bytes) {
    auto* block = static_cast<char*>(std::malloc(bytes));
    std::memset(block, 1, bytes);
    // Kept from the optimiser, which may drop a block nothing reads.
    asm volatile("" : : "r"(block) : "memory");
    std::free(block);
}

}  // namespace

// A run's list of record references is made on a pool worker, a different
// one each run. Once one such list had been freed, the C library took the
// next from the heap of the worker asking for it, whose freed top no trim
// gives back: each run on another worker kept one list's pages.
TEST(FreedHeap, LargeBlocksFreedOnWorkersLeaveNothingResident) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps freed blocks in quarantine";
#else
    constexpr std::size_t ListBytes = std::size_t{8} << 20;
    Ulzo::Core::MapLargeBlocksOnTheirOwn();
    const long before = ResidentKiB();
    long grownKiB = 0;
    // The second worker starts while the first lives, so each has a heap of its own.
    std::thread first([&] {
        FillAndFree(ListBytes);
        std::thread second([&] { FillAndFree(ListBytes); });
        second.join();
        Ulzo::Core::ReturnFreedHeapToSystem();
        grownKiB = ResidentKiB() - before;
    });
    first.join();
    EXPECT_LT(grownKiB, 1024) << "KiB still resident after the blocks were freed";
#endif
}
