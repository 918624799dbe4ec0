#pragma once

#include <memory>

#include "objectmodel/Command.h"
#include "presets/IPreset.h"

namespace Ulzo::Presets {

// The seven commands of a presets menu. The five that act on one preset take
// it as their parameter (null for no preset).
class IPresetCommands {
public:
    using PresetPtr = std::shared_ptr<IPreset>;
    using PresetCommand = ObjectModel::CommandOf<PresetPtr>;

    virtual ~IPresetCommands() = default;
    virtual ObjectModel::Command& NewCmd() = 0;
    virtual ObjectModel::Command& ClearDefaultCmd() = 0;
    virtual PresetCommand& ApplyCmd() = 0;
    virtual PresetCommand& SetDefaultCmd() = 0;
    virtual PresetCommand& RenameCmd() = 0;
    virtual PresetCommand& ReplaceCmd() = 0;
    virtual PresetCommand& DeleteCmd() = 0;
};

}  // namespace Ulzo::Presets
