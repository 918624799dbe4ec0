#pragma once

namespace Ulzo::Core {

// Hands the pages of freed heap memory back to the system. The C library
// keeps what a large study's lists and the grid's texts freed, spread over
// the arenas of the threads that used them, for later allocations; after a
// study's records are let go, nothing may come to use it for a long time.
// Walks every arena, so call it off the UI thread; does nothing where the C
// library offers no such call.
void ReturnFreedHeapToSystem();

}  // namespace Ulzo::Core
