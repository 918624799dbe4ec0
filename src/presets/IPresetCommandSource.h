/*
 * Pairs a question with an action for each command, so that whoever offers a command can ask
 * whether it may run before running it. New and clear-default concern the owner as a whole; the
 * others take the preset they act on.
 */
#pragma once

#include <memory>

namespace Ulzo::Presets {

// What the seven preset commands do for one owner of presets.
template <class T>
class IPresetCommandSource {
public:
    using PresetPtr = std::shared_ptr<T>;

    virtual ~IPresetCommandSource() = default;
    virtual bool CanExecuteNewPresetCmd() = 0;
    virtual void ExecuteNewPresetCmd() = 0;
    virtual bool CanExecuteClearDefaultPresetCmd() = 0;
    virtual void ExecuteClearDefaultPresetCmd() = 0;
    // From here on the pointer can be null, which IPresetCommands uses for no preset, so an
    // implementation has to expect it.
    virtual bool CanExecuteApplyPresetCmd(const PresetPtr& preset) = 0;
    virtual void ExecuteApplyPresetCmd(const PresetPtr& preset) = 0;
    virtual bool CanExecuteSetDefaultPresetCmd(const PresetPtr& preset) = 0;
    virtual void ExecuteSetDefaultPresetCmd(const PresetPtr& preset) = 0;
    virtual bool CanExecuteRenamePresetCmd(const PresetPtr& preset) = 0;
    virtual void ExecuteRenamePresetCmd(const PresetPtr& preset) = 0;
    virtual bool CanExecuteReplacePresetCmd(const PresetPtr& preset) = 0;
    virtual void ExecuteReplacePresetCmd(const PresetPtr& preset) = 0;
    virtual bool CanExecuteDeletePresetCmd(const PresetPtr& preset) = 0;
    virtual void ExecuteDeletePresetCmd(const PresetPtr& preset) = 0;
};

}  // namespace Ulzo::Presets
