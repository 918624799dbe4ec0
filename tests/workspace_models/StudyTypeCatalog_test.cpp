#include "workspace_models/StudyTypeCatalog.h"

#include <gtest/gtest.h>

#include "workspace_models/EphemeridesStudies.h"

using namespace Ulzo::EphemerisEngine;
using namespace Ulzo::WorkspaceModels;

namespace {

TEST(StudyTypeCatalogTest, ListsTheThreeKindsInOrderAsSharedDistinctDescriptors) {
    const auto& all = StudyTypeCatalog::All();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], &StudyTypeCatalog::GeocentricEphemerides());
    EXPECT_EQ(all[1], &StudyTypeCatalog::TopocentricEphemerides());
    EXPECT_EQ(all[2], &StudyTypeCatalog::HeliocentricEphemerides());
    EXPECT_EQ(all[0]->DisplayName(), "Geocentric Ephemeris");
    EXPECT_EQ(all[1]->DisplayName(), "Topocentric Ephemeris");
    EXPECT_EQ(all[2]->DisplayName(), "Heliocentric Ephemeris");
    EXPECT_NE(*all[0], *all[1]);
    EXPECT_NE(*all[1], *all[2]);
    EXPECT_NE(*all[0], *all[2]);

    const StudyTypeDescriptor& geo = *all[0];
    const StudyTypeDescriptor same(geo.Texts(), geo.Origin(), geo.ModelType(), geo.ModelConstructorFunction());
    // No view-model library is linked here, so nothing is bound to the catalog's entry either.
    EXPECT_EQ(same, geo);
    EXPECT_EQ(std::hash<StudyTypeDescriptor>{}(same), std::hash<StudyTypeDescriptor>{}(geo));
    StudyKindTexts renamed = geo.Texts();
    renamed.MenuHeader = "&Earth";
    EXPECT_NE(StudyTypeDescriptor(renamed, geo.Origin(), geo.ModelType(), geo.ModelConstructorFunction()), same);
}

TEST(StudyTypeCatalogTest, FindsAKindOnlyByItsExactModelClass) {
    const StudyTypeDescriptor* found = nullptr;
    EXPECT_TRUE(StudyTypeCatalog::TryGetByModelType(typeid(TopocentricEphemeridesStudy), found));
    EXPECT_EQ(found, &StudyTypeCatalog::TopocentricEphemerides());
    EXPECT_FALSE(StudyTypeCatalog::TryGetByModelType(typeid(Ulzo::Records::EphemeridesStudy), found));
    EXPECT_EQ(found, nullptr);
}

TEST(StudyTypeCatalogTest, ANewModelTakesTheDefaultsWithItsOwnLocationAndTheKindsOrigin) {
    DefaultSettingsModel defaults;
    defaults.CoordinateOrigin = CoordinateOrigin::Topocentric;
    defaults.ZodiacSystem = ZodiacSystem::Sidereal;
    defaults.StartTime = std::chrono::hours(3);
    defaults.Interval = 10;
    defaults.TimeUnit = TimeUnit::Minutes;
    defaults.BeyondSchema2.TimeScale = TimeScale::Tt;
    defaults.BeyondSchema2.Ayanamsa = {1};
    defaults.BeyondSchema2.CellFormat.Decimals = 2;
    defaults.BeyondSchema2.TimeColumns.DeltaT = true;

    const auto study = StudyTypeCatalog::HeliocentricEphemerides().CreateModel(defaults);
    ASSERT_NE(dynamic_cast<HeliocentricEphemeridesStudy*>(study.get()), nullptr);
    EXPECT_EQ(study->CoordinateOrigin(), CoordinateOrigin::Heliocentric);
    EXPECT_EQ(study->Name(), "");
    EXPECT_EQ(study->DefaultName(), "Heliocentric Ephemeris");
    EXPECT_EQ(study->ZodiacSystem, ZodiacSystem::Sidereal);
    EXPECT_EQ(study->StartDateTime, defaults.StartDateTime);
    EXPECT_EQ(study->EndDateTime, defaults.EndDateTime);
    EXPECT_EQ(study->StartTime, std::chrono::hours(3));
    EXPECT_EQ(study->Interval, 10);
    EXPECT_EQ(study->TimeUnit, TimeUnit::Minutes);
    EXPECT_EQ(Ulzo::Records::SettingsBeyondSchema2::Of(*study), defaults.BeyondSchema2);
    study->Location->Name = "Changed";
    EXPECT_EQ(defaults.Location->Name, "New York, NY");

    const HeliocentricEphemeridesStudy direct("", *defaults.Location, ZodiacSystem::Tropical, CoordinateOrigin::Geocentric,
                                              ReferencePlane::Ecliptic, defaults.StartDateTime, defaults.EndDateTime);
    EXPECT_EQ(direct.CoordinateOrigin(), CoordinateOrigin::Heliocentric);
    EXPECT_TRUE(direct.Bodies.empty());
    EXPECT_TRUE(direct.Metrics.empty());
}

}  // namespace
