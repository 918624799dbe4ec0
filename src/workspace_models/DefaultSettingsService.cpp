/*
 * Binds the generic settings service to DefaultSettingsModel by passing it that model's JSON type
 * information. The shorter constructor only fetches the logger for LoggerCategory and delegates to
 * the other.
 */
#include "workspace_models/DefaultSettingsService.h"

#include "workspace_models/UlzoJsonSerializerContext.h"

namespace Ulzo::WorkspaceModels {

DefaultSettingsService::DefaultSettingsService(Ulzo::Services::IAppDataService& appDataService)
    : DefaultSettingsService(appDataService, Ulzo::Core::GetLogger(LoggerCategory)) {}

DefaultSettingsService::DefaultSettingsService(Ulzo::Services::IAppDataService& appDataService,
                                               Ulzo::Core::Logger logger)
    : DefaultSettingsServiceOf<DefaultSettingsModel>(
          appDataService, UlzoJsonSerializerContext::DefaultSettingsModelInfo(), std::move(logger)) {}

}  // namespace Ulzo::WorkspaceModels
