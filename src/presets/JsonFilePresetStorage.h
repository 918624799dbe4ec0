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
    using PresetList = typename Interfaces::IPresetStorage<T>::PresetList;

    // fileName is the name without ".json". Asking for the folder creates it.
    JsonFilePresetStorage(const std::string& fileName, Infrastructure::IAppDataService& dataFolders,
                          Infrastructure::JsonTypeInfo<PresetList> listTypeInfo, bool shared,
                          Logging::Logger logger = {})
        : typeInfo_(CheckedTypeInfo(std::move(listTypeInfo))),
          store_(FolderOf(dataFolders, shared) / CheckedFileName(fileName), typeInfo_, std::move(logger)) {}

    void SaveAsync(const PresetList& presets) override { store_.SaveAsync(presets); }

    PresetList LoadAsync() override { return store_.LoadAsync().value_or(PresetList{}); }

    std::optional<PresetList> ReadCurrentAsync() override { return store_.LoadAsync(); }

    std::string ContentOf(const std::shared_ptr<T>& preset) override {
        return PresetContentText::WithoutDefaultFlag(Infrastructure::SerializeWith(typeInfo_, PresetList{preset}));
    }

    std::shared_ptr<T> CopyOf(const std::shared_ptr<T>& preset) override {
        const std::optional<PresetList> copy =
            typeInfo_.Read(Infrastructure::JsonText::Parse(Infrastructure::SerializeWith(typeInfo_, PresetList{preset})));
        if (!copy || copy->size() != 1 || !copy->front())
            throw InvalidOperationException("The preset '" + preset->Name() + "' does not read back as it was written.");
        return copy->front();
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
    static Infrastructure::JsonTypeInfo<PresetList> CheckedTypeInfo(Infrastructure::JsonTypeInfo<PresetList> typeInfo) {
        if (!typeInfo.Read || !(typeInfo.Write || typeInfo.WriteText))
            throw ArgumentException("The serializer settings do not describe a list of these presets.");
        return typeInfo;
    }

    Infrastructure::JsonTypeInfo<PresetList> typeInfo_;
    Infrastructure::JsonFileStore<PresetList> store_;
};

}  // namespace Vantel::AppServices::Core
