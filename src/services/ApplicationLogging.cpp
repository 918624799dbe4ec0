/*
 * Names the log file and connects the shared logger factory to it; the last-resort handlers come
 * last, so their logger is created once the file provider is in place.
 */
#include "services/ApplicationLogging.h"

#include "services/LastResortExceptionHandlers.h"

namespace Ulzo::Services {

std::filesystem::path ApplicationLogging::LogFilePath(IAppDataService& dataService) {
    // With AppDataService, asking for the product folder creates it, but "Logs" is only named
    // here.
    return dataService.ProductFolder() / "Logs" / "Ulzo.log";
}

std::shared_ptr<FileLoggerProvider> ApplicationLogging::Configure(IAppDataService& dataService) {
    auto& factory = Core::LoggerFactory::Instance();
    factory.SetMinimumLevel(Core::LogLevel::Warning);
    auto provider = std::make_shared<FileLoggerProvider>(LogFilePath(dataService), Core::LogLevel::Warning,
                                                         FileLoggerProvider::DefaultSizeLimit);
    factory.AddProvider(provider);
    LastResortExceptionHandlers::Install(factory.CreateLogger("Ulzo.App"));
    return provider;
}

}  // namespace Ulzo::Services
