#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Ulzo::WorkspaceModels {

// A workspace read from its file but not yet the current one.
template <class TWorkspace>
struct OpenedWorkspace {
    // None until Build has made it, unless the reader made it at once.
    std::shared_ptr<TWorkspace> Workspace;
    std::string FilePath;
    // A file without "SchemaVersion"; saving over it keeps it as ".bak".
    bool ReadInLegacyLayout = false;
    // Makes the workspace and its study view models from what was read, on
    // the thread that owns view models (the UI thread). Throws, naming the
    // file, for what only the view models refuse.
    std::function<std::shared_ptr<TWorkspace>()> Build;
};

// A save split by thread. Write puts the file in place and may run on a
// worker; it reads the workspace's studies, which must not change meanwhile.
// Commit, on the thread that prepared the save and only after Write
// succeeded, names the workspace after the file and remembers the file.
struct PreparedWorkspaceSave {
    std::function<void()> Write;
    std::function<void()> Commit;
};

// Opens and saves workspace files and remembers the file of the current
// workspace. Errors name the file and say in plain words what is wrong.
template <class TWorkspace>
class IWorkspaceRepository {
public:
    virtual ~IWorkspaceRepository() = default;
    // The file the current workspace was opened from or last saved to, as
    // the caller gave it; empty for a new workspace.
    virtual const std::string& ActiveFilePath() const = 0;
    virtual std::shared_ptr<TWorkspace> NewWorkspace() = 0;
    // ReadWorkspace then AdoptWorkspace.
    virtual std::shared_ptr<TWorkspace> OpenWorkspace(const std::string& filePath) = 0;
    // PrepareSave, Write and Commit. A failed save changes neither the
    // workspace's name nor ActiveFilePath.
    virtual void SaveWorkspaceAs(const std::string& filePath, TWorkspace& workspace) = 0;
    virtual void SaveWorkspace(const std::string& filePath, TWorkspace& workspace) = 0;

    // The steps of the calls above for a caller that keeps its own thread
    // free. Reading changes nothing and may run on a worker: it gives plain
    // data and the Build step, which runs on the UI thread; adopting makes
    // the file the active one.
    virtual OpenedWorkspace<TWorkspace> ReadWorkspace(const std::string& filePath) = 0;
    virtual void AdoptWorkspace(const OpenedWorkspace<TWorkspace>& opened) = 0;
    virtual PreparedWorkspaceSave PrepareSave(const std::string& filePath, TWorkspace& workspace) = 0;
};

}  // namespace Ulzo::WorkspaceModels
