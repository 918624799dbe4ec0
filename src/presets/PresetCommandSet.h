/*
 * Binds the commands of a presets menu to a typed command source. The menu deals in untyped
 * presets, so each command with a parameter first converts it through PresetOf and then calls the
 * source, both to run and to ask whether it may run. The set keeps no state beyond the command
 * objects; what is allowed is asked of the source at each call.
 */
#pragma once

#include <memory>

#include "presets/IPresetCommandSource.h"
#include "presets/IPreset.h"
#include "presets/IPresetCommands.h"
#include "core/Exceptions.h"
#include "objectmodel/AsyncRelayCommand.h"
#include "objectmodel/RelayCommand.h"

namespace Ulzo::Presets {

// The seven command objects of a presets menu over one command source, which
// must outlive the set. Apply is immediate; the others cannot run twice at
// once.
template <class T>
class PresetCommandSet final : public Ulzo::Presets::IPresetCommands {
public:
    using PresetPtr = std::shared_ptr<T>;
    using Source = Ulzo::Presets::IPresetCommandSource<T>;
    using MenuPreset = Ulzo::Presets::IPresetCommands::PresetPtr;

    // The lambdas capture the source itself and not this set, so they hold a reference that
    // dangles once the source is gone. Each command pairs an execute with its own can-execute; a
    // new command needs both, and the same conversion in each.
    explicit PresetCommandSet(Source& source)
        : newCmd_([&source] { source.ExecuteNewPresetCmd(); }, [&source] { return source.CanExecuteNewPresetCmd(); }),
          clearDefaultCmd_([&source] { source.ExecuteClearDefaultPresetCmd(); },
                           [&source] { return source.CanExecuteClearDefaultPresetCmd(); }),
          applyCmd_([&source](const MenuPreset& p) { source.ExecuteApplyPresetCmd(PresetOf(p)); },
                    [&source](const MenuPreset& p) { return source.CanExecuteApplyPresetCmd(PresetOf(p)); }),
          setDefaultCmd_([&source](const MenuPreset& p) { source.ExecuteSetDefaultPresetCmd(PresetOf(p)); },
                         [&source](const MenuPreset& p) { return source.CanExecuteSetDefaultPresetCmd(PresetOf(p)); }),
          renameCmd_([&source](const MenuPreset& p) { source.ExecuteRenamePresetCmd(PresetOf(p)); },
                     [&source](const MenuPreset& p) { return source.CanExecuteRenamePresetCmd(PresetOf(p)); }),
          replaceCmd_([&source](const MenuPreset& p) { source.ExecuteReplacePresetCmd(PresetOf(p)); },
                      [&source](const MenuPreset& p) { return source.CanExecuteReplacePresetCmd(PresetOf(p)); }),
          deleteCmd_([&source](const MenuPreset& p) { source.ExecuteDeletePresetCmd(PresetOf(p)); },
                     [&source](const MenuPreset& p) { return source.CanExecuteDeletePresetCmd(PresetOf(p)); }) {}

    // The accessors hand out references to members, so a menu may use them only while this set
    // lives.
    ObjectModel::AsyncRelayCommand& NewCmd() override { return newCmd_; }
    ObjectModel::AsyncRelayCommand& ClearDefaultCmd() override { return clearDefaultCmd_; }
    // Apply alone has the plain relay type; a caller sees the difference in the return type.
    ObjectModel::RelayCommandOf<MenuPreset>& ApplyCmd() override { return applyCmd_; }
    ObjectModel::AsyncRelayCommandOf<MenuPreset>& SetDefaultCmd() override { return setDefaultCmd_; }
    ObjectModel::AsyncRelayCommandOf<MenuPreset>& RenameCmd() override { return renameCmd_; }
    ObjectModel::AsyncRelayCommandOf<MenuPreset>& ReplaceCmd() override { return replaceCmd_; }
    ObjectModel::AsyncRelayCommandOf<MenuPreset>& DeleteCmd() override { return deleteCmd_; }

    // The preset of this set's kind a menu's preset is; null for no preset.
    // A preset of another kind is a binding error.
    static PresetPtr PresetOf(const MenuPreset& preset) {
        // Null is passed on rather than refused, so the source has to cope with it;
        // PresetCommandManagerBase does nothing when told to run with a null preset.
        if (!preset) return nullptr;
        // The typed pointer shares ownership with the menu's, so a command that keeps it for
        // later, as renaming does while its dialog is open, keeps the preset alive.
        if (auto typed = std::dynamic_pointer_cast<T>(preset)) return typed;
        // Can-execute queries convert too, so a preset of the wrong kind throws as soon as a
        // command is asked whether it may run.
        throw Core::ArgumentException("The command parameter is not a preset of this menu.");
    }

private:
    ObjectModel::AsyncRelayCommand newCmd_;
    ObjectModel::AsyncRelayCommand clearDefaultCmd_;
    ObjectModel::RelayCommandOf<MenuPreset> applyCmd_;
    ObjectModel::AsyncRelayCommandOf<MenuPreset> setDefaultCmd_;
    ObjectModel::AsyncRelayCommandOf<MenuPreset> renameCmd_;
    ObjectModel::AsyncRelayCommandOf<MenuPreset> replaceCmd_;
    ObjectModel::AsyncRelayCommandOf<MenuPreset> deleteCmd_;
};

}  // namespace Ulzo::Presets
