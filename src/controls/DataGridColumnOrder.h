#pragma once

#include <vector>

class QTableView;

namespace Ulzo::Controls {

class DataGridColumnOrder {
public:
    // The logical indexes of the grid's shown columns in the order the user
    // sees them, after any columns were dragged to a new place.
    static std::vector<int> VisibleInDisplayOrder(const QTableView& grid);
};

}  // namespace Ulzo::Controls
