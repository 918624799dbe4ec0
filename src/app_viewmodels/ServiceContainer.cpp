/*
 * Resolves services by type under one recursive lock, so that a factory can ask the container for
 * its own dependencies on the same thread while it runs. A cached registration keeps its first
 * result and also appends it to built_. That list therefore holds singletons in the order their
 * builds finished, which Dispose follows backwards.
 */
#include "app_viewmodels/ServiceContainer.h"

namespace Ulzo::AppViewModels {

void ServiceContainer::Register(std::type_index type, Factory factory, bool cached) {
    std::lock_guard lock(gate_);
    registrations_[type] = Registration{std::move(factory), cached, nullptr, false};
}

std::shared_ptr<void> ServiceContainer::GetService(std::type_index type) {
    std::lock_guard lock(gate_);
    const auto found = registrations_.find(type);
    if (found == registrations_.end()) return nullptr;
    Registration& registration = found->second;
    if (!registration.cached) return registration.factory(*this);
    if (registration.instance) return registration.instance;
    // A singleton that needs itself would otherwise recurse until the stack ends.
    if (registration.building)
        throw Core::InvalidOperationException(
            std::string("A circular dependency was detected for the service of type '") + type.name() + "'.");
    // Cleared on success and on failure alike, so a factory that threw can be tried again by the
    // next request.
    registration.building = true;
    try {
        auto instance = registration.factory(*this);
        registration.building = false;
        registration.instance = instance;
        built_.push_back(instance);
        return instance;
    } catch (...) {
        registration.building = false;
        throw;
    }
}

void ServiceContainer::Dispose() {
    std::vector<std::shared_ptr<void>> built;
    {
        // Only the bookkeeping happens under the lock. The local list keeps the singletons alive
        // until the loop below releases them, a dependent before what its factory resolved.
        std::lock_guard lock(gate_);
        built.swap(built_);
        for (auto& [type, registration] : registrations_) registration.instance.reset();
    }
    while (!built.empty()) built.pop_back();
}

}  // namespace Ulzo::AppViewModels
