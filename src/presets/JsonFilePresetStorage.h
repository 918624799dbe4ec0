#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "core/Logging.h"
#include "presets/IPresetFileStorage.h"
#include "presets/IPresetStorage.h"
#include "presets/PresetContentText.h"
#include "services/AppDataService.h"
#include "services/FileSystem.h"
#include "services/JsonFileStore.h"

namespace Ulzo::Presets {

// The presets of one kind in one JSON file (an array of preset objects), in
// the shared data folder or the product folder. Reads are tolerant and
// writes atomic, with a ".bak" of a file found unusable (the JSON file store).
template <class T>
class JsonFilePresetStorage final : public Ulzo::Presets::IPresetStorage<T>, public Ulzo::Presets::IPresetFileStorage {
public:
    using Data = typename Ulzo::Presets::IPresetStorage<T>::Data;
    using DataList = typename Ulzo::Presets::IPresetStorage<T>::DataList;

    // fileName is the name without ".json". Asking for the folder creates it.
    JsonFilePresetStorage(const std::string& fileName, Ulzo::Services::IAppDataService& dataFolders,
                          Ulzo::Services::JsonTypeInfo<DataList> listTypeInfo, bool shared, Core::Logger logger = {})
        : typeInfo_(CheckedTypeInfo(std::move(listTypeInfo))),
          store_(FolderOf(dataFolders, shared) / CheckedFileName(fileName), typeInfo_, std::move(logger)) {}

    void Save(const DataList& presets) override { store_.Save(presets); }

    DataList Load() override { return store_.LoadRetrying().value_or(DataList{}); }

    std::optional<DataList> ReadCurrent() override { return store_.LoadRetrying(); }

    std::string ContentOf(const std::shared_ptr<Data>& preset) override {
        return PresetContentText::WithoutDefaultFlag(Ulzo::Services::SerializeWith(typeInfo_, DataList{preset}));
    }

    const std::filesystem::path& FilePath() const override { return store_.FilePath(); }

private:
    static std::filesystem::path FolderOf(Ulzo::Services::IAppDataService& dataFolders, bool shared) {
        return shared ? dataFolders.SharedFolder() : dataFolders.ProductFolder();
    }
    static std::string CheckedFileName(const std::string& fileName) {
        std::string name = fileName + ".json";
        if (!Ulzo::Services::PathSafety::IsPlainFileName(name))
            throw Core::ArgumentException("The preset file name '" + fileName + "' is not a plain file name.");
        return name;
    }
    static Ulzo::Services::JsonTypeInfo<DataList> CheckedTypeInfo(Ulzo::Services::JsonTypeInfo<DataList> typeInfo) {
        if (!typeInfo.Read || !(typeInfo.Write || typeInfo.WriteText))
            throw Core::ArgumentException("The serializer settings do not describe a list of these presets.");
        return typeInfo;
    }

    Ulzo::Services::JsonTypeInfo<DataList> typeInfo_;
    Ulzo::Services::JsonFileStore<DataList> store_;
};

}  // namespace Ulzo::Presets
