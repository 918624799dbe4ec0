/*
 * Keeps the chosen theme in a small JSON file, reading it on the caller's thread and writing it
 * from a background one. A save leaves its value under gate_ and starts a writer thread if none is
 * running. The writer takes pending values until it finds none, so choices made during a write
 * collapse into the last one.
 */
#include "services/Infrastructure/ThemeSettingsService.h"

namespace Vantel::Infrastructure {

namespace {
// "Dark" is six bytes; a larger file is not a theme setting.
constexpr std::uintmax_t MaxThemeFileBytes = 64 * 1024;
}  // namespace

JsonTypeInfo<std::string> ThemeSerializationContext::String() { return DefaultJsonTypeInfo<std::string>(); }

ThemeSettingsService::ThemeSettingsService(IAppDataService& dataService, Logging::Logger logger)
    : logger_(logger),
      store_(dataService.GetThemeSettingsFilePath(), ThemeSerializationContext::String(), logger, MaxThemeFileBytes) {}

ThemeSettingsService::~ThemeSettingsService() {
    // Moved out under the lock but joined outside it, because the writer needs gate_ to take its
    // last value and finish.
    std::thread writer;
    {
        std::lock_guard lock(gate_);
        writer = std::move(writer_);
    }
    if (writer.joinable()) writer.join();
}

std::string ThemeSettingsService::LoadTheme() {
    const std::optional<std::string> theme = store_.Load();
    if (theme && (*theme == ThemeNames::Light || *theme == ThemeNames::Dark)) return *theme;
    return ThemeNames::Dark;
}

std::shared_future<void> ThemeSettingsService::SaveThemeAsync(const std::string& theme) {
    std::lock_guard lock(gate_);
    pendingTheme_ = theme;
    // Null once the writer has taken the previous batch. Three quick saves during a write share
    // one promise and cause one further write.
    if (!pendingDone_) {
        pendingDone_ = std::make_shared<std::promise<void>>();
        pendingFuture_ = pendingDone_->get_future().share();
    }
    if (!writing_) {
        writing_ = true;
        // The previous writer has cleared writing_ and touches nothing more.
        if (writer_.joinable()) writer_.join();
        writer_ = std::thread(&ThemeSettingsService::WritePendingChoices, this);
    }
    return pendingFuture_;
}

void ThemeSettingsService::WritePendingChoices() {
    for (;;) {
        std::string theme;
        std::shared_ptr<std::promise<void>> done;
        {
            std::lock_guard lock(gate_);
            if (!pendingTheme_) {
                writing_ = false;
                return;
            }
            theme = std::move(*pendingTheme_);
            pendingTheme_.reset();
            done = std::move(pendingDone_);
        }
        try {
            store_.SaveAsync(theme);
        } catch (...) {
            logger_.Log(Logging::LogLevel::Warning, std::current_exception(), "Theme setting could not be saved");
        }
        // Reached after a caught failure too, so a ready future does not prove that the theme was
        // stored.
        done->set_value();
    }
}

}  // namespace Vantel::Infrastructure
