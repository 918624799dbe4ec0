#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

namespace Ulzo::Library {

// Work over many items that has to stay on one thread, because it reads what
// that thread owns (a list the window shows), but that would hold the thread
// up for too long in one go: it is done a slice at a time, as many items per
// turn of the thread's event loop as fit in a time budget. The first turn runs
// within Start, so a short list is done before Start returns.
class SlicedWork {
public:
    // Queues a function to run on the owning thread's next turn.
    using Post = std::function<void(std::function<void()>)>;
    // Does items first..end-1.
    using Slice = std::function<void(std::size_t first, std::size_t end)>;
    // Asked before every turn: false stops the work, when what it reads has
    // changed under it.
    using Proceed = std::function<bool()>;
    // Told once at the end: whether every item was done.
    using Finished = std::function<void(bool complete)>;

    static constexpr std::chrono::milliseconds DefaultBudget{8};
    static constexpr std::size_t DefaultSliceSize = 4096;

    // Each turn does slices of `sliceSize` items (the clock is read between
    // them) until `budget` has passed; a budget of zero makes it one slice
    // per turn.
    static void Start(std::size_t count, Post post, Slice slice, Proceed proceed, Finished finished,
                      std::chrono::nanoseconds budget = DefaultBudget, std::size_t sliceSize = DefaultSliceSize);
};

}  // namespace Ulzo::Library
