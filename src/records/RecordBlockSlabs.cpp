#include "RecordBlockSlabs.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <new>
#include <utility>

namespace Ulzo::Records::Detail {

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

// A slab is a mapping of its own, not heap memory: unmapping the last one of
// a study hands its pages straight back to the system. From the heap, freed
// slabs stayed with the allocator, in the arena of the worker that made them,
// below the slab that worker still fills; a run on another worker then took
// as much again.
void* MapSlab() {
    // Twice the size, then the ends are cut off so that what is left starts
    // on a slab boundary, where a block finds its slab's head.
    const std::size_t span = 2 * SlabSize;
    void* mapped = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const auto aligned = (start + SlabSize - 1) & ~(SlabSize - 1);
    if (const std::size_t lead = aligned - start; lead > 0) ::munmap(mapped, lead);
    if (const std::size_t tail = start + span - (aligned + SlabSize); tail > 0)
        ::munmap(reinterpret_cast<void*>(aligned + SlabSize), tail);
    return reinterpret_cast<void*>(aligned);
}

std::atomic<std::size_t> mappedSlabs{0};

Slab* NewSlab() {
    void* memory = MapSlab();
    mappedSlabs.fetch_add(1, std::memory_order_relaxed);
#ifdef MADV_HUGEPAGE
    // Only a hint: without huge pages the slab is ordinary memory.
    ::madvise(memory, SlabSize, MADV_HUGEPAGE);
#endif
    return new (memory) Slab;
}

void Drop(Slab* slab) noexcept {
    if (slab && slab->holds.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        slab->~Slab();
        ::munmap(slab, SlabSize);
        mappedSlabs.fetch_sub(1, std::memory_order_relaxed);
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

void RecordBlockSlabs::StopFilling() noexcept {
    Drop(std::exchange(filler.slab, nullptr));
}

std::size_t RecordBlockSlabs::MappedCount() noexcept { return mappedSlabs.load(std::memory_order_relaxed); }

}  // namespace Ulzo::Records::Detail
