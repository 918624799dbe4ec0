/*
 * Turns a grid's selection into sorted, separate runs of rows and finds the nth selected row by
 * binary search. Of gathers the raw ranges, the constructor sorts, merges and counts them, and
 * RowAt relies on the running totals left in before_.
 */
#include "study_views/SelectedRowRanges.h"

#include <QItemSelectionModel>
#include <algorithm>

namespace Ulzo::StudyViews {

SelectedRowRanges::SelectedRowRanges(std::vector<Range> ranges) {
    std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.First < b.First; });
    for (const Range& range : ranges) {
        if (range.Last < range.First) continue;
        // Overlapping or touching ranges merge, so no row is counted twice: 2-4 and 5-7 become
        // 2-7, since 5 <= 4 + 1. Taking the larger Last keeps a range nested in the former one
        // from shortening it.
        if (!ranges_.empty() && range.First <= ranges_.back().Last + 1) {
            ranges_.back().Last = std::max(ranges_.back().Last, range.Last);
            continue;
        }
        ranges_.push_back(range);
    }
    before_.reserve(ranges_.size());
    for (const Range& range : ranges_) {
        before_.push_back(count_);
        count_ += static_cast<std::size_t>(range.Last - range.First + 1);
    }
}

SelectedRowRanges SelectedRowRanges::Of(const QItemSelectionModel& selection) {
    const QAbstractItemModel* model = selection.model();
    const int lastColumn = model ? model->columnCount() - 1 : -1;
    std::vector<Range> ranges;
    for (const QItemSelectionRange& range : selection.selection()) {
        if (range.left() == 0 && range.right() == lastColumn) {
            ranges.push_back({range.top(), range.bottom()});
            continue;
        }
        // Part of a row: it counts only when the row is selected across.
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (selection.isRowSelected(row, range.parent())) ranges.push_back({row, row});
    }
    return SelectedRowRanges(std::move(ranges));
}

int SelectedRowRanges::RowAt(std::size_t index) const {
    // The index must be below Count(). For 2-4 and 8-9, before_ is {0, 3}; index 3 lands on the
    // second range and gives row 8 + (3 - 3) = 8.
    const auto after = std::upper_bound(before_.begin(), before_.end(), index);
    const auto at = static_cast<std::size_t>(after - before_.begin()) - 1;
    return ranges_[at].First + static_cast<int>(index - before_[at]);
}

}  // namespace Ulzo::StudyViews
