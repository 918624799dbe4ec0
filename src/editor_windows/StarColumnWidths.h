#pragma once

#include <vector>

class QTableView;

namespace Ulzo::EditorWindows {

// Column widths as shares of the grid's width ("2*", "*"), each at least its
// minimum, kept as the grid is resized.
struct StarColumn {
    double Stars = 1;
    int MinimumWidth = 0;
};

void ApplyStarColumnWidths(QTableView* grid, std::vector<StarColumn> columns);

}  // namespace Ulzo::EditorWindows
