/*
 * Compares the two variants of the main menu, the one inside the window and the one for a system
 * menu bar, as whole outlines, so that a moved, missing or renamed entry shows in one string
 * comparison. A second check reduces both variants to their commands and study types, which must
 * agree even where texts and separators differ. The last test covers the escaping that lets file
 * paths appear in menus without being read as access keys.
 */
#include "application_window/MainMenuTable.h"

#include <gtest/gtest.h>

#include "workspace_models/StudyTypeCatalog.h"

using namespace Ulzo::ApplicationWindow;

namespace {

// "File: New Open | Exit" style outline of one variant, for comparing menus whole.
std::string Outline(const std::vector<MenuEntry>& entries) {
    std::string outline;
    for (const MenuEntry& entry : entries) {
        // A menu starts a new line, except the first; separators and commands are appended to the
        // line of the menu before them.
        switch (entry.Kind) {
            case MenuEntryKind::Menu:
                outline += (outline.empty() ? "" : "\n") + entry.Header + ":";
                break;
            case MenuEntryKind::Separator:
                outline += " |";
                break;
            default:
                outline += " " + entry.Header;
                // Only an entry without a name shows its gesture, so the system variant reads
                // "New(Cmd+N)" while a named entry reads just "&New".
                if (!entry.NativeGesture.empty() && entry.Name.empty()) outline += "(" + entry.NativeGesture + ")";
        }
    }
    return outline;
}

}  // namespace

TEST(MainMenuTableTest, TheWindowsMenusCarryTheirAccessKeysAndTheRecentFiles) {
    EXPECT_EQ(Outline(InWindowMenuEntries()),
              "&File: &New &Open &Save S&ave As &Recent Files | E&xit\n"
              "&Ephemerides: &Geocentric Ephemeris &Topocentric Ephemeris &Heliocentric Ephemeris\n"
              "E&dit: &Copy Study &Delete Study | &Locations D&efault Settings\n"
              "&Study: &Run &Export Records &Unlock | Export with a Descriptive &Header Export with Semicolons and "
              "Decimal &Commas\n"
              "&View: &Toggle Theme\n"
              "&Help: &About Dialog &Documentation");
}

TEST(MainMenuTableTest, TheSystemMenuBarCopyIsPlainWithCommandGesturesAndNoRecentFiles) {
    EXPECT_EQ(Outline(NativeMenuEntries()),
              "File: New(Cmd+N) Open(Cmd+O) Save(Cmd+S) Save As | Exit\n"
              "Ephemerides: Geocentric Ephemeris Topocentric Ephemeris Heliocentric Ephemeris\n"
              "Edit: Copy Study Delete Study | Locations | Default Settings\n"
              "Study: Run Export Records Unlock | Export with a Descriptive Header Export with Semicolons and Decimal "
              "Commas\n"
              "View: Toggle Theme\n"
              "Help: About Documentation");
    for (const MenuEntry& entry : NativeMenuEntries()) EXPECT_TRUE(entry.IconKey.empty()) << entry.Header;
}

TEST(MainMenuTableTest, BothVariantsRunTheSameCommands) {
    const auto commandsOf = [](const std::vector<MenuEntry>& entries) {
        // The study type is compared by address, so both variants must point to the same catalogue
        // entry, not to equal copies.
        std::vector<std::pair<MenuCommand, const Ulzo::WorkspaceModels::StudyTypeDescriptor*>> commands;
        for (const MenuEntry& entry : entries)
            if (entry.Kind == MenuEntryKind::Command) commands.emplace_back(entry.Command, entry.StudyType);
        return commands;
    };
    EXPECT_EQ(commandsOf(InWindowMenuEntries()), commandsOf(NativeMenuEntries()));
    const auto& table = MainMenuTable();
    const auto helio = std::find_if(table.begin(), table.end(),
                                    [](const MenuEntry& e) { return e.Name == "NewHeliocentricEphemerisMenuItem"; });
    ASSERT_NE(helio, table.end());
    EXPECT_EQ(helio->StudyType, &Ulzo::WorkspaceModels::StudyTypeCatalog::HeliocentricEphemerides());
}

TEST(MainMenuTableTest, MenuTextsAreShownVerbatimAndHeadersLoseOnlyTheirMarkers) {
    // Underscores stay as they are and each "&" is doubled, so a text of two becomes four.
    const std::pair<std::string, std::string> escapes[] = {
        {"a_b&c.ulzo", "a_b&&c.ulzo"}, {"/tmp/R&D/x.ulzo", "/tmp/R&&D/x.ulzo"}, {"plain", "plain"}, {"&&", "&&&&"}};
    for (const auto& [text, escaped] : escapes) {
        EXPECT_EQ(EscapeMenuText(text), escaped);
        EXPECT_EQ(WithoutAccessKey(escaped), text);
    }
    // A single "&" is a marker and disappears, while a doubled one, as above, comes back as one.
    EXPECT_EQ(WithoutAccessKey("S&ave As"), "Save As");
}
