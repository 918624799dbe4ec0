/*
 * Runs the workspace's new-study command for several catalog kinds and checks what the created
 * study starts with. The starting values come from three places: the workspace defaults, the
 * default presets, and the kind itself, which fixes the origin. Tests set the fake preset managers
 * on the harness before executing the command, then read the result through the selected study's
 * view model and the model beneath it. Failures of the presets are expected in the reporter, not
 * as exceptions out of the command.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ShellTestSupport.h"
#include "workspace_models/StudyTypeCatalog.h"
#include "workspace_viewmodels/StudyViewModelForms.h"

using namespace ShellTest;
using namespace Ulzo::Presets;
using Ulzo::WorkspaceModels::StudyTypeCatalog;

namespace {

struct NewStudyFixture : testing::Test {
    // Must stay declared before the workspace, whose initializer calls it.
    ShellHarness harness;
    std::shared_ptr<Ulzo::WorkspaceViewModels::WorkspaceViewModel> workspace = harness.MakeWorkspace();

    // Relies on the command selecting the study it has just added. The result is null when the
    // selected view model is not an ephemerides one, so a test can assert on it.
    std::shared_ptr<VM::EphemeridesStudyViewModel> Create(const Ulzo::WorkspaceModels::StudyTypeDescriptor& kind) {
        workspace->NewStudyCmd().Execute(&kind);
        return std::dynamic_pointer_cast<VM::EphemeridesStudyViewModel>(workspace->SelectedStudyViewModel());
    }
    static std::shared_ptr<Ulzo::Records::EphemeridesStudy> ModelOf(
        const std::shared_ptr<VM::EphemeridesStudyViewModel>& study) {
        return std::dynamic_pointer_cast<Ulzo::Records::EphemeridesStudy>(
            Ulzo::WorkspaceViewModels::StudyViewModelForms::ModelOf(*study));
    }
};

}  // namespace

TEST_F(NewStudyFixture, WithoutPresetsAStudyCarriesTheWorkspaceDefaultsAndItsKindsName) {
    const auto& defaults = *workspace->DefaultSettingsModel();
    auto study = Create(StudyTypeCatalog::TopocentricEphemerides());

    ASSERT_TRUE(study);
    EXPECT_EQ(workspace->StudyViewModels().Count(), 1u);
    EXPECT_EQ(study->Name(), "Topocentric Ephemeris");
    const auto& model = *ModelOf(study);
    EXPECT_EQ(model.Name(), "Topocentric Ephemeris");
    EXPECT_EQ(model.Location->Name, defaults.Location->Name);
    EXPECT_EQ(model.ZodiacSystem, defaults.ZodiacSystem);
    EXPECT_EQ(model.ReferencePlane, defaults.ReferencePlane);
    // The origin is the kind's, since the harness defaults say Heliocentric.
    EXPECT_EQ(model.CoordinateOrigin(), SE::CoordinateOrigin::Topocentric);
    EXPECT_EQ(model.StartDateTime, defaults.StartDateTime);
    EXPECT_EQ(model.EndDateTime, defaults.EndDateTime);
    EXPECT_EQ(model.Interval, defaults.Interval);
    EXPECT_EQ(model.TimeUnit, defaults.TimeUnit);
    EXPECT_TRUE(model.Bodies.empty());
    EXPECT_TRUE(study->IsDirty());
    EXPECT_TRUE(workspace->IsDirty());
    EXPECT_EQ(harness.activity->Calls.back(), "Transient:Study Created");

    auto second = Create(StudyTypeCatalog::TopocentricEphemerides());
    EXPECT_EQ(second->Name(), "Topocentric Ephemeris") << "no numbering";
    EXPECT_EQ(workspace->StudyViewModels()[1], second);
}

TEST_F(NewStudyFixture, DefaultPresetsApplyWhatTheKindOffersAndOnlySingleBodyLists) {
    // The harness defaults are Oslo, Sidereal and Equatorial, so Lima, Tropical and Ecliptic below
    // can only have come from this preset. The managers are shared with the workspace's services,
    // so setting a default after the workspace was built still takes effect.
    harness.ephemerisDefaults->Default = std::make_shared<EphemerisPreset>(
        "Home", std::make_shared<SE::Location>("Lima", "America/Lima", -12.05, -77.04, 150), SE::ZodiacSystem::Tropical,
        SE::CoordinateOrigin::Geocentric, SE::ReferencePlane::Ecliptic);
    harness.bodyDefaults->Default =
        std::make_shared<SelectableBodiesPreset>("Lights", std::vector<std::int32_t>{0, 1}, BodyListCategory::Single);

    auto study = Create(StudyTypeCatalog::HeliocentricEphemerides());
    EXPECT_EQ(ModelOf(study)->Location->Name, "Lima");
    EXPECT_EQ(study->ZodiacSystem(), SE::ZodiacSystem::Tropical);
    EXPECT_EQ(study->ReferencePlane(), SE::ReferencePlane::Ecliptic);
    EXPECT_EQ(study->CoordinateOrigin(), SE::CoordinateOrigin::Heliocentric) << "an origin the kind does not offer is kept";
    // The preset lists the ids 0 and 1, and one of them is dropped for this kind.
    EXPECT_EQ(ModelOf(study)->Bodies.size(), 1u) << "the Moon is no heliocentric body";

    // The fake now keeps its default under category 1 and answers null for the category that
    // supplied bodies above, so the next study starts with none.
    harness.bodyDefaults->DefaultCategory = 1;
    auto other = Create(StudyTypeCatalog::GeocentricEphemerides());
    EXPECT_TRUE(ModelOf(other)->Bodies.empty());
}

TEST_F(NewStudyFixture, AFailingPresetIsReportedAndTheStudyIsStillAdded) {
    harness.ephemerisDefaults->Fail = true;
    harness.bodyDefaults->Fail = true;

    // Both managers now throw, yet the command must return normally with the study added and
    // selected.
    auto study = Create(StudyTypeCatalog::GeocentricEphemerides());

    // Fatal checks here, because the lines below index both reports.
    ASSERT_TRUE(study);
    // Each preset has its own guard: the second is still tried.
    ASSERT_EQ(harness.reporter->Reports.size(), 2u);
    EXPECT_EQ(harness.reporter->Reports[0].Operation, "assigning the ephemeris from the default preset");
    // The reported message is the operation's sentence, a line break, and the text the fake
    // manager threw.
    EXPECT_EQ(harness.reporter->Reports[0].Message,
              "An error occurred while assigning the ephemeris from the default preset:\npresets unreadable");
    EXPECT_TRUE(harness.reporter->Reports[0].HasError);
    EXPECT_EQ(harness.reporter->Reports[1].Operation, "assigning the bodies from the default preset");
    EXPECT_EQ(harness.reporter->Reports[1].Message,
              "An error occurred while assigning the bodies from the default preset:\npresets unreadable");
    EXPECT_EQ(workspace->SelectedStudyViewModel(), study);
    EXPECT_TRUE(workspace->IsDirty());
    EXPECT_EQ(harness.activity->Calls.back(), "Transient:Study Created");
}
