/*
 * Takes a study through the workspace JSON and back and checks that the reopened view model shows
 * the same metric ticks and column states as before. TicksOf takes the snapshot that is compared
 * and Tick changes single rows. Each case gets a new model and view model, switches the reference
 * plane, makes its changes, then passes through WriteDocument and ReadDocument in memory, without
 * a file on disk. View model types are registered before the first view model is created.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "ShellTestSupport.h"
#include "workspace_models/StudyTypeCatalog.h"
#include "workspace_models/UlzoJsonSerializerContext.h"
#include "workspace_models/WorkspaceDocument.h"

using namespace ShellTest;
using Ulzo::Records::RecordMetricType;
using Ulzo::WorkspaceModels::StudyTypeCatalog;

namespace {

using StudyViewModel = Ulzo::StudyViewModels::EphemeridesStudyViewModel;

// Compared as a whole by the defaulted operator==, so a difference in one metric row or one column
// state is enough to fail the round trip.
struct Ticks {
    std::map<SE::EphemerisMetric, bool> Shown;
    std::map<RecordMetricType, std::pair<bool, bool>> ColumnStates;  // chosen, selected
    bool operator==(const Ticks&) const = default;
};

// What the metrics list shows and what the records grid builds its columns
// from.
Ticks TicksOf(StudyViewModel& vm) {
    Ticks ticks;
    for (const auto& row : vm.Metrics().Items()) ticks.Shown[row->Metric()] = row->IsSelected();
    for (const auto type : {RecordMetricType::RightAscension, RecordMetricType::SignCoordinate,
                            RecordMetricType::Declination, RecordMetricType::Distance, RecordMetricType::Speed}) {
        ticks.ColumnStates[type] = {vm.IsMetricTypeChosen(type), vm.IsMetricTypeSelected(type)};
    }
    return ticks;
}

void Tick(StudyViewModel& vm, SE::EphemerisMetric metric, bool value) {
    for (const auto& row : vm.Metrics().Items())
        if (row->Metric() == metric) row->SetIsSelected(value);
}

}  // namespace

TEST(StudyReopening, AnEquatorialStudyReopensWithTheTicksItWasSavedWith) {
    ShellHarness harness;
    Ulzo::WorkspaceViewModels::RegisterStudyViewModelTypes();
    const auto& kind = StudyTypeCatalog::TopocentricEphemerides();
    const struct {
        const char* name;
        std::function<void(StudyViewModel&)> change;
        std::map<SE::EphemerisMetric, bool> shown;
    } cases[] = {
        {"right ascension left as it ticked itself",
         [](StudyViewModel&) {},
         {{SE::EphemerisMetric::Longitude, true}, {SE::EphemerisMetric::Latitude, false}}},
        {"right ascension unticked, declination ticked",
         [](StudyViewModel& vm) {
             Tick(vm, SE::EphemerisMetric::Longitude, false);
             Tick(vm, SE::EphemerisMetric::Latitude, true);
         },
         {{SE::EphemerisMetric::Longitude, false}, {SE::EphemerisMetric::Latitude, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = kind.CreateModel(*ShellHarness::Defaults());
        auto vm = std::dynamic_pointer_cast<StudyViewModel>(kind.CreateViewModel(model, harness.services));
        ASSERT_TRUE(vm);
        // Switched before c.change runs, so the first case sees the ticks as the switch leaves
        // them and the second makes its own on top of that.
        vm->ReferencePlaneChoice().TrySelect(SE::ReferencePlane::Equatorial);
        for (const auto& body : vm->Bodies().Items())
            if (body->Body().Name() == "Moon") body->SetIsSelected(true);
        c.change(*vm);
        const Ticks before = TicksOf(*vm);
        // Checks the state before saving as well; two snapshots that are wrong in the same way
        // would still compare equal.
        for (const auto& [metric, shown] : c.shown) EXPECT_EQ(before.Shown.at(metric), shown);
        EXPECT_FALSE(before.Shown.at(SE::EphemerisMetric::SignPosition)) << "sign positions are held off";

        Ulzo::WorkspaceModels::WorkspaceDocument document;
        // The document takes the model, not the view model, so a tick that had not reached the
        // model would be lost here.
        document.Studies.push_back(model);
        const auto reopened = Ulzo::WorkspaceModels::UlzoJsonSerializerContext::ReadDocument(
            Ulzo::WorkspaceModels::UlzoJsonSerializerContext::WriteDocument(document));
        ASSERT_EQ(reopened->Studies.size(), 1u);
        auto again = std::dynamic_pointer_cast<StudyViewModel>(kind.CreateViewModel(
            std::dynamic_pointer_cast<Ulzo::Records::RecordGeneratorStudy>(reopened->Studies[0]), harness.services));
        ASSERT_TRUE(again);
        EXPECT_TRUE(TicksOf(*again) == before);
        // Restoring the ticks must not count as an edit.
        EXPECT_FALSE(again->IsDirty());

        // Back on the ecliptic, Sign Position shows again.
        again->ReferencePlaneChoice().TrySelect(SE::ReferencePlane::Ecliptic);
        EXPECT_TRUE(TicksOf(*again).Shown.at(SE::EphemerisMetric::SignPosition));
        vm->Dispose();
        again->Dispose();
    }
}
