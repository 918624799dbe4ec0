/*
 * Checks how a grid is scrolled to bring one row to the middle, and in which order its shown
 * columns are listed. The arithmetic behind the centring is tested first on plain heights. The
 * scrolling then runs on a real, shown QTableView of equal rows, once for each scroll mode, with
 * header, frame and scroll bar removed so that the row positions can be compared exactly. The
 * column test needs only a small grid that is never shown.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <cmath>
#include <vector>

#include "controls/DataGridColumnOrder.h"
#include "controls/DataGridScrolling.h"
#include "core/Exceptions.h"

namespace {

using Ulzo::Controls::DataGridColumnOrder;
using Ulzo::Controls::DataGridScrolling;

constexpr int RowHeight = 20;
// An odd number of rows, so one row can sit exactly in the middle.
constexpr int ViewportHeight = 11 * RowHeight;
// The rows carry the values 0 to 99, so RowCount + 5 is a value that no row has.
constexpr int RowCount = 100;

TEST(DataGridScrollingTest, AnchorCountPutsTheTargetCentreNearestTheMiddle) {
    // Outward lists the heights of neighbouring rows, going away from the target. With some of
    // them on one side, the target's centre lies at their sum plus half its own height. For {10,
    // 100, {30, 30}} that is 5, then 35, then 65 against a middle of 50: the second row only ties
    // with the first, so the count is 1.
    struct Case {
        double Target;
        double Viewport;
        std::vector<double> Outward;
        int Count;
    } cases[] = {
        // Equal rows: 0.5h .. 4.5h each nearer to 5h; 5.5h ties and stops.
        {10, 100, {10, 10, 10, 10, 10, 10, 10}, 4},
        {10, 100, {10, 10}, 2},  // fewer rows shown than needed
        {10, 100, {}, 0},
        {90, 100, {10}, 0},  // already as central as it gets
        {10, 100, {30, 30}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataGridScrolling::CenteringAnchorOffset(c.Target, c.Viewport, c.Outward), c.Count)
            << "target " << c.Target << ", " << c.Outward.size() << " rows";
    }
}

class CenterOnItemTest : public testing::TestWithParam<QAbstractItemView::ScrollMode> {
protected:
    // The setup is here and not in a constructor because the ASSERT macros return from the
    // function they are in, which a constructor does not allow.
    void SetUp() override {
        for (int row = 0; row < RowCount; ++row) {
            QList<QStandardItem*> cells;
            for (int column = 0; column < 3; ++column) cells.append(new QStandardItem(QString::number(row)));
            // Only the first cell of a row gets the number as an int under UserRole, the role the
            // tests search by. The display text holds the same number as a string.
            cells.front()->setData(row, Qt::UserRole);
            model.appendRow(cells);
        }
        grid.setModel(&model);
        grid.setVerticalScrollMode(GetParam());
        grid.horizontalHeader()->hide();
        grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // The minimum is lowered so that a style's own larger minimum cannot stand in the way of
        // rows of exactly RowHeight.
        grid.verticalHeader()->setMinimumSectionSize(1);
        grid.verticalHeader()->setDefaultSectionSize(RowHeight);
        grid.setFrameShape(QFrame::NoFrame);
        grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid.resize(300, ViewportHeight);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        // Every expected centre is worked out from this height, so the test stops here if the
        // window did not get the size it asked for.
        ASSERT_EQ(grid.viewport()->height(), ViewportHeight);
    }

    // Measured from the top of the viewport, so a centred row gives 110, half of 220.
    double CentreOf(int row) const { return grid.rowViewportPosition(row) + grid.rowHeight(row) / 2.0; }
    // The unit depends on the mode, pixels or rows, so the tests compare this value only with an
    // earlier one, with 0 or with the maximum.
    int ScrollValue() const { return grid.verticalScrollBar()->value(); }

    // Declared before the grid, so the model is destroyed after the view that uses it.
    QStandardItemModel model;
    QTableView grid;
};

TEST_P(CenterOnItemTest, BringsARowFromFarAwayToTheMiddle) {
    DataGridScrolling::CenterOnItem(&grid, QVariant(60), Qt::UserRole);
    // Five rows above take 100 pixels and half of the row's own 20 brings its centre to 110. The
    // match is exact even when scrolling goes by whole rows.
    EXPECT_EQ(CentreOf(60), ViewportHeight / 2.0);
    EXPECT_TRUE(DataGridScrolling::IsFullyDisplayed(grid, 60));

    // Back to one above: it is brought near the middle again, not to an edge.
    DataGridScrolling::CenterOnItem(&grid, QVariant(20), Qt::UserRole);
    EXPECT_EQ(CentreOf(20), ViewportHeight / 2.0);
}

TEST_P(CenterOnItemTest, ARowAlreadyCentredStaysPut) {
    DataGridScrolling::CenterOnItem(&grid, QVariant(50), Qt::UserRole);
    const int centred = ScrollValue();
    DataGridScrolling::CenterOnItem(&grid, QVariant(50), Qt::UserRole);
    EXPECT_EQ(ScrollValue(), centred);
}

TEST_P(CenterOnItemTest, RowsNearEitherEndStayFullyShownAtThatEnd) {
    // Only two rows lie above row 2, too few to push it down to the middle, so the grid stays at
    // its start.
    DataGridScrolling::CenterOnItem(&grid, QVariant(2), Qt::UserRole);
    EXPECT_EQ(ScrollValue(), 0);
    EXPECT_TRUE(DataGridScrolling::IsFullyDisplayed(grid, 2));

    DataGridScrolling::CenterOnItem(&grid, QVariant(98), Qt::UserRole);
    EXPECT_EQ(ScrollValue(), grid.verticalScrollBar()->maximum());
    EXPECT_TRUE(DataGridScrolling::IsFullyDisplayed(grid, 98));
}

TEST_P(CenterOnItemTest, AnItemTheGridDoesNotShowLeavesTheScrollPosition) {
    DataGridScrolling::CenterOnItem(&grid, QVariant(50), Qt::UserRole);
    const int before = ScrollValue();
    DataGridScrolling::CenterOnItem(&grid, QVariant(RowCount + 5), Qt::UserRole);
    DataGridScrolling::CenterOnItem(&grid, QVariant(QStringLiteral("50")), Qt::UserRole);  // not equal to 50
    EXPECT_EQ(ScrollValue(), before);

    QTableView empty;
    DataGridScrolling::CenterOnItem(&empty, QVariant(1));  // no model: nothing
    // A missing grid or an invalid item is an error of the caller and throws, unlike an item that
    // is not found or a grid without a model.
    EXPECT_THROW(DataGridScrolling::CenterOnItem(nullptr, QVariant(1)), Ulzo::Core::ArgumentException);
    EXPECT_THROW(DataGridScrolling::CenterOnItem(&grid, QVariant()), Ulzo::Core::ArgumentException);
}

TEST_P(CenterOnItemTest, ARowTallerThanTheRowsAreaIsOnlyBroughtIntoView) {
    // The row is now 260 high in a viewport of 220 and can never be fully shown. The checks ask
    // only that some part of it overlaps the viewport.
    grid.verticalHeader()->resizeSection(50, ViewportHeight + 40);
    DataGridScrolling::CenterOnItem(&grid, QVariant(50), Qt::UserRole);
    const double top = grid.rowViewportPosition(50);
    EXPECT_LT(top, ViewportHeight);
    EXPECT_GT(top + grid.rowHeight(50), 0);
    EXPECT_FALSE(DataGridScrolling::IsFullyDisplayed(grid, 50));
}

INSTANTIATE_TEST_SUITE_P(ScrollModes, CenterOnItemTest,
                         testing::Values(QAbstractItemView::ScrollPerPixel, QAbstractItemView::ScrollPerItem));

TEST(DataGridColumnOrderTest, ListsShownColumnsInTheOrderTheUserSees) {
    QStandardItemModel model(1, 4);
    QTableView grid;
    grid.setModel(&model);
    grid.setColumnHidden(1, true);
    // moveSection takes positions on screen, while the result lists the model's column numbers.
    // The move gives 3, 0, 1, 2, and leaving out the hidden column 1 gives 3, 0, 2.
    grid.horizontalHeader()->moveSection(3, 0);  // dragged to the front
    EXPECT_EQ(DataGridColumnOrder::VisibleInDisplayOrder(grid), (std::vector<int>{3, 0, 2}));
}

}  // namespace
