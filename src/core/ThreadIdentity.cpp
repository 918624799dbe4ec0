/*
 * Numbers threads from 1; each thread draws once and keeps its number.
 */
#include "core/ThreadIdentity.h"

#include <atomic>

namespace Ulzo::Core {

int CurrentThreadId() {
    static std::atomic<int> next{1};
    thread_local const int id = next.fetch_add(1, std::memory_order_relaxed);
    return id;
}

}  // namespace Ulzo::Core
