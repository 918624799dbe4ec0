#pragma once

#include <memory>
#include <string>

#include "presets/JsonFilePresetStorage.h"
#include "presets/PresetManager.h"

namespace Ulzo::Presets {

// Builds the storage and the manager of one preset kind, with loggers named
// "Vantel.AppServices.Core." + class name + "." + file name. The composition
// root keeps the manager as a singleton; the prompt and the notifier may be
// null (no questions; failures only logged), and the executor too (saves
// then run on the calling thread).
class PresetServiceCollectionExtensions {
public:
    template <class T>
    static std::shared_ptr<PresetManager<T>> AddPresetManager(
        Ulzo::Services::IAppDataService& dataFolders, const std::string& fileName,
        Ulzo::Services::JsonTypeInfo<std::vector<std::shared_ptr<typename T::Data>>> listTypeInfo, bool shared,
        std::shared_ptr<IConfirmationPrompt> confirmationPrompt,
        std::shared_ptr<IPresetSaveErrorNotifier> saveErrorNotifier,
        std::shared_ptr<Ulzo::Services::BackgroundExecutor> executor = nullptr) {
        return AddPresetManagerOverStorage<T>(
            CreateFileStorage<T>(dataFolders, fileName, std::move(listTypeInfo), shared), fileName,
            std::move(confirmationPrompt), std::move(saveErrorNotifier), std::move(executor));
    }

    template <class T>
    static std::shared_ptr<JsonFilePresetStorage<T>> CreateFileStorage(
        Ulzo::Services::IAppDataService& dataFolders, const std::string& fileName,
        Ulzo::Services::JsonTypeInfo<std::vector<std::shared_ptr<typename T::Data>>> listTypeInfo, bool shared) {
        return std::make_shared<JsonFilePresetStorage<T>>(fileName, dataFolders, std::move(listTypeInfo), shared,
                                                          CreateLogger("JsonFilePresetStorage", fileName));
    }

    template <class T>
    static std::shared_ptr<PresetManager<T>> AddPresetManagerOverStorage(
        std::shared_ptr<IPresetStorage<T>> storage, const std::string& fileName,
        std::shared_ptr<IConfirmationPrompt> confirmationPrompt,
        std::shared_ptr<IPresetSaveErrorNotifier> saveErrorNotifier,
        std::shared_ptr<Ulzo::Services::BackgroundExecutor> executor = nullptr) {
        return std::make_shared<PresetManager<T>>(std::move(storage), std::move(confirmationPrompt),
                                                  CreateLogger("PresetManager", fileName), std::move(saveErrorNotifier),
                                                  std::move(executor));
    }

    static Core::Logger CreateLogger(const std::string& className, const std::string& fileName) {
        return Core::GetLogger("Vantel.AppServices.Core." + className + "." + fileName);
    }
};

}  // namespace Ulzo::Presets
