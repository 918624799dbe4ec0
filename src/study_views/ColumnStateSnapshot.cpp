/*
 * Walks a grid's columns by index into a plain list, and later reads the grid again in the same
 * way to compare the two lists.
 */
#include "study_views/ColumnStateSnapshot.h"

namespace Ulzo::StudyViews {

ColumnStateSnapshot ColumnStateSnapshot::Read(const Ulzo::StudyLayouts::ILayoutGrid& grid) {
    ColumnStateSnapshot snapshot;
    for (std::size_t column = 0; column < grid.ColumnCount(); ++column)
        snapshot.columns_.push_back(
            {grid.ColumnIdentifier(column), grid.ColumnDisplayIndex(column), grid.IsColumnVisible(column)});
    return snapshot;
}

bool ColumnStateSnapshot::Matches(const Ulzo::StudyLayouts::ILayoutGrid& grid) const {
    // Lists of different length are unequal, so an added or removed column counts as a change.
    return Read(grid).columns_ == columns_;
}

}  // namespace Ulzo::StudyViews
