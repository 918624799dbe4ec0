/*
 * Names the settings service for one concrete model, so that callers can depend on a plain
 * interface instead of a template instance.
 */
#pragma once

#include "shell/models/DefaultSettingsServiceTemplate.h"
#include "shell/models/DefaultSettingsModel.h"

namespace Ulzo::Services {

namespace Interfaces {
// Virtual inheritance lets this interface share one generic-interface subobject with another base
// that also derives from it virtually.
class IDefaultSettingsService
    : public virtual Vantel::AppShell::Services::Interfaces::IDefaultSettingsService<Models::DefaultSettingsModel> {};
}  // namespace Interfaces

class DefaultSettingsService final : public Vantel::AppShell::Services::DefaultSettingsService<Models::DefaultSettingsModel>,
                                     public Interfaces::IDefaultSettingsService {
public:
    static constexpr const char* LoggerCategory = "Ulzo.Services.DefaultSettingsService";

    // Without a logger the service logs under its own category.
    explicit DefaultSettingsService(Vantel::Infrastructure::IAppDataService& appDataService);
    DefaultSettingsService(Vantel::Infrastructure::IAppDataService& appDataService, Vantel::Logging::Logger logger);
};

}  // namespace Ulzo::Services
