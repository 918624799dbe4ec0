#pragma once

#include <QObject>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/Logging.h"
#include "services/AppDataService.h"
#include "services/BackgroundExecutor.h"
#include "services/FilePathItem.h"
#include "services/IUiDispatcher.h"
#include "services/JsonFileStore.h"
#include "services/RecentFilesModel.h"

namespace Ulzo::Services {

// "RecentFiles.json": an indented JSON array of {"FilePath": ...}, newest
// first. Null entries, and entries whose path is null, read as no value.
struct ApplicationServicesJsonSerializerContext {
    using FilePathItemList = std::vector<std::optional<FilePathItem>>;
    static JsonTypeInfo<FilePathItemList> ListFilePathItem();
};

// The calls are made on the UI thread, which owns the list; each one's
// outcome comes back there, through `then`, with the error or null.
class IRecentFilesManager {
public:
    using Completion = std::function<void(std::exception_ptr)>;

    virtual ~IRecentFilesManager() = default;
    // Newest first; the same model for the manager's whole life.
    virtual RecentFilesModel& RecentFilePaths() = 0;
    virtual void Load(Completion then) = 0;
    virtual void AddOrUpdate(const std::string& filePath, Completion then) = 0;
    virtual void Remove(const std::string& filePath, Completion then) = 0;
};

// The workspace files opened or saved last, at most 7. The file is read and
// written on workers of the background executor; the list, which the File
// menu shows, changes only on the UI thread, in the dispatcher's
// continuations. The file is read once: loads asked for while one runs wait
// for it, later ones complete at once, and a load that failed is tried again
// by the next call. Adds and removes wait for the load first, so the file's
// older content never overwrites a change. Writes land in the order the
// changes were made. A save error goes to `then` after the list has changed.
class RecentFilesManager final : public IRecentFilesManager {
public:
    static constexpr std::size_t MaximumCount = 7;
    static constexpr std::uintmax_t MaxFileBytes = 1024 * 1024;

    // Builds the path from the product folder (creating it); reads nothing.
    RecentFilesManager(Ulzo::Services::IAppDataService& dataService, std::shared_ptr<BackgroundExecutor> executor,
                       Core::Logger logger = {});

    RecentFilesModel& RecentFilePaths() override { return recentFilePaths_; }
    void Load(Completion then) override;
    void AddOrUpdate(const std::string& filePath, Completion then) override;
    void Remove(const std::string& filePath, Completion then) override;

private:
    struct FileSide;

    void Fill(const std::vector<FilePathItem>& items);
    void FinishLoad(std::exception_ptr error);
    void Save(Completion then);
    std::optional<std::size_t> IndexOf(const std::string& filePath) const;

    RecentFilesModel recentFilePaths_;
    std::shared_ptr<FileSide> file_;
    std::shared_ptr<BackgroundExecutor> executor_;
    // UI thread only, as the list.
    bool loaded_ = false;
    bool loading_ = false;
    std::vector<Completion> waitingForLoad_;
    std::uint64_t lastSave_ = 0;
    // Awaits the reads and writes: what ends after the manager is gone is dropped.
    QObject awaiting_;
};

}  // namespace Ulzo::Services
