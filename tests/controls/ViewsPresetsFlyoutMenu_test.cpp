/*
 * Tests a menu button whose flyout lists presets in a submenu, followed by entries for a new
 * preset and for clearing the default. The menu reads a preset list model and runs commands from a
 * separate interface, and both are handed to it as plain pointers that may be null. Here the
 * commands only record their name and preset, so triggering an action and reading the record shows
 * which command an entry is tied to. Changes to a preset's name or default flag are checked after
 * pending events have run.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "controls/PresetsFlyoutMenu.h"
#include "objectmodel/RelayCommand.h"
#include "presets/PresetBase.h"
#include "presets/PresetListModel.h"

namespace {

using Ulzo::Controls::PresetsFlyoutMenu;
using Ulzo::ObjectModel::Command;
using Ulzo::ObjectModel::RelayCommand;
using Ulzo::ObjectModel::RelayCommandOf;
using PresetPtr = PresetsFlyoutMenu::PresetPtr;

class TestPreset final : public Ulzo::Presets::PresetBase {
public:
    explicit TestPreset(std::string name, bool isDefault = false) : PresetBase(std::move(name)) { SetIsDefault(isDefault); }
};

// Records each command run with its preset, or null for none.
class RecordingCommands final : public Ulzo::Presets::IPresetCommands {
public:
    // HadParameter separates a command that takes no preset from one that was run with a null
    // preset; the pointer alone would look the same.
    struct Run {
        std::string Command;
        PresetPtr Preset;
        bool HadParameter;
    };

    Command& NewCmd() override { return new_; }
    Command& ClearDefaultCmd() override { return clearDefault_; }
    PresetCommand& ApplyCmd() override { return apply_; }
    PresetCommand& SetDefaultCmd() override { return setDefault_; }
    PresetCommand& RenameCmd() override { return rename_; }
    PresetCommand& ReplaceCmd() override { return replace_; }
    RelayCommandOf<PresetPtr>& DeleteCmd() override { return delete_; }

    // Declared before the commands, so the record and the flag below are initialised before a
    // command that uses them is built.
    std::vector<Run> Runs;
    bool DeleteAllowed = true;

private:
    // The name is copied into the command, which outlives this call. The captured this ties the
    // command to the object, so the object must stay where it is.
    RelayCommand Recording(std::string name) {
        return RelayCommand([this, name] { Runs.push_back({name, nullptr, false}); });
    }
    RelayCommandOf<PresetPtr> RecordingPreset(std::string name) {
        return RelayCommandOf<PresetPtr>([this, name](const PresetPtr& preset) {
            Runs.push_back({name, preset, true});
        });
    }

    RelayCommand new_ = Recording("New");
    RelayCommand clearDefault_ = Recording("ClearDefault");
    RelayCommandOf<PresetPtr> apply_ = RecordingPreset("Apply");
    RelayCommandOf<PresetPtr> setDefault_ = RecordingPreset("SetDefault");
    RelayCommandOf<PresetPtr> rename_ = RecordingPreset("Rename");
    RelayCommandOf<PresetPtr> replace_ = RecordingPreset("Replace");
    // The second function reads DeleteAllowed whenever it is asked, so a test can switch the
    // command off later, followed by a change notice.
    RelayCommandOf<PresetPtr> delete_{[this](const PresetPtr& preset) {
                                          Runs.push_back({"Delete", preset, true});
                                      },
                                      [this](const PresetPtr&) { return DeleteAllowed; }};
};

class PresetsFlyoutMenuTest : public testing::Test {
protected:
    void SetUp() override {
        presets.Add(std::make_shared<TestPreset>("Geo Tropical"));
        // The only default preset, at index 1; the next name contains an ampersand to test how
        // menu text is escaped.
        presets.Add(std::make_shared<TestPreset>("Helio", true));
        presets.Add(std::make_shared<TestPreset>("R&D"));
        menu.SetModel(&presets);
        menu.SetPresetCommands(&commands);
    }

    // Fetched anew on each call, so a check made after a change sees the current entries.
    QList<QAction*> PresetEntries() const { return menu.PresetsSubmenu().actions(); }
    // Looks the action up by object name and gives null when there is none.
    QAction* Entry(const QString& automationId) const { return menu.Flyout().findChild<QAction*>(automationId); }
    static QAction* ContextEntry(QMenu* contextMenu, const QString& automationId) {
        return contextMenu->findChild<QAction*>(automationId);
    }
    PresetPtr Preset(std::size_t index) const { return presets[index]; }

    Ulzo::Presets::PresetListModel<TestPreset> presets;
    RecordingCommands commands;
    // Declared last and so destroyed first, while the list and the commands it points to still
    // exist.
    PresetsFlyoutMenu menu;
};

TEST_F(PresetsFlyoutMenuTest, ListsThePresetsUnderPresetsThenNewAndClearDefault) {
    const auto entries = menu.Flyout().actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0]->text(), "Presets");
    EXPECT_EQ(entries[0]->menu(), &menu.PresetsSubmenu());
    EXPECT_EQ(entries[1]->text(), "New Preset");
    EXPECT_EQ(entries[1]->objectName(), "NewPresetMenuItem");
    EXPECT_EQ(entries[2]->text(), "Clear Default");
    EXPECT_EQ(entries[2]->objectName(), "ClearDefaultMenuItem");
    EXPECT_EQ(menu.Button().objectName(), "PresetsFlyoutButton");
    EXPECT_EQ(menu.Button().height(), 24);

    const auto presetEntries = PresetEntries();
    ASSERT_EQ(presetEntries.size(), 3);
    EXPECT_EQ(presetEntries[0]->text(), "Geo Tropical");
    EXPECT_EQ(presetEntries[2]->text(), "R&&D");  // an ampersand in a name is no access key
}

TEST_F(PresetsFlyoutMenuTest, AnEmptyListStillOffersTheMenu) {
    {
        // Lives only in this block, so it is destroyed while the menu still has it as its model.
        Ulzo::Presets::PresetListModel<TestPreset> none;
        menu.SetModel(&none);
        EXPECT_TRUE(PresetEntries().isEmpty());
        EXPECT_EQ(menu.Flyout().actions().size(), 3);
    }
    EXPECT_EQ(menu.Model(), nullptr) << "a list that goes is let go of";
    EXPECT_TRUE(PresetEntries().isEmpty());
    menu.SetModel(nullptr);
    EXPECT_EQ(menu.Flyout().actions().size(), 3);
}

TEST_F(PresetsFlyoutMenuTest, OnlyTheDefaultCarriesTheChevronAndTheMenuFollowsChanges) {
    // The chevron is detected as a non-null icon, giving one flag per entry in list order.
    auto icons = [this] {
        std::vector<bool> shown;
        for (QAction* entry : PresetEntries()) shown.push_back(!entry->icon().isNull());
        return shown;
    };
    EXPECT_EQ(icons(), (std::vector<bool>{false, true, false}));

    presets[1]->SetIsDefault(false);
    // The flag change is looked at only after events have run, which leaves the menu free to
    // update later than the setter returns.
    QApplication::processEvents();
    EXPECT_EQ(icons(), (std::vector<bool>{false, false, false}));

    presets[0]->SetName("Geo Sidereal");
    presets.Add(std::make_shared<TestPreset>("Topo"));
    QApplication::processEvents();
    ASSERT_EQ(PresetEntries().size(), 4);
    EXPECT_EQ(PresetEntries()[0]->text(), "Geo Sidereal");
    EXPECT_EQ(PresetEntries()[3]->text(), "Topo");

    // No events are processed before the next check, so a removal has to reach the submenu at
    // once: four entries become three.
    presets.RemoveAt(0);
    EXPECT_EQ(PresetEntries().size(), 3);
}

TEST_F(PresetsFlyoutMenuTest, EntriesRunTheirCommandsWithThePresetWhereOneIsNeeded) {
    PresetEntries()[1]->trigger();
    Entry("NewPresetMenuItem")->trigger();
    Entry("ClearDefaultMenuItem")->trigger();
    // Created without a parent, so the unique pointer is its sole owner.
    std::unique_ptr<QMenu> contextMenu(menu.CreatePresetContextMenu(Preset(2), nullptr));
    EXPECT_EQ(contextMenu->objectName(), "PresetContextMenu");
    for (const char* id : {"SetDefaultPresetMenuItem", "RenamePresetMenuItem", "ReplacePresetMenuItem", "DeletePresetMenuItem"}) {
        ASSERT_NE(ContextEntry(contextMenu.get(), id), nullptr) << id;
        ContextEntry(contextMenu.get(), id)->trigger();
    }

    // The order of the triggers above: index 0 comes from the submenu, 1 and 2 from the flyout,
    // and 3 to 6 from the context menu. The size check that follows keeps the loops from reading
    // past the recorded runs.
    const std::vector<std::string> expected{"Apply", "New", "ClearDefault", "SetDefault", "Rename", "Replace", "Delete"};
    ASSERT_EQ(commands.Runs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(commands.Runs[i].Command, expected[i]);
    EXPECT_EQ(commands.Runs[0].Preset, Preset(1));
    EXPECT_FALSE(commands.Runs[1].HadParameter);
    EXPECT_FALSE(commands.Runs[2].HadParameter);
    for (std::size_t i = 3; i < expected.size(); ++i) EXPECT_EQ(commands.Runs[i].Preset, Preset(2));
}

TEST_F(PresetsFlyoutMenuTest, ContextEntriesHaveAccessKeysAndFollowCanExecute) {
    std::unique_ptr<QMenu> contextMenu(menu.CreatePresetContextMenu(Preset(0), nullptr));
    const std::pair<const char*, QKeySequence> keys[] = {{"SetDefaultPresetMenuItem", QKeySequence(Qt::ALT | Qt::Key_S)},
                                                         {"RenamePresetMenuItem", QKeySequence(Qt::ALT | Qt::Key_R)},
                                                         {"ReplacePresetMenuItem", QKeySequence(Qt::ALT | Qt::Key_E)},
                                                         {"DeletePresetMenuItem", QKeySequence(Qt::ALT | Qt::Key_D)}};
    // The key is taken from the ampersand in the entry's text. Rename and Replace both begin with
    // R, so Replace uses E to keep the keys distinct.
    for (const auto& [id, key] : keys) EXPECT_EQ(QKeySequence::mnemonic(ContextEntry(contextMenu.get(), id)->text()), key) << id;

    QAction* deleteEntry = ContextEntry(contextMenu.get(), "DeletePresetMenuItem");
    EXPECT_TRUE(deleteEntry->isEnabled());
    commands.DeleteAllowed = false;
    // Setting the flag alone tells the action nothing; this notice makes it ask again and become
    // disabled.
    commands.DeleteCmd().NotifyCanExecuteChanged();
    EXPECT_FALSE(deleteEntry->isEnabled());
}

TEST_F(PresetsFlyoutMenuTest, ALockedMenuCannotBeOpened) {
    // The widget is shown first, so that a closed flyout after the click is due to the lock and
    // not to a hidden button.
    menu.show();
    menu.SetIsLocked(true);
    EXPECT_FALSE(menu.Button().isEnabled());
    QTest::mouseClick(&menu.Button(), Qt::LeftButton);
    EXPECT_FALSE(menu.Flyout().isVisible());
    menu.SetIsLocked(false);
    EXPECT_TRUE(menu.Button().isEnabled());
}

TEST_F(PresetsFlyoutMenuTest, WithoutCommandsTheEntriesDoNothing) {
    menu.SetPresetCommands(nullptr);
    PresetEntries()[0]->trigger();
    Entry("NewPresetMenuItem")->trigger();
    // The recording object still exists but is no longer attached, so an entry that kept its old
    // command would show up here.
    EXPECT_TRUE(commands.Runs.empty());
}

}  // namespace
