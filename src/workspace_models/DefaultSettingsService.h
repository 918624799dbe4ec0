/*
 * Gives the settings service for DefaultSettingsModel and its interface plain names over the
 * shared templates.
 */
#pragma once

#include "workspace_models/DefaultSettingsModel.h"
#include "workspace_models/DefaultSettingsServiceTemplate.h"

namespace Ulzo::WorkspaceModels {

// The virtual inheritance here and in the service template leaves the service with a single common
// base, so the template's GetSettings and Save also answer calls through this interface.
class IDefaultSettingsService : public virtual IDefaultSettingsServiceOf<DefaultSettingsModel> {};

class DefaultSettingsService final : public DefaultSettingsServiceOf<DefaultSettingsModel>,
                                     public IDefaultSettingsService {
public:
    static constexpr const char* LoggerCategory = "Ulzo.Services.DefaultSettingsService";

    // Without a logger the service logs under its own category.
    explicit DefaultSettingsService(Ulzo::Services::IAppDataService& appDataService);
    DefaultSettingsService(Ulzo::Services::IAppDataService& appDataService, Ulzo::Core::Logger logger);
};

}  // namespace Ulzo::WorkspaceModels
