#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "presets/IPresetFileStorage.h"
#include "presets/IPresetStorage.h"
#include "presets/PresetContentText.h"
#include "core/Exceptions.h"
#include "services/Infrastructure/AppDataService.h"
#include "services/Infrastructure/FileSystem.h"
#include "services/Infrastructure/JsonFileStore.h"
#include "core/Logging.h"

namespace Vantel::AppServices::Core {

// The presets of one kind in one JSON file (an array of preset objects), in
// the shared data folder or the product folder. Reads are tolerant and
// writes atomic, with a ".bak" of a file found unusable (the JSON file store).
template <class T>
class JsonFilePresetStorage final : public Interfaces::IPresetStorage<T>, public Interfaces::IPresetFileStorage {
public:
    using Data = typename Interfaces::IPresetStorage<T>::Data;
    using DataList = typename Interfaces::IPresetStorage<T>::DataList;

    // fileName is the name without ".json". Asking for the folder creates it.
    JsonFilePresetStorage(const std::string& fileName, Infrastructure::IAppDataService& dataFolders,
                          Infrastructure::JsonTypeInfo<DataList> listTypeInfo, bool shared, Logging::Logger logger = {})
        : typeInfo_(CheckedTypeInfo(std::move(listTypeInfo))),
          store_(FolderOf(dataFolders, shared) / CheckedFileName(fileName), typeInfo_, std::move(logger)) {}

    void SaveAsync(const DataList& presets) override { store_.SaveAsync(presets); }

    DataList LoadAsync() override { return store_.LoadAsync().value_or(DataList{}); }

    std::optional<DataList> ReadCurrentAsync() override { return store_.LoadAsync(); }

    std::string ContentOf(const std::shared_ptr<Data>& preset) override {
        return PresetContentText::WithoutDefaultFlag(Infrastructure::SerializeWith(typeInfo_, DataList{preset}));
    }

    const std::filesystem::path& FilePath() const override { return store_.FilePath(); }

private:
    static std::filesystem::path FolderOf(Infrastructure::IAppDataService& dataFolders, bool shared) {
        return shared ? dataFolders.SharedFolder() : dataFolders.ProductFolder();
    }
    static std::string CheckedFileName(const std::string& fileName) {
        std::string name = fileName + ".json";
        if (!Infrastructure::PathSafety::IsPlainFileName(name))
            throw ArgumentException("The preset file name '" + fileName + "' is not a plain file name.");
        return name;
    }
    static Infrastructure::JsonTypeInfo<DataList> CheckedTypeInfo(Infrastructure::JsonTypeInfo<DataList> typeInfo) {
        if (!typeInfo.Read || !(typeInfo.Write || typeInfo.WriteText))
            throw ArgumentException("The serializer settings do not describe a list of these presets.");
        return typeInfo;
    }

    Infrastructure::JsonTypeInfo<DataList> typeInfo_;
    Infrastructure::JsonFileStore<DataList> store_;
};

}  // namespace Vantel::AppServices::Core
