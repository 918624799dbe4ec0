/*
 * Runs study view models through the two lookups the views make by kind: the selector that gives a
 * template key and the converter that gives an icon shape. A table pairs each catalog descriptor
 * with both expected keys, and the harness builds a live study from the descriptor. The second
 * test feeds in values outside that table and expects both lookups to decline quietly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "views/studyviews/StudyDataTemplateSelector.h"
#include "views/studyviews/StudyTypeToGeometryConverter.h"
#include "contracts/DataContext.h"
#include "views/resources/IconGeometries.h"
#include "views/studyviews/StudyViewTemplates.h"
#include "ViewsHarness.h"

using namespace ViewsTest;
using Ulzo::Models::StudyTypeCatalog;
using Vantel::AppShell::Views::ValueConverters::StudyTypeToGeometryConverter;
using Vantel::Controls::Contracts::DataContextPtr;

namespace {

// The descriptor is held by reference, while the keys are plain literals used for both lookup and
// comparison.
struct Kind {
    const Ulzo::Models::StudyTypeDescriptor& descriptor;
    const char* templateKey;
    const char* geometryKey;
};

const Kind Kinds[] = {
    {StudyTypeCatalog::GeocentricEphemerides(), "GeocentricEphemeridesDataTemplate",
     "GeocentricEphemeridesStudyGeometry"},
    {StudyTypeCatalog::TopocentricEphemerides(), "TopocentricEphemeridesDataTemplate",
     "TopocentricEphemeridesStudyGeometry"},
    {StudyTypeCatalog::HeliocentricEphemerides(), "HeliocentricEphemeridesDataTemplate",
     "HeliocentricEphemeridesStudyGeometry"},
};

// Target type, parameter and locale are left at neutral values, so the tests vary nothing but the
// value.
QVariant Convert(const QVariant& value) {
    return StudyTypeToGeometryConverter().Convert(value, QMetaType(), {}, QLocale());
}

}  // namespace

TEST(StudyTypeLookupsTest, EachKindHasItsTemplateKeyAndItsIconShape) {
    ViewsHarness harness;
    const auto selector = Ulzo::Views::CreateStudyDataTemplateSelector(harness.Views());
    for (const auto& kind : Kinds) {
        SCOPED_TRACE(kind.templateKey);
        const DataContextPtr study = harness.MakeStudy(kind.descriptor);
        EXPECT_TRUE(selector->Match(study));
        EXPECT_EQ(selector->KeyFor(study), kind.templateKey);
        // A key alone is not enough: it must also name a template the selector holds.
        EXPECT_TRUE(selector->Templates().contains(kind.templateKey));

        const QVariant shape = Convert(QVariant::fromValue(study));
        // Stops here on a wrong type, since value() would otherwise yield a default-constructed
        // pointer.
        ASSERT_TRUE(shape.canConvert<StudyTypeToGeometryConverter::GeometryPtr>());
        EXPECT_EQ(shape.value<StudyTypeToGeometryConverter::GeometryPtr>(),
                  Ulzo::Resources::IconGeometries::Geometry(kind.geometryKey));
        // The study is held as a general data context, so it is cast back to reach Dispose.
        std::dynamic_pointer_cast<VM::EphemeridesStudyViewModelBase>(study)->Dispose();
    }
}

TEST(StudyTypeLookupsTest, AnythingButAStudyOfAKindGetsNoTemplateAndNoShape) {
    ViewsHarness harness;
    const auto selector = Ulzo::Views::CreateStudyDataTemplateSelector(harness.Views());
    // A study view model of the chain that is none of the three kinds.
    std::shared_ptr<VM::EphemeridesStudyViewModelBase> otherStudy = harness.Make();
    // Three ways to miss: no object, an object that is no study, and a study of another type.
    const DataContextPtr others[] = {nullptr, std::make_shared<QObject>(), otherStudy};
    for (const auto& other : others) {
        EXPECT_FALSE(selector->Match(other));
        const QVariant shape = Convert(QVariant::fromValue(other));
        // The type is checked as well because an invalid QVariant also turns into an empty string;
        // a miss must be a real QString.
        EXPECT_EQ(shape.typeId(), QMetaType::QString);
        EXPECT_TRUE(shape.toString().isEmpty());
    }
    // A variant that holds no data context at all takes the same empty result.
    EXPECT_TRUE(Convert(QVariant(42)).toString().isEmpty());
    EXPECT_THROW(StudyTypeToGeometryConverter().ConvertBack(QVariant(), QMetaType(), {}, QLocale()),
                 Vantel::Controls::ValueConverters::NotImplementedException);
    otherStudy->Dispose();
}
