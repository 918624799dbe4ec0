#include "services/ExportSettingsService.h"

#include "core/Exceptions.h"

namespace Ulzo::Services {

namespace {

constexpr const char* IncludeHeaderKey = "IncludeHeader";
constexpr const char* DecimalCommaKey = "DecimalComma";
// Two flags; a larger file is not this one.
constexpr std::uintmax_t MaxFileBytes = 64 * 1024;

// A member left out keeps its default; one of another type makes the file
// unusable, so the defaults stand.
JsonTypeInfo<ExportSettings> SettingsJson() {
    return {
        [](const nlohmann::json& json) -> std::optional<ExportSettings> {
            if (json.is_null()) return std::nullopt;
            ExportSettings settings;
            settings.IncludeHeader = json.value(IncludeHeaderKey, false);
            settings.DecimalComma = json.value(DecimalCommaKey, false);
            return settings;
        },
        [](const ExportSettings& settings) {
            return nlohmann::json{{IncludeHeaderKey, settings.IncludeHeader}, {DecimalCommaKey, settings.DecimalComma}};
        },
        2};
}

}  // namespace

ExportSettingsService::ExportSettingsService(IAppDataService& dataService, std::shared_ptr<BackgroundExecutor> executor,
                                             Core::Logger logger)
    : logger_(logger),
      store_(dataService.ProductFolder() / FileName, SettingsJson(), logger, MaxFileBytes),
      executor_(std::move(executor)) {
    if (!executor_) throw Core::ArgumentException("executor");
    current_ = store_.Load().value_or(ExportSettings{});
}

ExportSettingsService::~ExportSettingsService() {
    std::unique_lock lock(gate_);
    idle_.wait(lock, [this] { return !writing_; });
}

ExportSettings ExportSettingsService::Current() const {
    std::lock_guard lock(gate_);
    return current_;
}

void ExportSettingsService::Set(const ExportSettings& settings) {
    {
        std::lock_guard lock(gate_);
        current_ = settings;
        unsaved_ = true;
        // The save under way writes this choice too once it is done.
        if (writing_) return;
        writing_ = true;
    }
    executor_->RunOrHere([this] { WriteLatest(); });
}

void ExportSettingsService::WriteLatest() {
    for (;;) {
        ExportSettings settings;
        {
            std::lock_guard lock(gate_);
            if (!unsaved_) {
                writing_ = false;
                idle_.notify_all();
                return;
            }
            settings = current_;
            unsaved_ = false;
        }
        try {
            store_.Save(settings);
        } catch (...) {
            logger_.Log(Core::LogLevel::Warning, std::current_exception(), "Export settings could not be saved");
        }
    }
}

}  // namespace Ulzo::Services
