/*
 * Stores the theme name as a single JSON string. LoadTheme reads the store directly on the calling
 * thread, while SaveTheme hands the name to a writer built on that same store.
 */
#include "services/ThemeSettingsService.h"

namespace Ulzo::Services {

namespace {
// "Dark" is six bytes; a larger file is not a theme setting.
constexpr std::uintmax_t MaxThemeFileBytes = 64 * 1024;
}  // namespace

JsonTypeInfo<std::string> ThemeSerializationContext::String() { return DefaultJsonTypeInfo<std::string>(); }

// writer_ is built from store_, so store_ must stay declared before it.
ThemeSettingsService::ThemeSettingsService(IAppDataService& dataService, std::shared_ptr<BackgroundExecutor> executor,
                                           Core::Logger logger)
    : store_(dataService.GetThemeSettingsFilePath(), ThemeSerializationContext::String(), logger, MaxThemeFileBytes),
      writer_(store_, std::move(executor), logger, "Theme setting could not be saved") {}

std::string ThemeSettingsService::LoadTheme() {
    const std::optional<std::string> theme = store_.Load();
    // The match is exact: a stored "light" in lower case is not accepted and gives "Dark".
    if (theme && (*theme == ThemeNames::Light || *theme == ThemeNames::Dark)) return *theme;
    return ThemeNames::Dark;
}

std::shared_future<void> ThemeSettingsService::SaveTheme(const std::string& theme) { return writer_.Write(theme); }

}  // namespace Ulzo::Services
