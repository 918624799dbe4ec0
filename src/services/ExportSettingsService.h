#pragma once

#include <memory>
#include <mutex>

#include "core/Logging.h"
#include "services/AppDataService.h"
#include "services/BackgroundExecutor.h"
#include "services/JsonFileStore.h"
#include "services/LatestValueWriter.h"

namespace Ulzo::Services {

// How the user last asked records to be exported; off until asked.
struct ExportSettings {
    // Head the file with lines naming what its numbers are: versions,
    // ephemeris, observer, time scale, frame, units, how values are cut.
    bool IncludeHeader = false;
    // For spreadsheets whose decimal separator is a comma: ";" between
    // fields and "," in numbers.
    bool DecimalComma = false;

    bool operator==(const ExportSettings&) const = default;
};

class IExportSettingsService {
public:
    virtual ~IExportSettingsService() = default;
    virtual ExportSettings Current() const = 0;
    // Takes effect at once; the file follows. Never fails: a failed save is
    // logged.
    virtual void Set(const ExportSettings& settings) = 0;
};

// Kept in "ExportSettings.json" in the product folder. The file is read once,
// when the service is made: a missing, unreadable or malformed file gives the
// defaults without a word to the user. Saves run on the application's
// executor, one at a time, and a choice already superseded is not written.
class ExportSettingsService final : public IExportSettingsService {
public:
    static constexpr const char* FileName = "ExportSettings.json";

    ExportSettingsService(IAppDataService& dataService, std::shared_ptr<Ulzo::Services::BackgroundExecutor> executor,
                          Core::Logger logger = {});
    // Waits for the save under way.
    ~ExportSettingsService() override;
    ExportSettingsService(const ExportSettingsService&) = delete;
    ExportSettingsService& operator=(const ExportSettingsService&) = delete;

    ExportSettings Current() const override;
    void Set(const ExportSettings& settings) override;

private:
    JsonFileStore<ExportSettings> store_;
    mutable std::mutex gate_;
    ExportSettings current_;
    // Last, so that it ends first, waiting for its write.
    LatestValueWriter<ExportSettings> writer_;
};

}  // namespace Ulzo::Services
