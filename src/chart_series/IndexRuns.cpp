/*
 * Stores marked indexes as half-open runs [Begin, End) in rising order: marking 3, 4, 5 and 9
 * leaves {3, 6} and {9, 10}.
 */
#include "chart_series/IndexRuns.h"

#include <algorithm>

namespace Ulzo::ChartSeries {

void IndexRuns::Mark(std::size_t index) {
    const auto at = static_cast<std::uint32_t>(index);
    if (!runs_.empty() && runs_.back().End == at) ++runs_.back().End;
    else runs_.push_back({at, at + 1});
}

bool IndexRuns::Contains(std::size_t index) const { return Cursor(*this, index).Contains(index); }

// The cursor points into the runs, so the IndexRuns must outlive it.
IndexRuns::Cursor::Cursor(const IndexRuns& runs, std::size_t from) : runs_(&runs.runs_) {
    // The first run that ends after `from`.
    next_ = static_cast<std::size_t>(
        std::ranges::upper_bound(*runs_, static_cast<std::uint32_t>(from), {}, &Run::End) - runs_->begin());
}

// `next_` moves only forward, so a smaller index asked later can miss a run already passed.
bool IndexRuns::Cursor::Contains(std::size_t index) {
    while (next_ < runs_->size() && (*runs_)[next_].End <= index) ++next_;
    return next_ < runs_->size() && (*runs_)[next_].Begin <= index;
}

}  // namespace Ulzo::ChartSeries
