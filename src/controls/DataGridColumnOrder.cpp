/*
 * Walks the header by visual position and collects the logical index at each place, leaving out
 * hidden columns; an empty grid gives an empty list.
 */
#include "controls/DataGridColumnOrder.h"

#include <QHeaderView>
#include <QTableView>

namespace Ulzo::Controls {

std::vector<int> DataGridColumnOrder::VisibleInDisplayOrder(const QTableView& grid) {
    std::vector<int> columns;
    const QHeaderView* header = grid.horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical >= 0 && !grid.isColumnHidden(logical)) columns.push_back(logical);
    }
    return columns;
}

}  // namespace Ulzo::Controls
