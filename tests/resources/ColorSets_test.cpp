/*
 * Compares the colour table with literal values and with the lookups that read it. The first test
 * walks the whole table and finds each entry again through the application's resources; the next
 * pins chosen ARGB values and pairs of keys that must agree. The theme test works on state shared
 * through singletons: it expects the dark theme at its start and leaves the light one in force.
 * The last covers the exception for a missing key.
 */
#include "resources/ColorSets.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ThemeFixture.h"
#include "controls/ThemeResources.h"
#include "dialog_services/ApplicationResources.h"
#include "resources/ResourceErrors.h"

using namespace Ulzo::DialogServices;
using namespace Ulzo::Resources;
using Ulzo::Controls::ThemeResources;

using ColorSetsTest = ThemeTest;

TEST_F(ColorSetsTest, EveryKeyIsAColourOfBothVariantsInTheApplicationsResources) {
    std::set<std::string_view> keys;
    const auto& resources = ApplicationResources::Instance().Resources();
    for (const ColorSetEntry& entry : ColorSets::Entries()) {
        // insert() reports false for a key already present, so a duplicate fails here instead of
        // just shrinking the count below.
        EXPECT_TRUE(keys.insert(entry.Key).second) << "twice: " << entry.Key;
        for (const auto& [variant, value] :
             {std::pair{ThemeVariant::Light, entry.Light}, {ThemeVariant::Dark, entry.Dark}}) {
            const auto color = AsColor(resources.Find(entry.Key, variant));
            // Fatal, because the next line dereferences the result.
            ASSERT_TRUE(color) << entry.Key;
            EXPECT_EQ(color->rgba(), value) << entry.Key;
        }
    }
    // Adding or removing a table entry means changing this number.
    EXPECT_EQ(keys.size(), 58u);
}

TEST_F(ColorSetsTest, ValuesKeepTheirAlphaAndSharedValuesAgree) {
    struct Case {
        const char* Key;
        QRgb Light;
        QRgb Dark;
    };
    // Alpha is the top byte: 0x20FFFFFF is white at 32 of 255. SubtleFillColorTransparent is
    // invisible in both themes yet black in one and white in the other, so the comparison needs
    // rgba() with all four channels.
    for (const Case& c : {Case{"SystemAccentColor", 0xFF2563EB, 0xFFBF4800},
                          Case{"SolidBackgroundFillColorBase", 0xFFFFFFFF, 0xFF15181F},
                          Case{"SubtleFillColorTransparent", 0x00000000, 0x00FFFFFF},
                          Case{"DragGhostBackgroundColor", 0xFFD3D8DF, 0x20FFFFFF},
                          Case{"SmokeFillColorDefault", 0x40000000, 0x660A1626},
                          Case{"ComboBoxDropDownBorderBrush", 0xFF747D8B, 0xFF4C5A7A}}) {
        EXPECT_EQ(ColorSets::Color(c.Key, ThemeVariant::Light).rgba(), c.Light) << c.Key;
        EXPECT_EQ(ColorSets::Color(c.Key, ThemeVariant::Dark).rgba(), c.Dark) << c.Key;
    }
    for (const auto variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        EXPECT_EQ(ColorSets::Color("ErrorText", variant), ColorSets::Color("TextFillColorPrimary", variant));
        EXPECT_EQ(ColorSets::Color("MenuFlyoutPresenterBackground", variant),
                  ColorSets::Color("ComboBoxDropDownBackground", variant));
    }
    EXPECT_EQ(ColorSets::Color("GlyphType3Color", ThemeVariant::Light),
              ColorSets::Color("SystemAccentColor", ThemeVariant::Light));
}

TEST_F(ColorSetsTest, ControlsReadTheColoursOfTheVariantInForce) {
    auto& theme = AppTheme::Instance();
    int changes = 0;
    // The lambda holds a reference to a local, while the sender is a singleton, hence the
    // disconnect at the end.
    const auto connection = QObject::connect(&ThemeResources::Instance(), &ThemeResources::Changed, [&] { ++changes; });
    EXPECT_EQ(ThemeResources::Instance().FindColor("SystemAccentColor")->rgba(), 0xFFBF4800u);
    EXPECT_EQ(theme.Color("SystemAccentColor").rgba(), 0xFFBF4800u);
    theme.Toggle();
    EXPECT_EQ(theme.Variant(), ThemeVariant::Light);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ThemeResources::Instance().FindColor("SystemAccentColor")->rgba(), 0xFF2563EBu);
    EXPECT_EQ(theme.Color("SystemAccentColor").rgba(), 0xFF2563EBu);
    QObject::disconnect(connection);
}

TEST_F(ColorSetsTest, UnknownKeyIsReportedByName) {
    try {
        ColorSets::Color("NoSuchColor", ThemeVariant::Dark);
        // Reached only if nothing was thrown.
        FAIL() << "no error";
    } catch (const KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "Resource with key 'NoSuchColor' not found.");
    }
}
