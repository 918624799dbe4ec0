#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

#include "core/Exceptions.h"

namespace Ulzo::AppViewModels {

// The application's services by type: instances, singletons built on first
// request, and transients built on every request. Registration happens once,
// at start-up, before anything resolves; a later registration of the same
// type replaces the earlier one.
class ServiceContainer final : public std::enable_shared_from_this<ServiceContainer> {
public:
    using Factory = std::function<std::shared_ptr<void>(ServiceContainer&)>;

    template <class T>
    void AddInstance(std::shared_ptr<T> instance) {
        Register(typeid(T), [instance](ServiceContainer&) { return std::shared_ptr<void>(instance); }, false);
    }
    template <class T>
    void AddSingleton(std::function<std::shared_ptr<T>(ServiceContainer&)> factory) {
        Register(typeid(T), [factory](ServiceContainer& c) { return std::shared_ptr<void>(factory(c)); }, true);
    }
    template <class T>
    void AddTransient(std::function<std::shared_ptr<T>(ServiceContainer&)> factory) {
        Register(typeid(T), [factory](ServiceContainer& c) { return std::shared_ptr<void>(factory(c)); }, false);
    }

    // The service registered for a type, or null when it has none.
    std::shared_ptr<void> GetService(std::type_index type);

    template <class T>
    std::shared_ptr<T> Get() {
        return std::static_pointer_cast<T>(GetService(typeid(T)));
    }
    template <class T>
    std::shared_ptr<T> GetRequired() {
        auto service = Get<T>();
        if (!service)
            throw Core::InvalidOperationException(std::string("No service for type '") + typeid(T).name() +
                                                  "' has been registered.");
        return service;
    }

    // Releases the singletons, newest first, as the application ends.
    void Dispose();
    ~ServiceContainer() { Dispose(); }

private:
    struct Registration {
        Factory factory;
        bool cached = false;
        std::shared_ptr<void> instance;
        bool building = false;
    };
    void Register(std::type_index type, Factory factory, bool cached);

    std::recursive_mutex gate_;
    std::map<std::type_index, Registration> registrations_;
    std::vector<std::shared_ptr<void>> built_;
};

}  // namespace Ulzo::AppViewModels
