#pragma once

#include <memory>

namespace Vantel::AppShell::Services::Interfaces {

template <class TSettings>
class IDefaultSettingsService {
public:
    virtual ~IDefaultSettingsService() = default;
    // The application defaults; every call returns the same object, so
    // callers that need their own copy take one.
    virtual std::shared_ptr<TSettings> GetSettings() = 0;
    // Writes the held defaults; nothing when they were never asked for.
    // Completes before it returns.
    virtual void SaveAsync() = 0;
};

}  // namespace Vantel::AppShell::Services::Interfaces
