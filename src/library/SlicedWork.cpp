/*
 * Works through the items from 0 to count in turns. Start moves its arguments into one shared
 * Progress and takes the first turn itself; Turn does slices until the items or the budget run
 * out, then posts itself again, and the posted function's pointer keeps the state alive in
 * between.
 */
#include "library/SlicedWork.h"

#include <algorithm>

namespace Ulzo::Library {
namespace {

struct Progress {
    std::size_t count;
    std::size_t next = 0;
    SlicedWork::Post post;
    SlicedWork::Slice slice;
    SlicedWork::Proceed proceed;
    SlicedWork::Finished finished;
    std::chrono::nanoseconds budget;
    std::size_t sliceSize;
};

void Turn(const std::shared_ptr<Progress>& work) {
    if (work->proceed && !work->proceed()) {
        work->finished(false);
        return;
    }
    const auto until = std::chrono::steady_clock::now() + work->budget;
    // At least one slice runs per turn, so a zero budget still advances. A count of zero calls
    // slice(0, 0) once and then finishes.
    do {
        const std::size_t end = std::min(work->count, work->next + work->sliceSize);
        work->slice(work->next, end);
        work->next = end;
    } while (work->next < work->count && std::chrono::steady_clock::now() < until);
    if (work->next >= work->count) {
        work->finished(true);
        return;
    }
    work->post([work] { Turn(work); });
}

}  // namespace

void SlicedWork::Start(std::size_t count, Post post, Slice slice, Proceed proceed, Finished finished,
                       std::chrono::nanoseconds budget, std::size_t sliceSize) {
    // A slice size of zero becomes 1, or next would never move.
    Turn(std::make_shared<Progress>(Progress{count, 0, std::move(post), std::move(slice), std::move(proceed),
                                             std::move(finished), budget, std::max<std::size_t>(1, sliceSize)}));
}

}  // namespace Ulzo::Library
