/*
 * Tests the metric rows, the gate that reacts to the reference plane, and the facet that writes
 * checked metrics to the study. Given sign columns and the equatorial plane, the gate blocks
 * SignPosition and, if the user had chosen it, holds Longitude on in its place; the user's own
 * choices wait in OverriddenSelection until a later run releases the rows. The gate acts only when
 * called, so MetricStudy runs it at set-up and after a plane switch, and tests call Gate() for
 * other changes.
 */
#include <gtest/gtest.h>

#include <string>

#include "study_selection/MetricPlaneGate.h"
#include "study_selection/MetricSelectionFacet.h"
#include "study_selection/SelectableItemsCommandManager.h"

namespace {

using Ulzo::EphemerisEngine::EphemerisMetric;
using Ulzo::EphemerisEngine::ReferencePlane;
using Ulzo::Records::RecordMetric;
using Ulzo::Records::RecordMetricType;
using namespace Ulzo::StudySelection;

using Facet = MetricSelectionFacet<SelectableEphemerisMetric, EphemerisMetric>;

TEST(SelectableEphemerisMetric, DisplayNamesFollowThePlane) {
    // Longitude and Latitude are the two names that change with the plane; 9 is not a named metric
    // and falls back to its number.
    const std::tuple<EphemerisMetric, std::string, std::string> table[] = {
        {EphemerisMetric::Longitude, "Longitude", "Right Asc"},
        {EphemerisMetric::SignPosition, "Sign Position", "Sign Position"},
        {EphemerisMetric::Latitude, "Latitude", "Declination"},
        {EphemerisMetric::Distance, "Distance", "Distance"},
        {EphemerisMetric::Speed, "Speed", "Speed"},
        {static_cast<EphemerisMetric>(9), "9", "9"},
    };
    for (const auto& [metric, ecliptic, equatorial] : table) {
        EXPECT_EQ(SelectableEphemerisMetric::GetDisplayName(metric, ReferencePlane::Ecliptic), ecliptic);
        EXPECT_EQ(SelectableEphemerisMetric::GetDisplayName(metric, ReferencePlane::Equatorial), equatorial);
    }
}

// A study's metric rows set up as the study view model does it.
struct MetricStudy {
    explicit MetricStudy(std::vector<EphemerisMetric> stored, ReferencePlane initialPlane = ReferencePlane::Ecliptic)
        : metrics(std::move(stored)), plane(initialPlane) {
        std::vector<std::shared_ptr<SelectableEphemerisMetric>> rows;
        for (int value = 0; value <= 4; ++value) {
            const auto metric = static_cast<EphemerisMetric>(value);
            rows.push_back(
                std::make_shared<SelectableEphemerisMetric>(metric, SelectableEphemerisMetric::GetDisplayName(metric, plane)));
        }
        facet.Populate(rows);
        facet.AssignSelectionsFromModel();
        // Runs after the stored selections are loaded, because the gate saves them as the user's
        // choices, and before Activate, so that gating at set-up neither writes back nor calls
        // back.
        Gate();
        facet.Activate();
    }

    // Without checked bodies there are no columns, and with no sign column the gate has nothing to
    // block.
    void Gate() { MetricPlaneGate::Apply(facet.ItemsSnapshot(), bodiesChecked ? ColumnsWithSigns() : Columns{}, plane); }

    void SwitchPlane(ReferencePlane next) {
        // Set before the rows are renamed and gated, as both steps read this member.
        plane = next;
        for (const auto& row : facet.ItemsSnapshot())
            row->SetName(SelectableEphemerisMetric::GetDisplayName(row->Metric(), plane));
        Gate();
    }

    // Looks the row up by metric, not by position, and dereferences the result, so the row has to
    // exist.
    SelectableEphemerisMetric& Row(EphemerisMetric metric) { return *MetricPlaneGate::Find(facet.ItemsSnapshot(), metric); }

    using Columns = std::vector<RecordMetric>;
    static Columns ColumnsWithSigns() { return {{"Mar Lon", RecordMetricType::Longitude}, {"Mar Sign", RecordMetricType::SignCoordinate}}; }

    std::vector<EphemerisMetric> metrics;
    ReferencePlane plane;
    bool bodiesChecked = true;
    int callbacks = 0;
    // Declared last: its constructor takes the vector above, and its callback raises the counter
    // above.
    Facet facet{metrics, [](const SelectableEphemerisMetric& row) { return row.Metric(); }, [this] { ++callbacks; }};
};

TEST(MetricPlaneGate, EquatorialPlaneHoldsSignPositionOffAndRightAscensionOnUntilReleased) {
    MetricStudy study({EphemerisMetric::SignPosition});
    study.SwitchPlane(ReferencePlane::Equatorial);

    auto& sign = study.Row(EphemerisMetric::SignPosition);
    auto& longitude = study.Row(EphemerisMetric::Longitude);
    EXPECT_FALSE(sign.IsAvailable());
    EXPECT_FALSE(sign.IsSelected());
    // The gate turned the row off but kept the stored tick as the remembered choice.
    EXPECT_EQ(sign.OverriddenSelection(), true);
    EXPECT_EQ(longitude.Name(), "Right Asc");
    EXPECT_TRUE(longitude.IsAvailable());
    EXPECT_TRUE(longitude.IsSelected());
    // Longitude was unchecked by the user, so false is remembered while the row shows as checked.
    EXPECT_EQ(longitude.OverriddenSelection(), false);
    EXPECT_EQ(study.metrics, (std::vector<EphemerisMetric>{EphemerisMetric::Longitude, EphemerisMetric::SignPosition}))
        << "the blocked row contributes the user's choice, the held one what it shows";

    study.SwitchPlane(ReferencePlane::Ecliptic);
    // Release puts both choices back: SignPosition returns to checked and Longitude to unchecked,
    // leaving the study with its original single metric.
    EXPECT_EQ(study.metrics, std::vector<EphemerisMetric>{EphemerisMetric::SignPosition});
    EXPECT_TRUE(sign.IsAvailable());
    EXPECT_TRUE(sign.IsSelected());
    EXPECT_FALSE(sign.OverriddenSelection().has_value());
    EXPECT_EQ(longitude.Name(), "Longitude");
    EXPECT_FALSE(longitude.IsSelected());
    EXPECT_FALSE(longitude.OverriddenSelection().has_value());
}

TEST(MetricPlaneGate, UncheckingAHeldRowIsRememberedThroughTheRelease) {
    MetricStudy study({EphemerisMetric::Longitude, EphemerisMetric::SignPosition});
    study.SwitchPlane(ReferencePlane::Equatorial);
    auto& longitude = study.Row(EphemerisMetric::Longitude);

    // A held row stays available, so the user can uncheck it. The remembered choice was true from
    // the stored metrics and must turn false too, or the release would tick the row again.
    longitude.SetIsSelected(false);
    EXPECT_FALSE(longitude.IsSelected());
    EXPECT_EQ(longitude.OverriddenSelection(), false);
    // SignPosition is still listed because a blocked row counts by its remembered choice, not by
    // its empty tick.
    EXPECT_EQ(study.metrics, std::vector<EphemerisMetric>{EphemerisMetric::SignPosition});

    study.SwitchPlane(ReferencePlane::Ecliptic);
    EXPECT_FALSE(longitude.IsSelected());
}

TEST(MetricPlaneGate, SelectingTheBlockedRowRemembersTheChoiceAndAnnouncesIt) {
    // SignPosition is not stored here, so the first gate run blocks it with a remembered false and
    // has no reason to hold Longitude.
    MetricStudy study({EphemerisMetric::Distance}, ReferencePlane::Equatorial);
    auto& sign = study.Row(EphemerisMetric::SignPosition);
    auto& longitude = study.Row(EphemerisMetric::Longitude);
    ASSERT_FALSE(sign.IsAvailable());
    std::vector<std::string> announced;
    QObject context;
    QObject::connect(&sign, &SelectableEphemerisMetric::OverriddenSelectionChanged, &context,
                     [&announced] { announced.emplace_back("OverriddenSelection"); });
    QObject::connect(&sign, &SelectableEphemerisMetric::IsSelectedChanged, &context,
                     [&announced] { announced.emplace_back("IsSelected"); });

    study.facet.SelectCmd().Execute(SelectableItemList{study.facet.Items()[1]});

    EXPECT_FALSE(sign.IsSelected());
    EXPECT_EQ(sign.OverriddenSelection(), true);
    // The order is part of the check. IsSelected is announced although its value stays false,
    // since what the row contributes to the study has changed.
    EXPECT_EQ(announced, (std::vector<std::string>{"OverriddenSelection", "IsSelected"}));
    EXPECT_EQ(study.metrics, (std::vector<EphemerisMetric>{EphemerisMetric::SignPosition, EphemerisMetric::Distance}));
    EXPECT_FALSE(longitude.IsHeld()) << "the longitude row waits for the next gate run";
    // Two signals from the row, but one callback to the owner.
    EXPECT_EQ(study.callbacks, 1);

    // Only now does the gate see that SignPosition is wanted, and it holds Longitude on as the
    // substitute.
    study.Gate();
    EXPECT_TRUE(longitude.IsHeld());
    EXPECT_TRUE(longitude.IsSelected());
}

TEST(MetricPlaneGate, NothingIsGatedWithoutBodiesOrRows) {
    MetricStudy study({EphemerisMetric::SignPosition}, ReferencePlane::Equatorial);
    // The constructor has already gated the rows with bodies checked, so this second run has to
    // release them, not merely leave them alone.
    study.bodiesChecked = false;
    study.Gate();
    for (const auto& row : study.facet.ItemsSnapshot()) {
        EXPECT_TRUE(row->IsAvailable());
        EXPECT_FALSE(row->IsHeld());
    }
    // The stored tick comes back with the release.
    EXPECT_TRUE(study.Row(EphemerisMetric::SignPosition).IsSelected());

    // An empty row list is valid input, even with a sign column and the equatorial plane; the call
    // just has to return.
    MetricPlaneGate::Apply({}, MetricStudy::ColumnsWithSigns(), ReferencePlane::Equatorial);
}

TEST(MetricSelectionFacet, WritesBackInRowOrderAndStopsAfterDispose) {
    // Stored in reverse row order, so the write below shows the facet sorting by row and not by
    // the order of the stored list.
    MetricStudy study({EphemerisMetric::Speed, EphemerisMetric::Longitude});
    EXPECT_TRUE(study.Row(EphemerisMetric::Speed).IsSelected());
    EXPECT_EQ(study.callbacks, 0);

    study.Row(EphemerisMetric::Latitude).SetIsSelected(true);
    // One new tick rewrites the whole vector: rows 0, 2 and 4 in that order.
    EXPECT_EQ(study.metrics, (std::vector<EphemerisMetric>{EphemerisMetric::Longitude, EphemerisMetric::Latitude,
                                                           EphemerisMetric::Speed}));
    EXPECT_EQ(study.callbacks, 1);

    // Own reference, so the row can still be changed after Dispose has emptied the facet.
    auto speed = study.facet.Items()[4];
    study.facet.Dispose();
    speed->SetIsSelected(false);
    EXPECT_EQ(study.callbacks, 1);
    // Dispose leaves the study's metrics in place, and unchecking the detached row no longer
    // removes Speed.
    EXPECT_EQ(study.metrics.size(), 3u);
    EXPECT_TRUE(study.facet.Items().empty());
    EXPECT_EQ(study.facet.Model().rowCount(), 0);
}

}  // namespace
