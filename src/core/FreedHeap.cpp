#include "core/FreedHeap.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Ulzo::Core {

namespace {

// The C library's own starting value: blocks from 128 KiB up are mapped.
constexpr int LargeBlockBytes = 128 * 1024;

}  // namespace

void MapLargeBlocksOnTheirOwn() {
#if defined(__GLIBC__)
    // Setting it fixes it: the library no longer raises it (nor, with it,
    // the heap's trim threshold) as large blocks are freed.
    ::mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}

void ReturnFreedHeapToSystem() {
#if defined(__GLIBC__)
    // 0: keep no slack at the top of the heap; free pages in the middle of
    // each arena are given back as well.
    ::malloc_trim(0);
#endif
}

}  // namespace Ulzo::Core
