#pragma once

#include <memory>
#include <string>

namespace Vantel::AppShell::Services::Interfaces {

// Opens and saves workspace files and remembers the file of the current
// workspace. The ...Async operations complete before they return; callers on
// the UI thread run them on a worker.
template <class TWorkspace>
class IWorkspaceRepository {
public:
    virtual ~IWorkspaceRepository() = default;
    // The file the current workspace was opened from or last saved to, as
    // the caller gave it; empty for a new workspace.
    virtual const std::string& ActiveFilePath() const = 0;
    virtual std::shared_ptr<TWorkspace> NewWorkspace() = 0;
    virtual std::shared_ptr<TWorkspace> OpenWorkspace(const std::string& filePath) = 0;
    virtual void SaveWorkspaceAs(const std::string& filePath, TWorkspace& workspace) = 0;
    virtual void SaveWorkspace(const std::string& filePath, TWorkspace& workspace) = 0;
};

}  // namespace Vantel::AppShell::Services::Interfaces
