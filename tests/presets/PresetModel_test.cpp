/*
 * Checks three rules of presets in memory: how identity keys and default scopes are formed, when a
 * setter emits its signal, and which time units are allowed. The presets come from the shared
 * helpers with known starting values. The signal test needs its order: it connects first, then
 * repeats the starting values, then changes them.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <string>
#include <vector>

#include "PresetsTestSupport.h"
#include "presets/ChartAspectsPreset.h"
#include "presets/PresetIdentity.h"
#include "presets/RecordStudyCapabilities.h"

using namespace Ulzo::Presets;
using PresetsTest::Bodies;
using PresetsTest::Ephemeris;
using Ulzo::EphemerisEngine::TimeUnit;

TEST(PresetModelTest, IdentityKeysAndDefaultScopesTellPresetsApart) {
    const auto inner0 = Bodies("Inner planets", 0);
    EXPECT_EQ(PresetIdentity::BuildIdentityKey(*inner0), std::string("0\x01Inner planets"));
    EXPECT_EQ(PresetIdentity::BuildIdentityKey(*inner0).size(), 15u);
    EXPECT_EQ(PresetIdentity::DefaultScopeOf(*inner0), 0);

    const auto inner1 = Bodies("Inner planets", 1);
    EXPECT_NE(PresetIdentity::BuildIdentityKey(*inner1), PresetIdentity::BuildIdentityKey(*inner0));
    EXPECT_EQ(PresetIdentity::DefaultScopeOf(*inner1), 1);

    const ChartAspectsPreset aspects("Majors", {0, 90});
    EXPECT_EQ(PresetIdentity::BuildIdentityKey(aspects), std::string("6\x01Majors")) << "ChartMundane by default";

    // An empty name gives an empty key, without number or separator. Names that differ only in
    // case stay distinct.
    EXPECT_EQ(PresetIdentity::BuildIdentityKey(*Ephemeris("")), "");
    EXPECT_NE(PresetIdentity::BuildIdentityKey(*Ephemeris("Home")), PresetIdentity::BuildIdentityKey(*Ephemeris("home")));
    EXPECT_EQ(PresetIdentity::DefaultScopeOf(*Ephemeris("Home")), INT32_MIN);
}

TEST(PresetModelTest, PropertiesAnnounceOnlyRealChanges) {
    const auto preset = Ephemeris("Home");
    std::vector<std::string> changed;
    // Destroyed before the vector and the preset declared above it, which drops the connections
    // before their captured references dangle.
    QObject context;
    // The signal is a generic parameter so that member pointers of different types fit; the name
    // is captured by value because it outlives this call.
    const auto record = [&](auto signal, const char* name) {
        QObject::connect(preset.get(), signal, &context, [&changed, name] { changed.emplace_back(name); });
    };
    record(&EphemerisPreset::NameChanged, "Name");
    record(&EphemerisPreset::IsDefaultChanged, "IsDefault");
    record(&EphemerisPreset::LocationChanged, "Location");
    record(&EphemerisPreset::ZodiacSystemChanged, "ZodiacSystem");
    record(&EphemerisPreset::CoordinateOriginChanged, "CoordinateOrigin");
    record(&EphemerisPreset::ReferencePlaneChanged, "ReferencePlane");

    // These repeat what the helper built: the same name, not default, the ecliptic plane.
    preset->SetName("Home");
    preset->SetIsDefault(false);
    preset->SetReferencePlane(Ulzo::EphemerisEngine::ReferencePlane::Ecliptic);
    EXPECT_TRUE(changed.empty());

    preset->SetName("Away");
    preset->SetIsDefault(true);
    preset->SetLocation(std::make_shared<Ulzo::EphemerisEngine::Location>("A", "UTC", 0, 0, 0));
    // The exact comparison also proves that the zodiac, origin and plane signals stayed silent.
    EXPECT_EQ(changed, (std::vector<std::string>{"Name", "IsDefault", "Location"}));

    const auto bodies = Bodies("Inner", 0);
    std::vector<std::string> bodyChanges;
    QObject::connect(bodies.get(), &SelectableBodiesPreset::CategoryChanged, &context,
                     [&bodyChanges] { bodyChanges.emplace_back("Category"); });
    // Category 0 is already set, so this call is silent and the single entry comes from the next
    // one.
    bodies->SetCategory(BodyListCategory::Single);
    bodies->SetCategory(BodyListCategory::Natal);
    EXPECT_EQ(bodyChanges, std::vector<std::string>{"Category"});
    EXPECT_EQ(bodies->CategoryId(), 10);
}

TEST(PresetModelTest, SecondsAreOfferedOnlyWhenAllowedAndMinutesAlways) {
    const RecordStudyCapabilities application;
    EXPECT_FALSE(application.IsTimeUnitAllowed(TimeUnit::Seconds));
    for (const TimeUnit unit : {TimeUnit::Minutes, TimeUnit::Hours, TimeUnit::Days, TimeUnit::Months, TimeUnit::Years})
        EXPECT_TRUE(application.IsTimeUnitAllowed(unit));
    // A number outside the enumeration is allowed too: the check singles out seconds and lets the
    // rest through.
    EXPECT_TRUE(application.IsTimeUnitAllowed(static_cast<TimeUnit>(42)));
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_TRUE((RecordStudyCapabilities{true, false}.IsTimeUnitAllowed(TimeUnit::Seconds)));
    EXPECT_EQ(application, (RecordStudyCapabilities{false, false}));
    EXPECT_NE(application, (RecordStudyCapabilities{false, true}));
}
