/*
 * Centres a table row using only scrolls that make a row just visible. CenterOnRow first brings
 * the row into view, then measures the displayed rows around it, because their heights may differ.
 * From these CenteringAnchorOffset picks an anchor row towards the roomier side, which belongs at
 * the viewport's edge when the target is in the middle. Scrolling to the anchor from the far end
 * of the grid puts it on that edge.
 */
#include "controls/DataGridScrolling.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Exceptions.h"

namespace Ulzo::Controls {

namespace {

constexpr int BringOnScreenAttempts = 3;
// Row positions are rounded; half a unit either way still counts as inside.
constexpr double FullyDisplayedTolerance = 0.5;

struct DisplayedRow {
    int Index;
    double Top;
    double Height;
};

// Step is the direction from the target to the anchor, +1 down or -1 up; OutwardHeights lists the
// displayed rows on that side, nearest first.
struct Measurement {
    double ViewportHeight;
    double TargetHeight;
    int Step;
    std::vector<double> OutwardHeights;
};

// The rows at least partly inside the rows area, in index order.
std::vector<DisplayedRow> DisplayedRows(const QTableView& grid, int count) {
    std::vector<DisplayedRow> rows;
    const double viewportHeight = grid.viewport()->height();
    const QHeaderView* header = grid.verticalHeader();
    // visualIndexAt gives -1 when no row lies at the top, and the walk then starts from the first
    // one.
    const int firstVisual = std::max(0, header->visualIndexAt(0));
    for (int visual = firstVisual; visual < header->count(); ++visual) {
        const int row = header->logicalIndex(visual);
        if (row < 0 || row >= count || grid.isRowHidden(row)) continue;
        const double top = grid.rowViewportPosition(row);
        // Positions grow with the visual index, so no later row can be in view.
        if (top >= viewportHeight) break;
        const double height = grid.rowHeight(row);
        if (top + height > 0) rows.push_back({row, top, height});
    }
    // The walk follows visual order, which differs from index order once rows are moved;
    // TryMeasure needs neighbours by index.
    std::sort(rows.begin(), rows.end(), [](const DisplayedRow& a, const DisplayedRow& b) { return a.Index < b.Index; });
    return rows;
}

int RowCount(const QTableView& grid) { return grid.model() ? grid.model()->rowCount(grid.rootIndex()) : 0; }

// Needs a model and a valid row; CenterOnRow checks the row against a count that is 0 without a
// model.
void BringOnScreen(QTableView& grid, int row) {
    const auto* model = grid.model();
    // The column already at the left edge, so centring never scrolls sideways.
    int column = grid.columnAt(0);
    if (column < 0) {
        for (int candidate = 0; candidate < model->columnCount(grid.rootIndex()); ++candidate) {
            if (!grid.isColumnHidden(candidate)) {
                column = candidate;
                break;
            }
        }
    }
    if (column < 0) return;
    const QModelIndex index = model->index(row, column, grid.rootIndex());
    for (int attempt = 0; attempt < BringOnScreenAttempts; ++attempt) {
        grid.scrollTo(index, QAbstractItemView::EnsureVisible);
        // The layout can shift rows after the scroll, so the result is checked afterwards and the
        // scroll repeated a limited number of times.
        grid.doItemsLayout();
        if (DataGridScrolling::IsFullyDisplayed(grid, row)) return;
    }
}

std::optional<Measurement> TryMeasure(const QTableView& grid, int row, int count) {
    const double viewportHeight = grid.viewport()->height();
    const auto rows = DisplayedRows(grid, count);
    const auto target = std::find_if(rows.begin(), rows.end(), [row](const DisplayedRow& r) { return r.Index == row; });
    if (target == rows.end()) return std::nullopt;
    // A row as high as the viewport or higher has no room to be centred, so it stays where
    // BringOnScreen left it.
    if (target->Height >= viewportHeight) return std::nullopt;

    const double spaceAbove = target->Top;
    const double spaceBelow = viewportHeight - (target->Top + target->Height);
    Measurement measurement{viewportHeight, target->Height, 0, {}};
    if (spaceBelow >= spaceAbove) {
        measurement.Step = +1;
        for (auto below = target + 1; below != rows.end(); ++below) measurement.OutwardHeights.push_back(below->Height);
    } else {
        measurement.Step = -1;
        // A reverse iterator made from target refers to the row before it, so the target's own
        // height is not counted.
        for (auto above = std::make_reverse_iterator(target); above != rows.rend(); ++above) {
            measurement.OutwardHeights.push_back(above->Height);
        }
    }
    return measurement;
}

}  // namespace

bool DataGridScrolling::IsFullyDisplayed(const QTableView& grid, int row) {
    const auto rows = DisplayedRows(grid, RowCount(grid));
    const auto found = std::find_if(rows.begin(), rows.end(), [row](const DisplayedRow& r) { return r.Index == row; });
    if (found == rows.end()) return false;
    return found->Top >= -FullyDisplayedTolerance &&
           found->Top + found->Height <= grid.viewport()->height() + FullyDisplayedTolerance;
}

int DataGridScrolling::CenteringAnchorOffset(double targetHeight, double viewportHeight,
                                             const std::vector<double>& outwardHeights) {
    // The distance runs from the target's centre to the outer edge of the last row counted, and
    // rows are added while that edge gets nearer to half the viewport. With rows of 20 in a
    // viewport of 100 it goes 10, 30, 50 and stops before 70, giving 2.
    double distance = targetHeight / 2;
    const double half = viewportHeight / 2;
    int count = 0;
    for (const double height : outwardHeights) {
        const double next = distance + height;
        if (!(std::abs(next - half) < std::abs(distance - half))) break;
        ++count;
        distance = next;
    }
    return count;
}

void DataGridScrolling::CenterOnItem(QTableView* grid, const QVariant& item, int role) {
    if (!grid) throw Core::ArgumentException("grid");
    if (!item.isValid()) throw Core::ArgumentException("item");
    const auto* model = grid->model();
    if (!model) return;
    const int count = model->rowCount(grid->rootIndex());
    // Compares the data in column 0 and takes the first match; when nothing matches, the grid does
    // not scroll.
    for (int row = 0; row < count; ++row) {
        // Equal values of the same type only: a text "5" is not the number 5.
        const QVariant data = model->index(row, 0, grid->rootIndex()).data(role);
        if (data.metaType() == item.metaType() && data == item) {
            CenterOnRow(*grid, row);
            return;
        }
    }
}

void DataGridScrolling::CenterOnRow(QTableView& grid, int row) {
    const int count = RowCount(grid);
    if (row < 0 || row >= count) return;
    BringOnScreen(grid, row);
    const auto measurement = TryMeasure(grid, row, count);
    if (!measurement) return;
    // In that example row 50 with more room below gets anchor 52; with 52 at the bottom edge, rows
    // 48 to 52 show and 50 is in the middle.
    const int anchor =
        row + measurement->Step * CenteringAnchorOffset(measurement->TargetHeight, measurement->ViewportHeight,
                                                        measurement->OutwardHeights);
    if (anchor == row) return;
    // From the far end the grid scrolls only just far enough to show the
    // anchor, which so lands on the opposite edge.
    BringOnScreen(grid, measurement->Step > 0 ? 0 : count - 1);
    BringOnScreen(grid, anchor);
    // Moves nothing when the row is already in view, and brings it back if scrolling to the anchor
    // pushed it out.
    BringOnScreen(grid, row);
}

}  // namespace Ulzo::Controls
