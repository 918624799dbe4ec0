#include "RecordBlockSlabs.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace Vantel::RecordGenerators::Records::Detail {

namespace {

constexpr std::size_t SlabSize = std::size_t{2} << 20;
constexpr std::size_t BlockAlignment = 8;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SlabsOn = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SlabsOn = false;
#else
constexpr bool SlabsOn = true;
#endif
#else
constexpr bool SlabsOn = true;
#endif

// The head of a slab, at its start. `holds` counts its live blocks plus one
// while a thread still fills it; `used` is touched by that thread only.
struct alignas(64) Slab {
    std::atomic<std::size_t> holds{1};
    std::size_t used = sizeof(Slab);
};

Slab* NewSlab() {
    void* memory = std::aligned_alloc(SlabSize, SlabSize);
    if (!memory) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Only a hint: without huge pages the slab is ordinary memory.
    ::madvise(memory, SlabSize, MADV_HUGEPAGE);
#endif
    return new (memory) Slab;
}

void Drop(Slab* slab) noexcept {
    if (slab && slab->holds.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        slab->~Slab();
        std::free(slab);
    }
}

// The slab this thread fills; its hold goes when the thread ends.
struct Filler {
    Slab* slab = nullptr;
    ~Filler() { Drop(slab); }
};

thread_local Filler filler;

}  // namespace

void* RecordBlockSlabs::TryAllocate(std::size_t size) {
    if (!SlabsOn || size > LargestBlock) return nullptr;
    size = (size + BlockAlignment - 1) & ~(BlockAlignment - 1);
    Slab*& slab = filler.slab;
    if (!slab || SlabSize - slab->used < size) {
        Slab* fresh = NewSlab();
        Drop(slab);
        slab = fresh;
    }
    void* block = reinterpret_cast<char*>(slab) + slab->used;
    slab->used += size;
    slab->holds.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void RecordBlockSlabs::Release(void* block) noexcept {
    Drop(reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(block) & ~(SlabSize - 1)));
}

}  // namespace Vantel::RecordGenerators::Records::Detail
