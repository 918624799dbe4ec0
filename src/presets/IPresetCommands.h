#pragma once

#include "library/ICommand.h"

namespace Vantel::Controls::Contracts::Interfaces {

// The seven commands of a presets menu. The five that act on one preset take
// it as their parameter (a std::shared_ptr to the preset, or empty).
class IPresetCommands {
public:
    virtual ~IPresetCommands() = default;
    virtual Library::Commands::ICommand& NewCmd() = 0;
    virtual Library::Commands::ICommand& ClearDefaultCmd() = 0;
    virtual Library::Commands::ICommand& ApplyCmd() = 0;
    virtual Library::Commands::ICommand& SetDefaultCmd() = 0;
    virtual Library::Commands::ICommand& RenameCmd() = 0;
    virtual Library::Commands::ICommand& ReplaceCmd() = 0;
    virtual Library::Commands::ICommand& DeleteCmd() = 0;
};

}  // namespace Vantel::Controls::Contracts::Interfaces
