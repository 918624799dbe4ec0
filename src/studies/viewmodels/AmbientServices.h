#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "core/Exceptions.h"

namespace Vantel::Controls::SwissEph {

// What a service container answers: the service registered for a type, or
// null when it has none.
class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;
    virtual std::shared_ptr<void> GetService(std::type_index type) = 0;
};

// The built container, for view-side objects that are created outside it
// (the study view base, the records grid). Assigned once by the composition
// root before any window exists.
class AmbientServices {
public:
    static inline std::shared_ptr<IServiceProvider> Provider;

    template <class T>
    static std::shared_ptr<T> GetService() {
        return std::static_pointer_cast<T>(RequireProvider().GetService(std::type_index(typeid(T))));
    }

    template <class T>
    static std::shared_ptr<T> GetRequiredService() {
        auto service = GetService<T>();
        if (!service)
            throw InvalidOperationException(std::string("No service for type '") + typeid(T).name() +
                                            "' has been registered.");
        return service;
    }

private:
    static IServiceProvider& RequireProvider() {
        if (!Provider)
            throw InvalidOperationException(
                "AmbientServices.Provider has not been assigned. The hosting application's composition root must "
                "assign it when it builds the service container.");
        return *Provider;
    }
};

}  // namespace Vantel::Controls::SwissEph
