#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include "core/Logging.h"
#include "services/AppDataService.h"
#include "services/JsonFileStore.h"
#include "workspace_models/DefaultSettingsModelBase.h"
#include "workspace_models/IDefaultSettingsService.h"

namespace Ulzo::WorkspaceModels {

// The application defaults, kept in "DefaultSettings.json" in the product
// folder. An unusable file never stops the application: the defaults take its
// place, and the store keeps a ".bak" copy of it before the next save.
template <class TSettings>
class DefaultSettingsServiceOf : public virtual WorkspaceModels::IDefaultSettingsServiceOf<TSettings> {
    static_assert(std::is_base_of_v<WorkspaceModels::DefaultSettingsModelBase, TSettings>);
    using Base = WorkspaceModels::IDefaultSettingsServiceOf<TSettings>;

public:
    static constexpr const char* FileName = "DefaultSettings.json";

    DefaultSettingsServiceOf(Ulzo::Services::IAppDataService& appDataService,
                             Ulzo::Services::JsonTypeInfo<std::shared_ptr<TSettings>> typeInfo,
                             Core::Logger logger = {})
        : logger_(std::move(logger)), store_(appDataService.ProductFolder() / FileName, std::move(typeInfo), logger_) {}

    // While the start-up read is under way every call returns the same
    // built-in defaults; afterwards every call returns the held defaults.
    std::shared_ptr<TSettings> GetSettings() override {
        std::lock_guard lock(gate_);
        if (settings_) return settings_;
        if (loading_) {
            if (!interim_) interim_ = std::make_shared<TSettings>();
            return interim_;
        }
        settings_ = Read();
        return settings_;
    }

    // The service must outlive the read and its step; the application joins
    // its workers before the services go.
    std::function<typename Base::LoadStep()> BeginLoad() override {
        {
            std::lock_guard lock(gate_);
            if (settings_) return Base::BeginLoad();
            loading_ = true;
        }
        return [this] {
            return typename Base::LoadStep([this, read = Read()] {
                std::lock_guard lock(gate_);
                loading_ = false;
                interim_.reset();
                if (!settings_) settings_ = read;
            });
        };
    }

    void Save() override {
        std::shared_ptr<TSettings> settings;
        {
            std::lock_guard lock(gate_);
            settings = settings_;
        }
        if (settings) store_.Save(settings);
    }

    const std::filesystem::path& FilePath() const { return store_.FilePath(); }

private:
    // The file's defaults, or the built-in ones when it is missing or unusable.
    std::shared_ptr<TSettings> Read() {
        auto loaded = store_.Load();
        std::shared_ptr<TSettings> settings = loaded ? *loaded : nullptr;
        if (settings && !settings->Location) {
            logger_.LogWarning("{SettingsFile} holds no Location; using the default location in its place", FileName);
            settings->Location = TSettings().Location;
        }
        return settings ? std::move(settings) : std::make_shared<TSettings>();
    }

    std::mutex gate_;
    Core::Logger logger_;
    Ulzo::Services::JsonFileStore<std::shared_ptr<TSettings>> store_;
    std::shared_ptr<TSettings> settings_;
    std::shared_ptr<TSettings> interim_;
    bool loading_ = false;
};

}  // namespace Ulzo::WorkspaceModels
