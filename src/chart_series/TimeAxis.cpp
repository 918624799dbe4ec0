/*
 * Stores instants as float offsets from whole block starts and finds them again by binary search,
 * which relies on the order Append imposes.
 */
#include "chart_series/TimeAxis.h"

#include <algorithm>

namespace Ulzo::ChartSeries {

void TimeAxis::Reserve(std::size_t count) {
    offsets_.reserve(count);
    bases_.reserve((count >> BlockShift) + 1);
}

void TimeAxis::Append(double seconds) {
    if (!offsets_.empty()) seconds = std::max(seconds, last_);
    last_ = seconds;
    // True at index 0, 4096, 8192 and so on: a new block opens with this instant as its base, so
    // its own offset is 0.
    if ((offsets_.size() & ((std::size_t{1} << BlockShift) - 1)) == 0) bases_.push_back(seconds);
    offsets_.push_back(static_cast<float>(seconds - bases_.back()));
}

std::size_t TimeAxis::LowerBound(double seconds) const {
    std::size_t low = 0;
    std::size_t high = Size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (At(middle) < seconds) low = middle + 1;
        else high = middle;
    }
    return low;
}

std::size_t TimeAxis::Nearest(double seconds) const {
    const std::size_t after = LowerBound(seconds);
    if (after == 0) return 0;
    // Past the last instant there is no At(after) to compare with.
    if (after == Size()) return Size() - 1;
    return seconds - At(after - 1) <= At(after) - seconds ? after - 1 : after;
}

}  // namespace Ulzo::ChartSeries
