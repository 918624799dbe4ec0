/*
 * Records each grid column's identifier, display index and visibility in column order, and tells
 * whether a grid still has that state by taking a second snapshot and comparing the two.
 */
#include "studies/views/ColumnStateSnapshot.h"

namespace Vantel::Controls::SwissEph {

ColumnStateSnapshot ColumnStateSnapshot::Read(const Services::ILayoutGrid& grid) {
    ColumnStateSnapshot snapshot;
    for (std::size_t column = 0; column < grid.ColumnCount(); ++column)
        snapshot.columns_.push_back(
            {grid.ColumnIdentifier(column), grid.ColumnDisplayIndex(column), grid.IsColumnVisible(column)});
    return snapshot;
}

bool ColumnStateSnapshot::Matches(const Services::ILayoutGrid& grid) const {
    return Read(grid).columns_ == columns_;
}

}  // namespace Vantel::Controls::SwissEph
