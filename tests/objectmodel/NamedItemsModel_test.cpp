/*
 * Checks a list model that shows the names of shared items and can blank those names while the
 * items stay reachable. A model tester watches the model during the test and aborts at the first
 * breach of the model rules.
 */
#include "objectmodel/NamedItemsModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "NamedPlace.h"

namespace {

using Ulzo::ObjectModel::NamedItemsModel;

class NamedItemsModelTest : public testing::Test {
protected:
    QString TextAt(int row) const { return model.index(row).data().toString(); }

    NamedItemsModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

}  // namespace

TEST_F(NamedItemsModelTest, RowsShowTheirItemsNamesAndHidingThemRedrawsOnlyTheText) {
    const auto delhi = std::make_shared<NamedPlace>("Delhi");
    model.SetItems({delhi, nullptr, std::make_shared<NamedPlace>("Lima")});
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(TextAt(0), "Delhi");
    // A null item keeps its row and shows no text, so row numbers still match the list passed in.
    EXPECT_EQ(TextAt(1), "");
    EXPECT_EQ(TextAt(2), "Lima");
    EXPECT_EQ(model.ItemAt(0), delhi);
    EXPECT_EQ(model.index(0).data(NamedItemsModel::ItemRole).value<NamedItemsModel::NamedItemPtr>(), delhi);
    EXPECT_EQ(model.ItemAt(3), nullptr);
    EXPECT_EQ(model.ItemAt(-1), nullptr);

    QSignalSpy changed{&model, &QAbstractItemModel::dataChanged};
    model.SetNamesHidden(true);
    model.SetNamesHidden(true);
    // The second identical call changes nothing and therefore signals nothing.
    ASSERT_EQ(changed.size(), 1);
    // Argument 2 of dataChanged is the list of changed roles.
    EXPECT_EQ(changed.front().at(2).value<QList<int>>(), QList<int>{Qt::DisplayRole});
    EXPECT_EQ(TextAt(0), "");
    EXPECT_EQ(model.ItemAt(0), delhi);

    model.SetItems({});
    EXPECT_EQ(model.rowCount(), 0);
    model.SetNamesHidden(false);
    // With no rows there is nothing to redraw, so the count stays at 1.
    EXPECT_EQ(changed.size(), 1);
}
