#pragma once

#include <filesystem>
#include <memory>

#include "services/AppDataService.h"
#include "services/FileLoggerProvider.h"

namespace Ulzo::Services {

// The application's logging set-up, done once by the composition root: the
// minimum level Warning, one file provider on "Logs/Ulzo.log" in the product
// folder with a 1 MiB limit, and the last-resort handlers logging as
// "Ulzo.App".
class ApplicationLogging {
public:
    static std::filesystem::path LogFilePath(IAppDataService& dataService);
    // Returns the provider, which the caller keeps (and disposes) for the
    // application's lifetime.
    static std::shared_ptr<FileLoggerProvider> Configure(IAppDataService& dataService);
};

}  // namespace Ulzo::Services
