#pragma once

#include <vector>

class QTableView;

namespace Vantel::Controls::Views {

class DataGridColumnOrder {
public:
    // The logical indexes of the grid's shown columns in the order the user
    // sees them, after any columns were dragged to a new place.
    static std::vector<int> VisibleInDisplayOrder(const QTableView& grid);
};

}  // namespace Vantel::Controls::Views
