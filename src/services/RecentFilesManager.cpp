/*
 * Keeps a short list of paths in memory and mirrors it to a JSON file through background workers.
 * An add or remove first goes through Load, which calls back at once or after the read underway;
 * it then edits the model, and Save hands a numbered snapshot to a worker. The workers touch the
 * shared FileSide and not the manager, so the manager's own fields need no lock.
 */
#include "services/RecentFilesManager.h"

#include "core/Exceptions.h"
#include "services/FileSystem.h"
#include "services/IOException.h"

namespace Ulzo::Services {

using nlohmann::json;
using FilePathItemList = ApplicationServicesJsonSerializerContext::FilePathItemList;

JsonTypeInfo<FilePathItemList> ApplicationServicesJsonSerializerContext::ListFilePathItem() {
    const auto readItem = [](const json& element) -> std::optional<FilePathItem> {
        if (element.is_null()) return std::nullopt;
        if (!element.is_object()) throw JsonException("A recent file is not a JSON object.");
        const auto path = element.find("FilePath");
        if (path == element.end() || path->is_null()) return std::nullopt;
        // A missing or null path costs only its own entry, but a wrong type throws and so rejects
        // the whole document.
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
                    document.push_back(item ? json{{"FilePath", item->FilePath()}} : json(nullptr));
                }
                return document;
            },
            2};
}

// What the workers touch: the file and the order of its writes. Shared with
// them, so a write still running when the manager goes finds it alive.
struct RecentFilesManager::FileSide {
    FileSide(std::filesystem::path path, Core::Logger logger)
        : store(std::move(path), ApplicationServicesJsonSerializerContext::ListFilePathItem(), std::move(logger),
                MaxFileBytes) {}

    JsonFileStore<FilePathItemList> store;
    std::mutex writeGate;
    std::uint64_t written = 0;

    // The paths are opened later, so only whole absolute paths are kept.
    std::vector<FilePathItem> Read() {
        std::vector<FilePathItem> usable;
        const std::optional<FilePathItemList> items = store.LoadRetrying();
        // No value counts as an empty list, not as a failure, so the load still marks the list as
        // loaded.
        if (!items) return usable;
        for (const auto& item : *items)
            if (item && PathSafety::IsUsableAbsolutePath(item->FilePath())) usable.push_back(*item);
        return usable;
    }

    // Saves run side by side on workers; a snapshot older than one already
    // written is dropped, so the file ends with the newest list.
    void Write(const FilePathItemList& items, std::uint64_t sequence) {
        std::lock_guard lock(writeGate);
        // If snapshot 3 gets the lock before snapshot 2, `written` is 3 and snapshot 2 returns
        // here without touching the file.
        if (sequence < written) return;
        store.Save(items);
        // Set only after Save has returned: if it throws, an older snapshot still waiting for the
        // lock may yet be written.
        written = sequence;
    }
};

RecentFilesManager::RecentFilesManager(IAppDataService& dataService, std::shared_ptr<BackgroundExecutor> executor,
                                       Core::Logger logger)
    : file_(std::make_shared<FileSide>(dataService.ProductFolder() / "RecentFiles.json", std::move(logger))),
      executor_(std::move(executor)) {
    if (!executor_) throw Core::ArgumentException("executor");
}

void RecentFilesManager::Load(Completion then) {
    // Once loaded, `then` runs before Load returns, so an add or remove changes the list within
    // the caller's own call.
    if (loaded_) {
        if (then) then(nullptr);
        return;
    }
    // Queued before the test of loading_, so the caller that starts the read and those that join
    // it are all answered by FinishLoad.
    waitingForLoad_.push_back(std::move(then));
    if (loading_) return;
    loading_ = true;
    // The worker fills this vector and the continuation takes it over to the model; both hold it,
    // so it outlives whichever ends first.
    auto read = std::make_shared<std::vector<FilePathItem>>();
    try {
        executor_->Run([file = file_, read] { *read = file->Read(); }, &awaiting_,
                       [this, read](std::exception_ptr error) {
                           if (!error) Fill(*read);
                           FinishLoad(error);
                       });
    } catch (...) {
        // If Run itself throws, no continuation will come, so the waiting callers are answered
        // here and loading_ is cleared for the next try.
        FinishLoad(std::current_exception());
    }
}

void RecentFilesManager::Fill(const std::vector<FilePathItem>& items) {
    loaded_ = true;
    recentFilePaths_.Assign(items);
}

void RecentFilesManager::FinishLoad(std::exception_ptr error) {
    loading_ = false;
    std::vector<Completion> waiting;
    // Swapped out before the first callback runs: a callback may call Load again, and growing the
    // vector under the loop would invalidate its iterators.
    waiting.swap(waitingForLoad_);
    for (const Completion& then : waiting)
        if (then) then(error);
}

std::optional<std::size_t> RecentFilesManager::IndexOf(const std::string& filePath) const {
    for (std::size_t i = 0; i < recentFilePaths_.Count(); ++i) {
        // The text is compared exactly, so two spellings of one path are two entries.
        if (recentFilePaths_[i].FilePath() == filePath) return i;
    }
    return std::nullopt;
}

void RecentFilesManager::AddOrUpdate(const std::string& filePath, Completion then) {
    Load([this, filePath, then = std::move(then)](std::exception_ptr error) {
        if (error) {
            if (then) then(error);
            return;
        }
        // Taking out the old entry first moves a known path to the front without a duplicate: A,
        // B, C with C added becomes C, A, B. A new path on a full list makes 8 entries, and the
        // loop below drops the oldest.
        if (const auto index = IndexOf(filePath)) recentFilePaths_.RemoveAt(*index);
        recentFilePaths_.Insert(0, FilePathItem(filePath));
        while (recentFilePaths_.Count() > MaximumCount) recentFilePaths_.RemoveAt(recentFilePaths_.Count() - 1);
        Save(then);
    });
}

void RecentFilesManager::Remove(const std::string& filePath, Completion then) {
    Load([this, filePath, then = std::move(then)](std::exception_ptr error) {
        if (error) {
            if (then) then(error);
            return;
        }
        // An unknown path leaves the list alone, but the save still runs and `then` still gets its
        // outcome.
        if (const auto index = IndexOf(filePath)) recentFilePaths_.RemoveAt(*index);
        Save(then);
    });
}

void RecentFilesManager::Save(Completion then) {
    // The snapshot is copied before the worker starts, so later changes to the list cannot reach
    // what it is writing.
    FilePathItemList items;
    for (const FilePathItem& item : recentFilePaths_) items.emplace_back(item);
    try {
        // Numbers are given here in the order of the changes, not when a worker gets to run. The
        // first is 1, above the initial 0 of `written`.
        executor_->Run([file = file_, items = std::move(items), sequence = ++lastSave_] { file->Write(items, sequence); },
                       &awaiting_, [then](std::exception_ptr error) {
                           if (then) then(error);
                       });
    } catch (...) {
        if (then) then(std::current_exception());
    }
}

}  // namespace Ulzo::Services
