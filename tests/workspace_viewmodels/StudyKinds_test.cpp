/*
 * Checks how study kinds, their models and their view models fit together. A catalog kind creates
 * a model from default settings and then a view model for that model, and the forms helper leads
 * back from the view model to the same model. The tests also cover an origin that cannot be
 * changed, a typed model property whose replacement leaves the underlying model alone, and the
 * errors for models that do not fit.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "ShellTestSupport.h"
#include "StudyFixtures.h"
#include "workspace_models/StudyTypeCatalog.h"
#include "workspace_viewmodels/StudyViewModelForms.h"

using namespace ShellTest;
using Ulzo::WorkspaceModels::StudyTypeCatalog;
using Ulzo::WorkspaceViewModels::StudyViewModelForms;

TEST(StudyKindsTest, EachCatalogKindBuildsItsViewModelWithItsOriginFixed) {
    ShellHarness harness;
    // Runs before a kind is asked for its view model type or made to build one.
    Ulzo::WorkspaceViewModels::RegisterStudyViewModelTypes();
    const struct {
        const Ulzo::WorkspaceModels::StudyTypeDescriptor& kind;
        const std::type_info& viewModelType;
        SE::CoordinateOrigin origin;
    } cases[] = {
        {StudyTypeCatalog::GeocentricEphemerides(),
         typeid(Ulzo::WorkspaceViewModels::GeocentricEphemeridesStudyViewModel), SE::CoordinateOrigin::Geocentric},
        {StudyTypeCatalog::TopocentricEphemerides(),
         typeid(Ulzo::WorkspaceViewModels::TopocentricEphemeridesStudyViewModel), SE::CoordinateOrigin::Topocentric},
        {StudyTypeCatalog::HeliocentricEphemerides(),
         typeid(Ulzo::WorkspaceViewModels::HeliocentricEphemeridesStudyViewModel), SE::CoordinateOrigin::Heliocentric},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.DisplayName());
        EXPECT_EQ(c.kind.ViewModelType(), std::type_index(c.viewModelType));
        auto model = c.kind.CreateModel(*ShellHarness::Defaults());
        auto viewModel = c.kind.CreateViewModel(model, harness.services);
        // Dereferencing inside typeid gives the dynamic type of the object, so a view model of a
        // base class would not pass.
        ASSERT_EQ(std::type_index(typeid(*viewModel)), std::type_index(c.viewModelType));
        EXPECT_EQ(viewModel->CoordinateOrigin(), c.origin);
        // One item on offer, and it is the kind's own origin. The check is fatal because the next
        // line indexes the list.
        ASSERT_EQ(viewModel->CoordinateOriginChoice().Items().size(), 1u);
        EXPECT_EQ(viewModel->CoordinateOriginChoice().Items()[0]->Value(), c.origin);

        // The origin is the kind's: writes are refused and nothing turns dirty.
        viewModel->SetCoordinateOrigin(c.origin == SE::CoordinateOrigin::Geocentric ? SE::CoordinateOrigin::Heliocentric
                                                                                     : SE::CoordinateOrigin::Geocentric);
        EXPECT_EQ(viewModel->CoordinateOrigin(), c.origin);
        EXPECT_EQ(model->CoordinateOrigin(), c.origin);
        // Compares pointers: the view model must wrap this very model and not a copy.
        EXPECT_EQ(StudyViewModelForms::ModelOf(*viewModel), model);
        viewModel->Dispose();
    }
}

TEST(StudyKindsTest, TheTypedModelPropertyIsTheModelAndReplacingItLeavesTheChainsModel) {
    ShellHarness harness;
    auto model = MakeGeocentricStudy();
    // Built directly, without the catalog or the registration used in the other tests.
    Ulzo::WorkspaceViewModels::GeocentricEphemeridesStudyViewModel viewModel(model, harness.services);
    EXPECT_EQ(viewModel.GeocentricEphemeridesStudy(), model);
    EXPECT_TRUE(viewModel.IsLocked());  // loaded with records
    viewModel.SetGeocentricEphemeridesStudy(MakeGeocentricStudy("Other"));
    // The replacement is named "Other", yet the name and the study are still those of the model
    // given to the constructor.
    EXPECT_EQ(viewModel.Name(), "Mars run");
    EXPECT_EQ(viewModel.Study(), model);
    viewModel.Dispose();
}

TEST(StudyKindsTest, AModelOfAnotherKindOrOutsideTheCatalogIsRefused) {
    ShellHarness harness;
    // With the known types registered, the refusal of the scripted study below concerns that type
    // alone and not an empty registry.
    Ulzo::WorkspaceViewModels::RegisterStudyViewModelTypes();
    auto geocentric = StudyTypeCatalog::GeocentricEphemerides().CreateModel(*ShellHarness::Defaults());
    // The model is valid in itself but geocentric, so the heliocentric kind fails to cast it.
    EXPECT_THROW(StudyTypeCatalog::HeliocentricEphemerides().CreateViewModel(geocentric, harness.services), std::bad_cast);

    auto unregistered = std::make_shared<ScriptedStudy>();
    // Caught by hand because the message matters too. The two searches skip the type name between
    // the quotes, which is not compared.
    try {
        StudyViewModelForms::ViewModelOf(unregistered, harness.services);
        FAIL() << "expected NotSupportedException";
    } catch (const Ulzo::Core::NotSupportedException& error) {
        EXPECT_NE(std::string(error.what()).find("No view model factory is registered for study type '"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("'. Add a StudyTypeCatalog entry for it."), std::string::npos);
    }
}
