#pragma once

#include <string>

namespace Ulzo::WorkspaceModels {

// The name a workspace carries; saving renames it after its file.
class Workspace {
public:
    explicit Workspace(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

}  // namespace Ulzo::WorkspaceModels
