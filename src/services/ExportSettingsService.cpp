/*
 * Keeps the export settings in memory and saves each change to a file in the product folder. The
 * constructor loads the file once; after that Current answers from memory, and Set updates memory
 * before passing the settings to the writer. The lock guards the copy in memory.
 */
#include "services/ExportSettingsService.h"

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
            // A missing key gives false, but a value of another type throws: {"DecimalComma":
            // true} loads with IncludeHeader false, while {"DecimalComma": 1} is refused.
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
    : store_(dataService.ProductFolder() / FileName, SettingsJson(), logger, MaxFileBytes),
      writer_(store_, std::move(executor), logger, "Export settings could not be saved") {
    current_ = store_.Load().value_or(ExportSettings{});
}

ExportSettingsService::~ExportSettingsService() = default;

ExportSettings ExportSettingsService::Current() const {
    std::lock_guard lock(gate_);
    return current_;
}

void ExportSettingsService::Set(const ExportSettings& settings) {
    {
        // Released before the write, so a call to Current never waits for the writer.
        std::lock_guard lock(gate_);
        current_ = settings;
    }
    writer_.Write(settings);
}

}  // namespace Ulzo::Services
