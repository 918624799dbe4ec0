/*
 * Joins the generic settings service to this application's model: both constructors end in the
 * second one, which hands the base the JSON type description of DefaultSettingsModel.
 */
#include "shell/models/DefaultSettingsService.h"

#include "shell/models/UlzoJsonSerializerContext.h"

namespace Ulzo::Services {

using JsonConverters::UlzoJsonSerializerContext;

// Delegates, so that the base is set up in a single place.
DefaultSettingsService::DefaultSettingsService(Vantel::Infrastructure::IAppDataService& appDataService)
    : DefaultSettingsService(appDataService, Vantel::Logging::GetLogger(LoggerCategory)) {}

DefaultSettingsService::DefaultSettingsService(Vantel::Infrastructure::IAppDataService& appDataService,
                                               Vantel::Logging::Logger logger)
    : Vantel::AppShell::Services::DefaultSettingsService<Models::DefaultSettingsModel>(
          appDataService, UlzoJsonSerializerContext::DefaultSettingsModelInfo(), std::move(logger)) {}

}  // namespace Ulzo::Services
