#pragma once

#include <QVariant>
#include <Qt>
#include <vector>

class QTableView;

namespace Ulzo::Controls {

// Scrolls a grid so that a row lands as near the middle of the rows area as
// whole rows allow. The grid itself only scrolls a row to the nearest edge;
// centring is built from that: scroll to one end, then to the row that, placed
// at the opposite edge, leaves the target in the middle.
class DataGridScrolling {
public:
    // The first row whose data in the given role equals item (same type, equal
    // value) in the first column; an item the grid
    // does not show, or a grid without a model, leaves the grid as it is.
    // A null grid or item is an argument error.
    static void CenterOnItem(QTableView* grid, const QVariant& item, int role = Qt::UserRole);
    static void CenterOnRow(QTableView& grid, int row);

    // How many rows beyond the target, counted outward from it, to put at the
    // edge of the rows area so the target's centre is nearest the middle.
    static int CenteringAnchorOffset(double targetHeight, double viewportHeight, const std::vector<double>& outwardHeights);

    // Whether a row lies wholly inside the rows area, give or take half a unit.
    static bool IsFullyDisplayed(const QTableView& grid, int row);
};

}  // namespace Ulzo::Controls
