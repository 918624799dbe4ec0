#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Exceptions.h"
#include "core/Logging.h"
#include "presets/ContentCounts.h"
#include "presets/ICollectionDataService.h"
#include "services/AppDataService.h"
#include "services/FileSystem.h"
#include "services/JsonFileStore.h"

namespace Ulzo::Presets {

// A list of reference items in one JSON file of the shared data folder, which
// other instances and the maker's other programs may write too. A save never
// simply overwrites: it reads the file again and merges it with the list as
// this service last loaded or saved it, by content (the item's compact JSON),
// so changes made on disk meanwhile survive beside the caller's. An edit is
// the removal of the old content and the addition of the new one.
//
// Items are shared with the caller, not copied; UpgradeItem changes them in
// place. Saves run one at a time. Items changes on the calling thread of
// Save and PublishWritten, which in this application is the UI thread;
// Write may run on a worker. T needs CompareTo, its natural order.
template <class T>
class SharedCollectionDataService : public ICollectionDataService<T> {
public:
    using ItemList = typename ICollectionDataService<T>::ItemList;

    SharedCollectionDataService(Ulzo::Services::IAppDataService& appData, const std::string& fileName,
                                Ulzo::Services::JsonTypeInfo<ItemList> listMetadata, Core::Logger logger = {})
        : listMetadata_(std::move(listMetadata)),
          store_(appData.SharedFolder() / CheckedFileName(fileName), listMetadata_, std::move(logger)) {}

    ReferenceListModel<T>& Items() override { return items_; }

    // A failed load counts as a load: the list stays as far as it got.
    void Load() override { ReadForLoad()(); }

    std::function<void()> ReadForLoad() override {
        std::optional<ItemList> stored;
        {
            std::lock_guard lock(loadGate_);
            if (loaded_) return [] {};
        }
        try {
            stored = store_.LoadRetrying();
            if (stored) {
                std::erase(*stored, nullptr);
                for (const auto& item : *stored) UpgradeItem(*item);
            }
        } catch (...) {
            std::lock_guard lock(loadGate_);
            loaded_ = true;
            throw;
        }
        ContentCounts counts = stored ? CountByValue(*stored) : ContentCounts{};
        return [this, stored = std::move(stored), counts = std::move(counts)] {
            std::lock_guard lock(loadGate_);
            if (loaded_) return;
            loaded_ = true;
            if (!stored) return;
            Assign(*stored);
            baseCounts_ = counts;
        };
    }

    ItemList Save(const ItemList& items) override {
        ItemList written = Write(items);
        PublishWritten(written);
        return written;
    }

    ItemList Write(const ItemList& items) override {
        ItemList local;
        for (const auto& item : items)
            if (item) local.push_back(item);
        std::lock_guard gate(saveGate_);
        for (const auto& item : local) UpgradeItem(*item);
        const ContentCounts localCounts = CountByValue(local);
        const std::optional<ItemList> stored = store_.LoadRetrying();
        const ItemList result = stored ? Merge(local, localCounts, *stored) : local;
        store_.Save(result);
        baseCounts_ = result == local ? localCounts : CountByValue(result);
        return result;
    }

    void PublishWritten(const ItemList& written) override { Assign(written); }

protected:
    // Brings an item from the file or from a caller up to date, in place,
    // before its content is compared.
    virtual void UpgradeItem(T&) {}

private:
    static std::string CheckedFileName(const std::string& fileName) {
        if (!Ulzo::Services::PathSafety::IsPlainFileName(fileName))
            throw Core::ArgumentException("The file name '" + fileName + "' is not a plain file name.");
        return fileName;
    }

    std::string ValueOf(const std::shared_ptr<T>& item) const {
        return Ulzo::Services::SerializeWith(listMetadata_, ItemList{item});
    }

    ContentCounts CountByValue(const ItemList& items) const {
        ContentCounts counts;
        for (const auto& item : items) ++counts[ValueOf(item)];
        return counts;
    }

    ItemList Merge(const ItemList& local, const ContentCounts& localCounts, const ItemList& storedItems) {
        std::vector<std::pair<std::shared_ptr<T>, std::string>> stored;
        ContentCounts storedCounts;
        for (const auto& item : storedItems) {
            if (!item) continue;
            UpgradeItem(*item);
            std::string key = ValueOf(item);
            ++storedCounts[key];
            stored.emplace_back(item, std::move(key));
        }
        if (storedCounts == baseCounts_) return local;

        ContentCounts remaining;
        const auto countIn = [](const ContentCounts& counts, const std::string& key) {
            const auto found = counts.find(key);
            return found == counts.end() ? 0 : found->second;
        };
        for (const ContentCounts* counts : std::initializer_list<const ContentCounts*>{&localCounts, &storedCounts}) {
            for (const auto& [key, count] : *counts)
                remaining[key] = MergedCount(countIn(baseCounts_, key), countIn(localCounts, key), countIn(storedCounts, key));
        }
        ItemList result;
        for (const auto& item : local) {
            int& left = remaining[ValueOf(item)];
            if (left > 0) {
                --left;
                result.push_back(item);
            }
        }
        bool tookStored = false;
        for (const auto& [item, key] : stored) {
            int& left = remaining[key];
            if (left > 0) {
                --left;
                result.push_back(item);
                tookStored = true;
            }
        }
        if (tookStored) {
            std::stable_sort(result.begin(), result.end(),
                             [](const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) { return a->CompareTo(*b) < 0; });
        }
        return result;
    }

    void Assign(const ItemList& items) { items_.Assign(items); }

    Ulzo::Services::JsonTypeInfo<ItemList> listMetadata_;
    Ulzo::Services::JsonFileStore<ItemList> store_;
    ReferenceListModel<T> items_;
    std::mutex loadGate_;
    bool loaded_ = false;
    std::mutex saveGate_;
    ContentCounts baseCounts_;
};

}  // namespace Ulzo::Presets
