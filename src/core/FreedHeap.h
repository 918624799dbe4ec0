#pragma once

namespace Ulzo::Core {

// Has every large block (a study's list of a million record references, an
// export's buffers) mapped on its own, so that freeing it gives its pages
// back to the system at once, whichever thread made it. Left to itself the C
// library raises that size to the largest block freed so far; the next such
// block then comes from the heap of the thread that asks for it, and a pool
// worker's heap keeps its freed top for good (the trim below does not reach
// it), so every run on another worker held one more list's worth. Call it
// once, first thing in the process; does nothing where the C library offers
// no such setting.
void MapLargeBlocksOnTheirOwn();

// Hands the pages of freed heap memory back to the system. The C library
// keeps what a large study's lists and the grid's texts freed, spread over
// the arenas of the threads that used them, for later allocations; after a
// study's records are let go, nothing may come to use it for a long time.
// Walks every arena, so call it off the UI thread; does nothing where the C
// library offers no such call.
void ReturnFreedHeapToSystem();

}  // namespace Ulzo::Core
