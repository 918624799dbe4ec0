#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Vantel/AppServices/Core/Models/FilePathItem.h"
#include "Vantel/Infrastructure/AppDataService.h"
#include "Vantel/Infrastructure/JsonFileStore.h"
#include "Vantel/Library/SharedLoad.h"
#include "Vantel/Library/Collections/ObservableCollection.h"
#include "Vantel/Logging.h"

namespace Vantel::AppServices::Core {

using RecentFilesCollection = Library::Collections::ObservableCollection<Models::FilePathItem>;

// "RecentFiles.json": an indented JSON array of {"FilePath": ...}, newest
// first. Null entries, and entries whose path is null, read as no value.
struct ApplicationServicesJsonSerializerContext {
    using FilePathItemList = std::vector<std::optional<Models::FilePathItem>>;
    static Infrastructure::JsonTypeInfo<FilePathItemList> ListFilePathItem();
};

class IRecentFilesManager {
public:
    virtual ~IRecentFilesManager() = default;
    // Newest first; the same collection for the manager's whole life.
    virtual RecentFilesCollection& RecentFilePaths() = 0;
    virtual void LoadAsync() = 0;
    virtual void AddOrUpdateAsync(const std::string& filePath) = 0;
    virtual void RemoveAsync(const std::string& filePath) = 0;
};

// The workspace files opened or saved last, at most 7. The file is read once:
// concurrent LoadAsync calls share one load, later ones return at once, and a
// load that failed is tried again by the next call. Adds and removes wait for
// the load first, so the file's older content never overwrites a change.
//
// The collection is bound to the UI: LoadAsync fills it on the thread that
// runs the load, and AddOrUpdateAsync and RemoveAsync change it, so they run
// on the UI thread (the file is small). Save errors go to the caller after
// the list has changed.
class RecentFilesManager final : public IRecentFilesManager {
public:
    static constexpr std::size_t MaximumCount = 7;
    static constexpr std::uintmax_t MaxFileBytes = 1024 * 1024;

    // Builds the path from the product folder (creating it); reads nothing.
    RecentFilesManager(Infrastructure::IAppDataService& dataService, Logging::Logger logger = {});

    RecentFilesCollection& RecentFilePaths() override { return recentFilePaths_; }
    void LoadAsync() override;
    void AddOrUpdateAsync(const std::string& filePath) override;
    void RemoveAsync(const std::string& filePath) override;

private:
    void RunLoad();
    void Save();
    std::optional<std::size_t> IndexOf(const std::string& filePath) const;

    RecentFilesCollection recentFilePaths_;
    Infrastructure::JsonFileStore<ApplicationServicesJsonSerializerContext::FilePathItemList> store_;
    Library::SharedLoad load_;
};

}  // namespace Vantel::AppServices::Core
