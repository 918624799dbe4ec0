/*
 * Drives the metric list widget from rows to screen: a MetricSelectionFacet holds the rows,
 * BindMetricSelection hands its model to the widget, and the tests act through row setters, the
 * context menu, the lock and focus moves. The fixture binds while the facet is still empty and
 * leaves filling to the test, which can change the stored metrics or attach signal spies first.
 * Tests that need the menu, row rectangles or focus show the window before using them. The last
 * test owns its facet by pointer so that it can destroy it ahead of the list.
 */
#include "study_lists/SelectableMetricsListBox.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>

#include "ListsTestSupport.h"
#include "study_lists/ListBoxSelectionFocusGuard.h"
#include "study_lists/SelectionListBindings.h"
#include "study_selection/MetricPlaneGate.h"
#include "study_selection/MetricSelectionFacet.h"

namespace {

using namespace lists_test;
using namespace Ulzo::EphemerisEngine;
using Ulzo::Records::RecordMetricType;
using namespace Ulzo::StudyLists;
using namespace Ulzo::StudySelection;

struct MetricsList : ::testing::Test {
    void SetUp() override {
        // Adding the list to the layout makes the window's root widget its parent, so the raw
        // pointer is deleted with the window.
        window.Add(list);
        list->SetHeader(QStringLiteral("Metrics"));
        BindMetricSelection(*list, facet);
        // The tester rechecks the model's consistency whenever it signals, and in Fatal mode a
        // broken rule aborts the run at that point.
        tester =
            std::make_unique<QAbstractItemModelTester>(&Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // Rows go in one per call, in enum order from 0 to 4, so the facet appends and a metric's row
    // number equals its enum value. Row() and Metric() index by that value and break if the order
    // changes.
    void Populate(ReferencePlane plane = ReferencePlane::Ecliptic) {
        for (int value = 0; value <= 4; ++value) {
            const auto metric = static_cast<EphemerisMetric>(value);
            facet.Populate({std::make_shared<SelectableEphemerisMetric>(
                metric, SelectableEphemerisMetric::GetDisplayName(metric, plane))});
        }
        // Stored selections are loaded before Activate, so ticking the rows here is not taken for
        // a user change and written back.
        facet.AssignSelectionsFromModel();
        facet.Activate();
    }

    // A sign column combined with the equatorial plane is what makes the gate block the
    // SignPosition row.
    void GateEquatorial() {
        MetricPlaneGate::Apply(facet.ItemsSnapshot(), {{"Mar Sign", RecordMetricType::SignCoordinate}},
                               ReferencePlane::Equatorial);
    }

    CheckListModel& Model() const { return *list->MetricsModel(); }
    QModelIndex Row(EphemerisMetric metric) const { return Model().index(static_cast<int>(metric)); }
    SelectableEphemerisMetric& Metric(EphemerisMetric metric) { return *facet.Items()[static_cast<std::size_t>(metric)]; }

    // The facet keeps writing to this vector, so it has to be declared first and outlive the
    // facet.
    std::vector<EphemerisMetric> metrics{EphemerisMetric::SignPosition};
    MetricSelectionFacet<SelectableEphemerisMetric, EphemerisMetric> facet{
        metrics, [](const SelectableEphemerisMetric& row) { return row.Metric(); }, [] {}};
    Window window;
    SelectableMetricsListBox* list = new SelectableMetricsListBox;
    // Declared last and therefore destroyed first, while the model it watches still exists.
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(MetricsList, FollowsMembershipButNotRowChanges) {
    // Both spies are attached before filling, otherwise the insertions would go uncounted.
    QSignalSpy inserted(&Model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy resets(&Model(), &QAbstractItemModel::modelReset);
    Populate();
    ASSERT_EQ(Model().rowCount(), 5);
    // Compares pointers, not values: the model must hand out the facet's own row objects.
    for (int value = 0; value <= 4; ++value)
        EXPECT_EQ(Model().RowAt(value).get(), facet.Items()[static_cast<std::size_t>(value)].get());
    // Resets and insertions are added together, so five single insertions give 5 and an extra
    // reset would make it 6.
    const int rebuildsWhilePopulating = resets.count() + inserted.count();
    EXPECT_EQ(rebuildsWhilePopulating, 5) << "one insertion per row added";

    QSignalSpy changed(&Model(), &QAbstractItemModel::dataChanged);
    Metric(EphemerisMetric::Longitude).SetName("Right Asc");
    EXPECT_EQ(Model().data(Row(EphemerisMetric::Longitude), Qt::DisplayRole).toString(), "Right Asc");
    EXPECT_EQ(resets.count() + inserted.count(), rebuildsWhilePopulating);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(MetricsList, GatedRowIsShownDisabledAndSelectLeavesItOff) {
    Populate();
    GateEquatorial();
    const QModelIndex sign = Row(EphemerisMetric::SignPosition);
    EXPECT_FALSE(Model().data(sign, CheckListModel::IsRowEnabledRole).toBool());
    EXPECT_FALSE(Model().flags(sign) & Qt::ItemIsUserCheckable);
    // SignPosition is selected in the stored metrics, yet the blocked row shows no tick; the
    // choice lives on in its overridden selection.
    EXPECT_EQ(Model().data(sign, Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);

    ASSERT_TRUE(window.Show());
    list->ListBox().selectionModel()->select(sign, QItemSelectionModel::Select);
    ASSERT_TRUE(list->RequestContextMenu(list->ListBox().visualRect(sign).center()));
    ActionNamed(list->ContextMenu(), "SelectMetricsMenuItem")->trigger();
    // Triggering an action from code does not close the popup, so the menu is hidden by hand.
    list->ContextMenu().hide();
    EXPECT_FALSE(Metric(EphemerisMetric::SignPosition).IsSelected());
    // The stored choice was already true, so Select on the blocked row leaves the remembered value
    // as it was.
    EXPECT_EQ(Metric(EphemerisMetric::SignPosition).OverriddenSelection(), true);
    EXPECT_FALSE(list->FocusGuard().HasPendingRow()) << "a blocked row's change restores no focus";
    EXPECT_FALSE(list->ListBox().selectionModel()->hasSelection());
}

TEST_F(MetricsList, ClearAllActsOnEveryRowWhateverIsHighlighted) {
    // Has to happen before Populate, which reads the stored metrics into the rows.
    metrics = {EphemerisMetric::Longitude, EphemerisMetric::Speed};
    Populate();
    ASSERT_TRUE(window.Show());
    // The highlighted row is an unchecked one, so a command limited to the highlight would leave
    // Longitude and Speed in the vector.
    list->ListBox().selectionModel()->select(Row(EphemerisMetric::Distance), QItemSelectionModel::Select);
    ASSERT_TRUE(list->RequestContextMenu(list->ListBox().visualRect(Row(EphemerisMetric::Distance)).center()));
    ActionNamed(list->ContextMenu(), "ClearAllMetricsMenuItem")->trigger();
    list->ContextMenu().hide();
    EXPECT_TRUE(metrics.empty());
}

TEST_F(MetricsList, LockDisablesRowsAndMenu) {
    Populate();
    ASSERT_TRUE(window.Show());
    list->SetIsLocked(true);
    for (int value = 0; value <= 4; ++value)
        EXPECT_FALSE(Model().flags(Model().index(value)) & Qt::ItemIsUserCheckable);
    // The request succeeds under the lock as well: the menu opens, but disabled as a whole.
    ASSERT_TRUE(list->RequestContextMenu(list->ListBox().visualRect(Row(EphemerisMetric::Speed)).center()));
    EXPECT_FALSE(list->ContextMenu().isEnabled());
    list->ContextMenu().hide();
}

TEST_F(MetricsList, FocusLostWhileTheMenuIsClosingDefersTheClear) {
    Populate();
    ASSERT_TRUE(window.Show());
    auto& view = list->ListBox();
    view.setFocus();
    ASSERT_TRUE(list->RequestContextMenu(view.visualRect(Row(EphemerisMetric::Speed)).center()));
    ASSERT_TRUE(list->FocusGuard().IsMenuOpen());
    // Hiding does not end the guard's menu state at once; that waits for the event loop, and the
    // lines up to the retry below run inside this gap.
    list->ContextMenu().hide();
    view.selectionModel()->select(Row(EphemerisMetric::Speed), QItemSelectionModel::Select);

    // The menu's entry moved the focus away before the menu's end was processed.
    window.elsewhere->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(list->FocusGuard().IsHighlightClearDeferred());
    EXPECT_TRUE(view.selectionModel()->hasSelection());

    // Runs the event loop until the guard has seen the menu close, at which point the postponed
    // clear is carried out.
    QTRY_VERIFY(!list->FocusGuard().IsMenuOpen());
    EXPECT_FALSE(list->FocusGuard().IsHighlightClearDeferred());
    EXPECT_FALSE(view.selectionModel()->hasSelection());
}

}  // namespace

TEST_F(MetricsList, TheHeaderStripIsItsLabelAndNothingAroundIt) {
    // The layout has to be applied first, or the geometry compared below would not be the real
    // one.
    ASSERT_TRUE(window.Show());
    const auto* label = list->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->text(), QStringLiteral("Metrics"));
    EXPECT_EQ(label->geometry(), label->parentWidget()->contentsRect());
}

// The study, and the model with it, may go before the list is given another.
TEST(SelectableMetricsListBoxModel, AModelThatGoesLeavesAnEmptyList) {
    std::vector<EphemerisMetric> metrics;
    auto facet = std::make_unique<MetricSelectionFacet<SelectableEphemerisMetric, EphemerisMetric>>(
        metrics, [](const SelectableEphemerisMetric& row) { return row.Metric(); }, [] {});
    facet->Populate({std::make_shared<SelectableEphemerisMetric>(EphemerisMetric::Speed, "Speed", true)});
    SelectableMetricsListBox list;
    BindMetricSelection(list, *facet);
    ASSERT_EQ(list.ListBox().model()->rowCount(), 1);

    // Takes the model down while the widget is still bound to it; both the widget and its inner
    // view must then report null.
    facet.reset();
    EXPECT_EQ(list.MetricsModel(), nullptr);
    EXPECT_EQ(list.ListBox().model(), nullptr);
    // With no model left there is nothing to lock or replace, and these two calls only have to
    // return.
    list.SetIsLocked(true);
    list.SetModel(nullptr);
}
