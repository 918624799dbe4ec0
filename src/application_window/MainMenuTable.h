#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Ulzo::WorkspaceModels {
class StudyTypeDescriptor;
}

namespace Ulzo::ApplicationWindow {

// The commands a menu entry can run, on the main view model or on its
// current workspace view model.
enum class MenuCommand {
    None,
    NewWorkspace,
    OpenWorkspace,
    SaveWorkspace,
    SaveWorkspaceAs,
    ExitApplication,
    NewStudy,
    CopyStudy,
    DeleteStudy,
    OpenLocationsEditor,
    OpenDefaultSettingsEditor,
    ToggleTheme,
    OpenAboutDialog,
    OpenDocumentation,
    // The shown study's own Run, Export and Unlock, which its buttons answer.
    RunStudy,
    ExportRecords,
    UnlockStudy,
};

// Whether the command belongs to the workspace, so its binding must follow a
// workspace that New or Open puts in place of the old one.
bool IsWorkspaceCommand(MenuCommand command);

// Whether the command is pressed on the shown study's view rather than run
// on a view model.
bool IsStudyViewCommand(MenuCommand command);

// A choice an Option entry shows as a check mark and keeps for later sessions.
enum class MenuOption { None, ExportHeader, ExportDecimalComma };

enum class MenuEntryKind { Menu, Command, Separator, RecentFiles, Option };

// Where an entry appears: the menu bar inside the window, the system menu bar
// of a platform that has one, or both.
enum class MenuPlacement { Both, InWindowOnly, NativeOnly };

// The space before and after a menu bar item's text, in pixels.
struct MenuPadding {
    int Before = 0;
    int After = 0;
};

// One row of the application's menus. A Menu row opens a top-level menu that
// holds the rows after it, up to the next Menu row.
struct MenuEntry {
    MenuEntryKind Kind = MenuEntryKind::Command;
    // Qt's "&" marks the access key.
    std::string Header;
    // The system menu bar's text where it is not simply Header without its
    // access-key marker.
    std::string NativeHeader;
    // Object name (and so automation id) of the in-window item.
    std::string Name;
    std::string IconKey;
    std::string GlyphColorKey;
    MenuCommand Command = MenuCommand::None;
    // The study kind a new-study entry passes; null for every other entry.
    const WorkspaceModels::StudyTypeDescriptor* StudyType = nullptr;
    MenuOption Option = MenuOption::None;
    // The system menu bar's shortcut, "Cmd+N"; empty for none.
    std::string NativeGesture;
    MenuPlacement Placement = MenuPlacement::Both;
    // A Menu row's own padding, where its class's does not fit.
    std::optional<MenuPadding> Padding;
};

// Every menu, item and separator of the main window, in order.
const std::vector<MenuEntry>& MainMenuTable();

// The table as one variant shows it: the entries of that placement, with the
// native variant's plain headers.
std::vector<MenuEntry> InWindowMenuEntries();
std::vector<MenuEntry> NativeMenuEntries();

// The header without Qt's access-key markers ("S&ave As" gives "Save As",
// "&&" gives "&").
std::string WithoutAccessKey(const std::string& header);

// A file path as a menu shows it verbatim: "&" doubled so Qt does not take it
// for an access-key marker.
std::string EscapeMenuText(const std::string& text);

}  // namespace Ulzo::ApplicationWindow
