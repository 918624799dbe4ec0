#pragma once

#include <future>
#include <memory>
#include <string>

#include "core/Logging.h"
#include "services/AppDataService.h"
#include "services/BackgroundExecutor.h"
#include "services/JsonFileStore.h"
#include "services/LatestValueWriter.h"

namespace Ulzo::Services {

struct ThemeNames {
    static constexpr const char* Light = "Light";
    static constexpr const char* Dark = "Dark";
};

// The JSON shape of "ThemeSettings.json": one compact JSON string.
struct ThemeSerializationContext {
    static JsonTypeInfo<std::string> String();
};

class IThemeSettingsService {
public:
    virtual ~IThemeSettingsService() = default;
    // "Light" or "Dark"; every file problem, and any other stored text, gives "Dark".
    virtual std::string LoadTheme() = 0;
    // Returns at once; the future is ready once the file holds this choice or
    // a later one. Never fails: a failed save is logged.
    virtual std::shared_future<void> SaveTheme(const std::string& theme) = 0;
};

// Quick successive changes of the theme switch are written one at a time by
// one task of the application's executor, and a choice that is already
// superseded is never written, so the last choice is the one on disk. Once
// the executor has shut down, a choice is written on the calling thread.
// (LatestValueWriter does all of that.)
class ThemeSettingsService final : public IThemeSettingsService {
public:
    // Asks for the file path, which creates the product folder; reads nothing.
    ThemeSettingsService(IAppDataService& dataService, std::shared_ptr<Ulzo::Services::BackgroundExecutor> executor,
                         Core::Logger logger = {});
    // Waits for the pending save (the writer goes first).
    ~ThemeSettingsService() override = default;
    ThemeSettingsService(const ThemeSettingsService&) = delete;
    ThemeSettingsService& operator=(const ThemeSettingsService&) = delete;

    std::string LoadTheme() override;
    std::shared_future<void> SaveTheme(const std::string& theme) override;

private:
    JsonFileStore<std::string> store_;
    LatestValueWriter<std::string> writer_;
};

}  // namespace Ulzo::Services
