/*
 * Checks that SelectableRowsModel turns changes of its collection, and of the rows in it, into
 * signals for exactly the rows concerned. The signal log writes each signal as text, where
 * "changed 1-1" names the first and last row redrawn, and Take() hands over what has gathered and
 * starts afresh. The tests therefore call it between steps, to tie each signal to the change that
 * caused it.
 */
#include "studies/lists/SelectableRowsModel.h"

#include <gtest/gtest.h>

#include "CollectionModelChanges.h"
#include "SelectionTestSupport.h"
#include "library/PerformantCollection.h"
#include "studies/selection/SelectableBody.h"
#include "studies/selection/SelectableBodyGroup.h"
#include "studies/selection/SelectableEphemerisMetric.h"

using Vantel::Controls::SwissEph::SelectableRowsModel;
using Vantel::Controls::SwissEph::ViewModels::SelectableBody;
using Vantel::Library::Collections::PerformantCollection;
using RowPtr = SelectableRowsModel::RowPtr;

namespace {

// Makes a new row object on every call, so two rows for the same `n` are equal in name but not the
// same object. An index past the bodies throws.
RowPtr BodyRow(int n) { return std::make_shared<SelectableBody>(selection_test::GeoBodies().at(static_cast<std::size_t>(n))); }

// The reference cast throws std::bad_cast when the row is not a body, so a mix-up of rows fails
// the test at once.
SelectableBody& Body(const RowPtr& row) { return dynamic_cast<SelectableBody&>(*row); }

}  // namespace

TEST(SelectableRowsModelTest, EveryChangeOfTheRowsArrivesAsItsOwnRowSignals) {
    PerformantCollection<RowPtr> rows;
    SelectableRowsModel model(rows);
    collection_model_changes::ExpectEveryChangeSignalled<RowPtr>(
        model, rows, {BodyRow, [](const RowPtr& row) { return QString::fromStdString(row->Name()); }});
}

TEST(SelectableRowsModelTest, ACheckRedrawsOnlyItsRowAndRowsThatLeftAreNoLongerHeard) {
    PerformantCollection<RowPtr> rows;
    rows.AddRange(std::vector<RowPtr>{BodyRow(0), BodyRow(1), BodyRow(2)});
    SelectableRowsModel model(rows);
    collection_model_changes::SignalLog log(model);
    // These pointers keep both rows alive after they leave the collection, so that the test can
    // still change them and see that the model stays silent.
    const RowPtr removed = rows[0];
    const RowPtr replaced = rows[2];

    Body(rows[1]).SetIsSelected(true);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"changed 1-1"});

    rows.RemoveAt(0);
    // With row 0 gone, index 1 holds body 2, the row saved as `replaced`. Body 3 now takes its
    // place.
    rows.SetAt(1, BodyRow(3));
    // Throws away the signals of the removal and replacement, which are not the subject here.
    log.Take();
    Body(removed).SetIsSelected(true);
    Body(replaced).SetIsSelected(true);
    EXPECT_TRUE(log.Take().empty());
    Body(rows[1]).SetIsSelected(true);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"changed 1-1"}) << "the row put in place is heard";
    EXPECT_EQ(model.data(model.index(1), Qt::CheckStateRole).toInt(), Qt::Checked);
}

TEST(SelectableRowsModelTest, EverythingARowShowsRedrawsThatRow) {
    using Vantel::Controls::SwissEph::ViewModels::SelectableBodyGroup;
    using Vantel::Controls::SwissEph::ViewModels::SelectableEphemerisMetric;
    using Vantel::SwissEphemeris::EphemerisMetric;
    auto metric = std::make_shared<SelectableEphemerisMetric>(EphemerisMetric::Longitude, "Longitude");
    auto group = std::make_shared<SelectableBodyGroup>(Vantel::SwissEphemeris::BodyType::Planet, "Planets", false);
    PerformantCollection<RowPtr> rows;
    rows.AddRange(std::vector<RowPtr>{BodyRow(0), metric, group});
    SelectableRowsModel model(rows);
    collection_model_changes::SignalLog log(model);

    // The changes only run in the loop below, in this order, and each one alters a value from its
    // starting state so that there is something to signal.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { Body(rows[0]).SetIsSelected(true); }, "changed 0-0"},
        {[&] { metric->SetIsSelected(true); }, "changed 1-1"},
        {[&] { metric->SetIsAvailable(false); }, "changed 1-1"},
        {[&] { metric->SetName("Right Asc"); }, "changed 1-1"},
        {[&] { group->SetIsExpanded(true); }, "changed 2-2"},
    };
    for (const auto& [change, expected] : cases) {
        change();
        // Compares the whole list, so a second redraw, or one of a neighbouring row, fails as
        // surely as a missing one.
        EXPECT_EQ(log.Take(), std::vector<std::string>{expected});
    }
    // The metric keeps the state the loop left it in: renamed, and unavailable, which the model
    // reports as a row that is not enabled.
    EXPECT_EQ(model.data(model.index(1), Qt::DisplayRole).toString(), QStringLiteral("Right Asc"));
    EXPECT_FALSE(model.data(model.index(1), SelectableRowsModel::IsRowEnabledRole).toBool());
}
