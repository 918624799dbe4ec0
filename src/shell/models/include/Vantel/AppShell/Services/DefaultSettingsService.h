#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include "Vantel/AppShell/Models/DefaultSettingsModelBase.h"
#include "Vantel/AppShell/Services/IDefaultSettingsService.h"
#include "Vantel/Infrastructure/AppDataService.h"
#include "Vantel/Infrastructure/JsonFileStore.h"
#include "Vantel/Logging.h"

namespace Vantel::AppShell::Services {

// The application defaults, kept in "DefaultSettings.json" in the product
// folder. An unusable file never stops the application: the defaults take its
// place, and the store keeps a ".bak" copy of it before the next save.
template <class TSettings>
class DefaultSettingsService : public virtual Interfaces::IDefaultSettingsService<TSettings> {
    static_assert(std::is_base_of_v<Models::DefaultSettingsModelBase, TSettings>);

public:
    static constexpr const char* FileName = "DefaultSettings.json";

    DefaultSettingsService(Infrastructure::IAppDataService& appDataService,
                           Infrastructure::JsonTypeInfo<std::shared_ptr<TSettings>> typeInfo,
                           Logging::Logger logger = {})
        : logger_(std::move(logger)),
          store_(appDataService.ProductFolder() / FileName, std::move(typeInfo), logger_) {}

    std::shared_ptr<TSettings> GetSettings() override {
        std::lock_guard lock(gate_);
        if (settings_) return settings_;
        auto loaded = store_.Load();
        std::shared_ptr<TSettings> settings = loaded ? *loaded : nullptr;
        if (settings && !settings->Location) {
            logger_.LogWarning("{SettingsFile} holds no Location; using the default location in its place", FileName);
            settings->Location = TSettings().Location;
        }
        settings_ = settings ? std::move(settings) : std::make_shared<TSettings>();
        return settings_;
    }

    void SaveAsync() override {
        std::shared_ptr<TSettings> settings;
        {
            std::lock_guard lock(gate_);
            settings = settings_;
        }
        if (settings) store_.SaveAsync(settings);
    }

    const std::filesystem::path& FilePath() const { return store_.FilePath(); }

private:
    std::mutex gate_;
    Logging::Logger logger_;
    Infrastructure::JsonFileStore<std::shared_ptr<TSettings>> store_;
    std::shared_ptr<TSettings> settings_;
};

}  // namespace Vantel::AppShell::Services
