#pragma once

#include <cstddef>

namespace Ulzo::Records::Detail {

// Where record blocks live. A run makes tens of thousands of blocks of a few
// hundred bytes that live and die together; carving them from 2 MiB slabs,
// which the kernel may back with one huge page, costs one page fault per slab
// instead of one per 4 KiB, and no per-block allocator header.
//
// Each thread fills its own slab; a slab is returned when its last block is
// released and no thread is filling it any more. Blocks may be released on
// any thread.
struct RecordBlockSlabs {
    // Blocks larger than this are left to the ordinary allocator.
    static constexpr std::size_t LargestBlock = std::size_t{64} << 10;

    // Memory for a block of `size` bytes, 8-byte aligned; null when the block
    // is too large for a slab (or slabs are off, under the address sanitizer,
    // so that it still sees each block's bounds).
    static void* TryAllocate(std::size_t size);
    // Gives back what TryAllocate returned.
    static void Release(void* block) noexcept;
    // The calling thread stops filling its slab, which then goes back once
    // its blocks are released: a pool worker that made a study's records
    // must not keep a part of them mapped after the study is gone.
    static void StopFilling() noexcept;
    // How many slabs are mapped in the whole process.
    static std::size_t MappedCount() noexcept;
};

}  // namespace Ulzo::Records::Detail
