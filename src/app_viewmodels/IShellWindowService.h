#pragma once

#include <QFuture>
#include <optional>
#include <string>
#include <vector>

namespace Ulzo::AppViewModels {

// The workspace file pickers; a cancelled picker answers none.
class IWorkspaceFilePickers {
public:
    virtual ~IWorkspaceFilePickers() = default;
    virtual QFuture<std::optional<std::string>> ShowOpenFileDialogAsync(
        const std::string& title, const std::string& fileTypeName, const std::vector<std::string>& patterns,
        const std::vector<std::string>& appleUniformTypeIdentifiers, const std::vector<std::string>& mimeTypes) = 0;
    virtual QFuture<std::optional<std::string>> ShowSaveFileDialogAsync(
        const std::string& title, const std::string& suggestedFileName, const std::string& defaultExtension,
        const std::string& fileTypeName, const std::vector<std::string>& patterns,
        const std::vector<std::string>& appleUniformTypeIdentifiers, const std::vector<std::string>& mimeTypes) = 0;
};

// The shell's secondary windows. Each call starts its window, modal over the
// main window, and returns at once.
class IShellWindowService : public virtual IWorkspaceFilePickers {
public:
    virtual void ShowLocationsEditor() = 0;
    virtual void ShowDefaultSettingsEditor() = 0;
    virtual void ShowAboutDialog() = 0;
};

}  // namespace Ulzo::AppViewModels
