/*
 * Sets up the application's logging at startup: warnings and above go to one file in the product
 * folder.
 */
#include "services/Infrastructure/ApplicationLogging.h"

#include "services/Infrastructure/LastResortExceptionHandlers.h"

namespace Vantel::Infrastructure {

std::filesystem::path ApplicationLogging::LogFilePath(IAppDataService& dataService) {
    return dataService.ProductFolder() / "Logs" / "Ulzo.log";
}

std::shared_ptr<FileLoggerProvider> ApplicationLogging::Configure(IAppDataService& dataService) {
    auto& factory = Logging::LoggerFactory::Instance();
    factory.SetMinimumLevel(Logging::LogLevel::Warning);
    auto provider = std::make_shared<FileLoggerProvider>(LogFilePath(dataService), Logging::LogLevel::Warning,
                                                         FileLoggerProvider::DefaultSizeLimit);
    // Registered before the logger for the last-resort handlers is created. The caller receives
    // this same instance, so calling Dispose on it also ends file output for the factory's
    // loggers.
    factory.AddProvider(provider);
    LastResortExceptionHandlers::Install(factory.CreateLogger("Ulzo.App"));
    return provider;
}

}  // namespace Vantel::Infrastructure
