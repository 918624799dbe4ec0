/*
 * Keeps a list of recently used file paths, newest first, and stores it as JSON in the product
 * folder. Adding and removing first call LoadAsync, then change the list in memory and hand a full
 * copy to the store. Loading keeps only entries that pass the path check, so a later save writes
 * the list without the rejected ones.
 */
#include "Vantel/AppServices/Core/RecentFilesManager.h"

#include "Vantel/Infrastructure/FileSystem.h"
#include "Vantel/Infrastructure/IOException.h"

namespace Vantel::AppServices::Core {

using Infrastructure::JsonException;
using Infrastructure::JsonTypeInfo;
using Models::FilePathItem;
using nlohmann::json;
using FilePathItemList = ApplicationServicesJsonSerializerContext::FilePathItemList;

// A missing or null path gives an empty item, while a wrong type throws and so fails the whole
// document: [{"FilePath":"/a"}, null, {}] becomes three items, the last two empty.
JsonTypeInfo<FilePathItemList> ApplicationServicesJsonSerializerContext::ListFilePathItem() {
    const auto readItem = [](const json& element) -> std::optional<FilePathItem> {
        if (element.is_null()) return std::nullopt;
        if (!element.is_object()) throw JsonException("A recent file is not a JSON object.");
        const auto path = element.find("FilePath");
        if (path == element.end() || path->is_null()) return std::nullopt;
        if (!path->is_string()) throw JsonException("\"FilePath\" is not a JSON string.");
        return FilePathItem(path->get<std::string>());
    };
    return {[readItem](const json& document) -> std::optional<FilePathItemList> {
                if (document.is_null()) return std::nullopt;
                if (!document.is_array()) throw JsonException("The recent files are not a JSON array.");
                FilePathItemList items;
                for (const json& element : document) items.push_back(readItem(element));
                return items;
            },
            [](const FilePathItemList& items) {
                json document = json::array();
                for (const auto& item : items) {
                    // Empty items are written as null, which keeps the positions of the others in
                    // the array.
                    document.push_back(item ? json{{"FilePath", item->FilePath()}} : json(nullptr));
                }
                return document;
            },
            2};
}

RecentFilesManager::RecentFilesManager(Infrastructure::IAppDataService& dataService, Logging::Logger logger)
    : store_(dataService.ProductFolder() / "RecentFiles.json", ApplicationServicesJsonSerializerContext::ListFilePathItem(),
             std::move(logger), MaxFileBytes) {}

void RecentFilesManager::LoadAsync() {
    load_.Run([this] { RunLoad(); });
}

void RecentFilesManager::RunLoad() {
    const std::optional<FilePathItemList> items = store_.LoadAsync();
    recentFilePaths_.Clear();
    // The list has been cleared by now, so a load that yields nothing leaves it empty.
    if (!items) return;
    for (const auto& item : *items) {
        // The paths are opened later, so only whole absolute paths are kept.
        if (item && Infrastructure::PathSafety::IsUsableAbsolutePath(item->FilePath())) recentFilePaths_.Add(*item);
    }
}

// No path is normalized here, so two spellings of one file, such as /a/b and /a/./b, count as two
// entries.
std::optional<std::size_t> RecentFilesManager::IndexOf(const std::string& filePath) const {
    for (std::size_t i = 0; i < recentFilePaths_.Count(); ++i) {
        if (recentFilePaths_[i].FilePath() == filePath) return i;
    }
    return std::nullopt;
}

void RecentFilesManager::AddOrUpdateAsync(const std::string& filePath) {
    LoadAsync();
    // Removing the old entry first keeps a path from appearing twice: with A, B, C in the list,
    // adding C gives C, A, B. The loop below then drops the oldest entries beyond MaximumCount.
    if (const auto index = IndexOf(filePath)) recentFilePaths_.RemoveAt(*index);
    recentFilePaths_.Insert(0, FilePathItem(filePath));
    while (recentFilePaths_.Count() > MaximumCount) recentFilePaths_.RemoveAt(recentFilePaths_.Count() - 1);
    Save();
}

// A path that is not in the list removes nothing, yet the list is still saved.
void RecentFilesManager::RemoveAsync(const std::string& filePath) {
    LoadAsync();
    if (const auto index = IndexOf(filePath)) recentFilePaths_.RemoveAt(*index);
    Save();
}

void RecentFilesManager::Save() {
    FilePathItemList items;
    for (const FilePathItem& item : recentFilePaths_) items.emplace_back(item);
    store_.SaveAsync(items);
}

}  // namespace Vantel::AppServices::Core
