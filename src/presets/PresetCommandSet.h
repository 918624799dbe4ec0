#pragma once

#include <any>
#include <memory>

#include "presets/IPresetCommandSource.h"
#include "presets/IPreset.h"
#include "presets/IPresetCommands.h"
#include "core/Exceptions.h"
#include "library/AsyncRelayCommand.h"
#include "library/RelayCommand.h"

namespace Vantel::AppServices::Core {

// The seven command objects of a presets menu over one command source, which
// must outlive the set. Apply is immediate; the others cannot run twice at
// once. A preset parameter may be a std::shared_ptr to T or to IPreset; an
// empty parameter means no preset.
template <class T>
class PresetCommandSet final : public Controls::Contracts::Interfaces::IPresetCommands {
public:
    using PresetPtr = std::shared_ptr<T>;
    using Source = Interfaces::IPresetCommandSource<T>;

    explicit PresetCommandSet(Source& source)
        : newCmd_([&source](const std::any&) { source.ExecuteNewPresetCmd(); },
                  [&source](const std::any&) { return source.CanExecuteNewPresetCmd(); }),
          clearDefaultCmd_([&source](const std::any&) { source.ExecuteClearDefaultPresetCmd(); },
                           [&source](const std::any&) { return source.CanExecuteClearDefaultPresetCmd(); }),
          applyCmd_([&source](const std::any& p) { source.ExecuteApplyPresetCmd(PresetOf(p)); },
                    [&source](const std::any& p) { return source.CanExecuteApplyPresetCmd(PresetOf(p)); }),
          setDefaultCmd_([&source](const std::any& p) { source.ExecuteSetDefaultPresetCmd(PresetOf(p)); },
                         [&source](const std::any& p) { return source.CanExecuteSetDefaultPresetCmd(PresetOf(p)); }),
          renameCmd_([&source](const std::any& p) { source.ExecuteRenamePresetCmd(PresetOf(p)); },
                     [&source](const std::any& p) { return source.CanExecuteRenamePresetCmd(PresetOf(p)); }),
          replaceCmd_([&source](const std::any& p) { source.ExecuteReplacePresetCmd(PresetOf(p)); },
                      [&source](const std::any& p) { return source.CanExecuteReplacePresetCmd(PresetOf(p)); }),
          deleteCmd_([&source](const std::any& p) { source.ExecuteDeletePresetCmd(PresetOf(p)); },
                     [&source](const std::any& p) { return source.CanExecuteDeletePresetCmd(PresetOf(p)); }) {}

    Library::Commands::AsyncRelayCommand& NewCmd() override { return newCmd_; }
    Library::Commands::AsyncRelayCommand& ClearDefaultCmd() override { return clearDefaultCmd_; }
    Library::Commands::RelayCommand& ApplyCmd() override { return applyCmd_; }
    Library::Commands::AsyncRelayCommand& SetDefaultCmd() override { return setDefaultCmd_; }
    Library::Commands::AsyncRelayCommand& RenameCmd() override { return renameCmd_; }
    Library::Commands::AsyncRelayCommand& ReplaceCmd() override { return replaceCmd_; }
    Library::Commands::AsyncRelayCommand& DeleteCmd() override { return deleteCmd_; }

    // The preset a command parameter names; null for an empty parameter.
    // Anything else is a binding error.
    static PresetPtr PresetOf(const std::any& parameter) {
        using Controls::Contracts::Interfaces::IPreset;
        if (!parameter.has_value()) return nullptr;
        if (const auto* preset = std::any_cast<PresetPtr>(&parameter)) return *preset;
        if (const auto* preset = std::any_cast<std::shared_ptr<IPreset>>(&parameter)) {
            if (!*preset) return nullptr;
            if (auto typed = std::dynamic_pointer_cast<T>(*preset)) return typed;
        }
        throw ArgumentException("The command parameter is not a preset of this menu.");
    }

private:
    Library::Commands::AsyncRelayCommand newCmd_;
    Library::Commands::AsyncRelayCommand clearDefaultCmd_;
    Library::Commands::RelayCommand applyCmd_;
    Library::Commands::AsyncRelayCommand setDefaultCmd_;
    Library::Commands::AsyncRelayCommand renameCmd_;
    Library::Commands::AsyncRelayCommand replaceCmd_;
    Library::Commands::AsyncRelayCommand deleteCmd_;
};

}  // namespace Vantel::AppServices::Core
