/*
 * Describes the main menu as one flat list, from which the in-window and native menus are both
 * derived. Order carries the structure: a Menu entry opens a menu, and the entries after it belong
 * to it until the next Menu entry. The list is built once, on first use; each menu then gets its
 * own filtered copy, and the native copy is also stripped of what its menu bar cannot show.
 */
#include "application_window/MainMenuTable.h"

#include <algorithm>

#include "workspace_models/StudyTypeCatalog.h"

namespace Ulzo::ApplicationWindow {

namespace {

using WorkspaceModels::StudyTypeCatalog;

MenuEntry Menu(std::string header, std::string name) {
    MenuEntry entry;
    entry.Kind = MenuEntryKind::Menu;
    entry.Header = std::move(header);
    entry.Name = std::move(name);
    return entry;
}

// Leaves Kind and Placement at the defaults of MenuEntry. The gesture is stored for the native
// menu only and stays empty for a command without one, such as Save As.
MenuEntry Item(std::string header, std::string name, std::string icon, std::string glyph, MenuCommand command,
               std::string gesture = {}) {
    MenuEntry entry;
    entry.Header = std::move(header);
    entry.Name = std::move(name);
    entry.IconKey = std::move(icon);
    entry.GlyphColorKey = std::move(glyph);
    entry.Command = command;
    entry.NativeGesture = std::move(gesture);
    return entry;
}

// The entry keeps the address of the descriptor, so the descriptor must live as long as the table,
// which is static.
MenuEntry NewStudy(const WorkspaceModels::StudyTypeDescriptor& kind) {
    const auto& texts = kind.Texts();
    MenuEntry entry =
        Item(texts.MenuHeader, texts.MenuItemName, texts.IconKey, "GlyphType3Color", MenuCommand::NewStudy);
    entry.StudyType = &kind;
    return entry;
}

MenuEntry Option(std::string header, std::string name, MenuOption option) {
    MenuEntry entry;
    entry.Kind = MenuEntryKind::Option;
    entry.Header = std::move(header);
    entry.Name = std::move(name);
    entry.Option = option;
    return entry;
}

MenuEntry Separator(MenuPlacement placement = MenuPlacement::Both) {
    MenuEntry entry;
    entry.Kind = MenuEntryKind::Separator;
    entry.Placement = placement;
    return entry;
}

// A placeholder without a command. Its placement makes NativeMenuEntries leave it out.
MenuEntry RecentFiles() {
    MenuEntry entry;
    entry.Kind = MenuEntryKind::RecentFiles;
    entry.Header = "&Recent Files";
    entry.Name = "RecentFilesMenu";
    entry.Placement = MenuPlacement::InWindowOnly;
    return entry;
}

std::vector<MenuEntry> BuildTable() {
    constexpr const char* Grey = "GlyphType8Color";
    MenuEntry about = Item("&About Dialog", "OpenAboutDialogMenuItem", "InformationDialogGeometry", Grey,
                           MenuCommand::OpenAboutDialog);
    // Replaces the text the native menu would otherwise derive from the header, "About Dialog".
    about.NativeHeader = "About";
    MenuEntry file = Menu("&File", "MainWindowFileMenuItem");
    // File alone keeps 3 before its text and 12 after it; the others take their class's 10 on either side.
    file.Padding = MenuPadding{3, 12};
    std::vector<MenuEntry> table{
        file,
        Item("&New", "NewWorkspaceMenuItem", "NewItemGeometry", Grey, MenuCommand::NewWorkspace, "Cmd+N"),
        Item("&Open", "OpenWorkspaceMenuItem", "OpenFolderGeometry", Grey, MenuCommand::OpenWorkspace, "Cmd+O"),
        Item("&Save", "SaveWorkspaceMenuItem", "SaveGeometry", Grey, MenuCommand::SaveWorkspace, "Cmd+S"),
        Item("S&ave As", "SaveWorkspaceAsMenuItem", "SaveAsGeometry", Grey, MenuCommand::SaveWorkspaceAs),
        RecentFiles(),
        Separator(),
        Item("E&xit", "ExitApplicationMenuItem", "ExitApplicationGeometry", Grey, MenuCommand::ExitApplication),
        Menu("&Ephemerides", "EphemeridesMenuItem"),
        Menu("E&dit", "EditMenuItem"),
        Item("&Copy Study", "CopyStudyMenuItem", "CopyItemGeometry", Grey, MenuCommand::CopyStudy),
        Item("&Delete Study", "DeleteStudyMenuItem", "TrashGeometry", "GlyphType7Color", MenuCommand::DeleteStudy),
        Separator(),
        Item("&Locations", "OpenLocationsMenuItem", "LocationGeometry", "GlyphType2Color",
             MenuCommand::OpenLocationsEditor),
        Separator(MenuPlacement::NativeOnly),
        Item("D&efault Settings", "OpenDefaultSettingsMenuItem", "WrenchGeometry", Grey,
             MenuCommand::OpenDefaultSettingsEditor),
        Menu("&Study", "StudyMenuItem"),
        Item("&Run", "RunStudyMenuItem", "PlayRightGeometry", "GlyphType3Color", MenuCommand::RunStudy),
        Item("&Export Records", "ExportRecordsMenuItem", "ExportGeometry", Grey, MenuCommand::ExportRecords),
        Item("&Unlock", "UnlockStudyMenuItem", "WrenchGeometry", Grey, MenuCommand::UnlockStudy),
        Separator(),
        Option("Export with a Descriptive &Header", "ExportHeaderMenuItem", MenuOption::ExportHeader),
        Option("Export with Semicolons and Decimal &Commas", "ExportDecimalCommaMenuItem",
               MenuOption::ExportDecimalComma),
        Menu("&View", "ViewMenuItem"),
        Item("&Toggle Theme", "ToggleThemeMenuItem", "ToggleGeometry", Grey, MenuCommand::ToggleTheme),
        Menu("&Help", "HelpMenuItem"),
        about,
        Item("&Documentation", "OpenDocumentationMenuItem", "QuestionGeometry", Grey, MenuCommand::OpenDocumentation),
    };
    // The Ephemerides menu holds one new-study item per kind.
    auto at =
        std::find_if(table.begin(), table.end(), [](const MenuEntry& e) { return e.Name == "EphemeridesMenuItem"; });
    // An insertion can invalidate iterators, so each round continues from the one insert returns.
    // Going one past it keeps the catalog's order: kinds A and B end up as Ephemerides, A, B,
    // Edit. The menu entry searched for above must be in the table, because std::next needs an
    // element to step from.
    for (const auto* kind : StudyTypeCatalog::All()) at = table.insert(std::next(at), NewStudy(*kind));
    return table;
}

// Takes the placement to leave out, not the one wanted, so entries marked Both pass for either
// menu. Excluding NativeOnly, for example, drops the separator above Default Settings and keeps
// Recent Files.
std::vector<MenuEntry> EntriesFor(MenuPlacement excluded) {
    std::vector<MenuEntry> entries;
    for (const MenuEntry& entry : MainMenuTable())
        if (entry.Placement != excluded) entries.push_back(entry);
    return entries;
}

}  // namespace

// This set and the one in IsStudyViewCommand do not overlap. A command in neither, such as
// ToggleTheme, gets false from both.
bool IsWorkspaceCommand(MenuCommand command) {
    return command == MenuCommand::NewStudy || command == MenuCommand::CopyStudy || command == MenuCommand::DeleteStudy;
}

bool IsStudyViewCommand(MenuCommand command) {
    return command == MenuCommand::RunStudy || command == MenuCommand::ExportRecords ||
           command == MenuCommand::UnlockStudy;
}

// The local static is initialised on the first call, once even if threads race for it, and the
// returned reference stays valid until the program ends.
const std::vector<MenuEntry>& MainMenuTable() {
    static const std::vector<MenuEntry> table = BuildTable();
    return table;
}

std::vector<MenuEntry> InWindowMenuEntries() { return EntriesFor(MenuPlacement::NativeOnly); }

std::vector<MenuEntry> NativeMenuEntries() {
    // Works on copies, so the clearing below leaves the shared table intact for the in-window
    // menu. Command, option, study type and gesture are kept.
    std::vector<MenuEntry> entries = EntriesFor(MenuPlacement::InWindowOnly);
    for (MenuEntry& entry : entries) {
        entry.Header = entry.NativeHeader.empty() ? WithoutAccessKey(entry.Header) : entry.NativeHeader;
        // The system menu bar takes neither icons, names nor padding.
        entry.Name.clear();
        entry.IconKey.clear();
        entry.GlyphColorKey.clear();
        entry.Padding.reset();
    }
    return entries;
}

// Turns a header with access-key marks into plain text: "S&ave As" becomes "Save As", while a
// doubled mark stands for a literal one, so "A && B" becomes "A & B". A single mark at the very
// end is dropped.
std::string WithoutAccessKey(const std::string& header) {
    std::string plain;
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == '&') {
            if (i + 1 < header.size() && header[i + 1] == '&')
                plain += '&';
            else
                continue;
            // Steps over the second mark of a pair, which would otherwise be read as the start of
            // another: "&&&&" must give "&&", not "&&&".
            ++i;
            continue;
        }
        plain += header[i];
    }
    return plain;
}

// Doubles each ampersand so that a menu shows it instead of taking it as an access-key mark: "R&D"
// becomes "R&&D", which WithoutAccessKey turns back into "R&D". The reserved size is only a
// starting point, since each ampersand adds a character.
std::string EscapeMenuText(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '&') escaped += '&';
        escaped += c;
    }
    return escaped;
}

}  // namespace Ulzo::ApplicationWindow
