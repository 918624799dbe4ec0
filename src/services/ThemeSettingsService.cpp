#include "services/ThemeSettingsService.h"

#include "core/Exceptions.h"

namespace Ulzo::Services {

namespace {
// "Dark" is six bytes; a larger file is not a theme setting.
constexpr std::uintmax_t MaxThemeFileBytes = 64 * 1024;
}  // namespace

JsonTypeInfo<std::string> ThemeSerializationContext::String() { return DefaultJsonTypeInfo<std::string>(); }

ThemeSettingsService::ThemeSettingsService(IAppDataService& dataService, std::shared_ptr<BackgroundExecutor> executor,
                                           Core::Logger logger)
    : logger_(logger),
      store_(dataService.GetThemeSettingsFilePath(), ThemeSerializationContext::String(), logger, MaxThemeFileBytes),
      executor_(std::move(executor)) {
    if (!executor_) throw Core::ArgumentException("executor");
}

ThemeSettingsService::~ThemeSettingsService() {
    std::unique_lock lock(gate_);
    idle_.wait(lock, [this] { return !writing_; });
}

std::string ThemeSettingsService::LoadTheme() {
    const std::optional<std::string> theme = store_.Load();
    if (theme && (*theme == ThemeNames::Light || *theme == ThemeNames::Dark)) return *theme;
    return ThemeNames::Dark;
}

std::shared_future<void> ThemeSettingsService::SaveTheme(const std::string& theme) {
    std::shared_future<void> done;
    {
        std::lock_guard lock(gate_);
        pendingTheme_ = theme;
        if (!pendingDone_) {
            pendingDone_ = std::make_shared<std::promise<void>>();
            pendingFuture_ = pendingDone_->get_future().share();
        }
        done = pendingFuture_;
        if (writing_) return done;
        writing_ = true;
    }
    StartWriter();
    return done;
}

void ThemeSettingsService::StartWriter() {
    // Once the executor has shut down the choice is still written, here, so
    // it is on disk after exit.
    executor_->RunOrHere([this] { WritePendingChoices(); });
}

void ThemeSettingsService::WritePendingChoices() {
    for (;;) {
        std::string theme;
        std::shared_ptr<std::promise<void>> done;
        {
            std::lock_guard lock(gate_);
            if (!pendingTheme_) {
                writing_ = false;
                idle_.notify_all();
                return;
            }
            theme = std::move(*pendingTheme_);
            pendingTheme_.reset();
            done = std::move(pendingDone_);
        }
        Write(theme);
        done->set_value();
    }
}

void ThemeSettingsService::Write(const std::string& theme) {
    try {
        store_.Save(theme);
    } catch (...) {
        logger_.Log(Core::LogLevel::Warning, std::current_exception(), "Theme setting could not be saved");
    }
}

}  // namespace Ulzo::Services
