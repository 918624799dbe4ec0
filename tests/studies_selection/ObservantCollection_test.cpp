/*
 * Checks that a collection of shared items turns an item's own change signal into a
 * collection-level Reset, and that this follows membership: adding an item starts it, and
 * removing, replacing or clearing ends it. Each test subscribes after filling the collection, so
 * the first adds are not recorded.
 */
#include <gtest/gtest.h>

#include "SelectionTestSupport.h"
#include "studies/selection/SelectableBody.h"
#include "studies/selection/ObservantCollection.h"

namespace {

using Vantel::Controls::SwissEph::ViewModels::SelectableBody;
using Vantel::Library::Collections::CollectionChange;
using Vantel::Library::Collections::CollectionChangeAction;
using Vantel::PresentationServices::Collections::ObservantCollection;

TEST(ObservantCollection, ReportsItemChangesAsResetsOnlyForItemsItHolds) {
    ObservantCollection<SelectableBody> rows{&SelectableBody::IsSelectedChanged};
    auto moon = std::make_shared<SelectableBody>(selection_test::GeoBodies()[4]);
    auto mars = std::make_shared<SelectableBody>(selection_test::GeoBodies()[8]);
    rows.Add(moon);
    rows.Add(mars);

    std::vector<CollectionChangeAction> seen;
    rows.SubscribeCollectionChanged([&seen](const CollectionChange& change) { seen.push_back(change.Action); });

    moon->SetIsSelected(true);
    EXPECT_EQ(seen, std::vector<CollectionChangeAction>{CollectionChangeAction::Reset});

    rows.RemoveAt(0);
    // Drops whatever RemoveAt itself reported, so that anything seen next could only come from the
    // moon.
    seen.clear();
    moon->SetIsSelected(false);
    EXPECT_TRUE(seen.empty()) << "a removed item no longer reports";

    // Index 0 holds mars after the removal, so mars goes out and the moon comes back; of the two
    // toggles below just the moon's may add a Reset.
    rows.SetAt(0, moon);
    seen.clear();
    mars->SetIsSelected(true);
    moon->SetIsSelected(true);
    EXPECT_EQ(seen, std::vector<CollectionChangeAction>{CollectionChangeAction::Reset});

    rows.Clear();
    EXPECT_EQ(rows.ListenedItemCount(), 0u);
}

TEST(ObservantCollection, ItemHeldTwiceKeepsReportingAfterOneRemoval) {
    ObservantCollection<SelectableBody> rows{&SelectableBody::IsSelectedChanged};
    auto moon = std::make_shared<SelectableBody>(selection_test::GeoBodies()[4]);
    rows.Add(moon);
    rows.Add(moon);
    // The entry that stays must give exactly one Reset, neither none nor two.
    rows.RemoveAt(1);

    int resets = 0;
    rows.SubscribeCollectionChanged([&resets](const CollectionChange&) { ++resets; });
    moon->SetIsSelected(true);
    EXPECT_EQ(resets, 1);
}

}  // namespace
