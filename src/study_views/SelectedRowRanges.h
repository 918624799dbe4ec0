#pragma once

#include <cstddef>
#include <vector>

class QItemSelectionModel;

namespace Ulzo::StudyViews {

// The selected rows of a grid that selects whole rows, as runs of neighbouring
// rows in top-down order: read from the selection's ranges, so a million rows
// selected at once cost one range, not a million indexes.
class SelectedRowRanges {
public:
    struct Range {
        int First = 0;
        int Last = 0;  // inclusive
    };

    SelectedRowRanges() = default;
    explicit SelectedRowRanges(std::vector<Range> ranges);
    static SelectedRowRanges Of(const QItemSelectionModel& selection);

    const std::vector<Range>& Ranges() const { return ranges_; }
    std::size_t Count() const { return count_; }
    // The row of the index'th selected row, top-down.
    int RowAt(std::size_t index) const;

private:
    std::vector<Range> ranges_;
    // How many selected rows come before each range.
    std::vector<std::size_t> before_;
    std::size_t count_ = 0;
};

}  // namespace Ulzo::StudyViews
