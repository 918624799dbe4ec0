#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Ulzo::AppViewModels {

// The product's name and its workspace file type, from which the file
// pickers' filter and the command-line check are derived.
class ProductIdentity final {
public:
    ProductIdentity(std::string name, std::string workspaceFileExtension)
        : name_(std::move(name)), workspaceFileExtension_(std::move(workspaceFileExtension)) {}

    const std::string& Name() const { return name_; }
    // With its leading dot.
    const std::string& WorkspaceFileExtension() const { return workspaceFileExtension_; }
    std::string WorkspaceFileTypeName() const { return name_ + " Workspace Files"; }
    std::string WorkspaceFilePattern() const { return "*" + workspaceFileExtension_; }

    friend bool operator==(const ProductIdentity&, const ProductIdentity&) = default;

private:
    std::string name_;
    std::string workspaceFileExtension_;
};

}  // namespace Ulzo::AppViewModels

template <>
struct std::hash<Ulzo::AppViewModels::ProductIdentity> {
    std::size_t operator()(const Ulzo::AppViewModels::ProductIdentity& value) const noexcept {
        const std::size_t first = std::hash<std::string>{}(value.Name());
        return first ^ (std::hash<std::string>{}(value.WorkspaceFileExtension()) + 0x9e3779b9 + (first << 6) + (first >> 2));
    }
};
