/*
 * Checks two lookups that start from a study: its kind in the catalog, by the class of its view
 * model, and the icon shape the converter gives it. A table pairs each kind with its geometry key
 * and drives the matching cases. The other test passes in values that belong to no kind and
 * expects no descriptor and an empty string.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ViewsHarness.h"
#include "resources/IconGeometries.h"
#include "study_kind_views/StudyTypeToGeometryConverter.h"

using namespace ViewsTest;
using Ulzo::StudyKindViews::StudyTypeToGeometryConverter;
using Ulzo::WorkspaceModels::StudyTypeCatalog;
using StudyPtr = StudyTypeToGeometryConverter::StudyPtr;

namespace {

struct Kind {
    // A reference, because the test compares addresses: the lookup must return the catalog's own
    // descriptor, not an equal copy.
    const Ulzo::WorkspaceModels::StudyTypeDescriptor& descriptor;
    const char* geometryKey;
};

const Kind Kinds[] = {
    {StudyTypeCatalog::GeocentricEphemerides(), "GeocentricEphemeridesStudyGeometry"},
    {StudyTypeCatalog::TopocentricEphemerides(), "TopocentricEphemeridesStudyGeometry"},
    {StudyTypeCatalog::HeliocentricEphemerides(), "HeliocentricEphemeridesStudyGeometry"},
};

QVariant Convert(const QVariant& value) {
    return StudyTypeToGeometryConverter().Convert(value, QMetaType(), {}, QLocale());
}

}  // namespace

TEST(StudyTypeLookupsTest, EachKindIsFoundByItsViewModelsClassAndHasItsIconShape) {
    ViewsHarness harness;
    for (const auto& kind : Kinds) {
        SCOPED_TRACE(kind.geometryKey);
        const StudyPtr study = harness.MakeStudy(kind.descriptor);
        // typeid on the object gives its actual class, while typeid on the shared pointer would
        // give the pointer's type.
        const auto& object = *study;
        EXPECT_EQ(StudyTypeCatalog::FindByViewModelType(typeid(object)), &kind.descriptor);

        const QVariant shape = Convert(QVariant::fromValue(study));
        ASSERT_TRUE(shape.canConvert<StudyTypeToGeometryConverter::GeometryPtr>());
        EXPECT_EQ(shape.value<StudyTypeToGeometryConverter::GeometryPtr>(),
                  Ulzo::Resources::IconGeometries::Geometry(kind.geometryKey));
        std::dynamic_pointer_cast<VM::EphemeridesStudyViewModel>(study)->Dispose();
    }
}

TEST(StudyTypeLookupsTest, AnythingButAStudyOfAKindGetsNoKindAndNoShape) {
    ViewsHarness harness;
    // A study view model of the chain that is none of the three kinds.
    std::shared_ptr<VM::EphemeridesStudyViewModel> otherStudy = harness.Make();
    const auto& other = *otherStudy;
    EXPECT_EQ(StudyTypeCatalog::FindByViewModelType(typeid(other)), nullptr);
    for (const QVariant& value : {QVariant::fromValue(StudyPtr()), QVariant::fromValue(StudyPtr(otherStudy)),
                                  QVariant::fromValue(std::make_shared<QObject>())}) {
        const QVariant shape = Convert(value);
        // An invalid QVariant also reads as an empty text, so the type is checked to tell the two
        // apart.
        EXPECT_EQ(shape.typeId(), QMetaType::QString);
        EXPECT_TRUE(shape.toString().isEmpty());
    }
    EXPECT_TRUE(Convert(QVariant(42)).toString().isEmpty());
    EXPECT_THROW(StudyTypeToGeometryConverter().ConvertBack(QVariant(), QMetaType(), {}, QLocale()),
                 Ulzo::Controls::NotImplementedException);
    otherStudy->Dispose();
}
