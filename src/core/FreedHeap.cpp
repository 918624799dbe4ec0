#include "core/FreedHeap.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Ulzo::Core {

void ReturnFreedHeapToSystem() {
#if defined(__GLIBC__)
    // 0: keep no slack at the top of the heap; free pages in the middle of
    // each arena are given back as well.
    ::malloc_trim(0);
#endif
}

}  // namespace Ulzo::Core
