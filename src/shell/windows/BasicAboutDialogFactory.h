#pragma once

#include <memory>

#include "shell/app/IAboutDialogFactory.h"
#include "shell/app/ServiceContainer.h"

namespace Ulzo::Services {

class BasicAboutDialogFactory final : public Vantel::AppServices::Core::Interfaces::IAboutDialogFactory {
public:
    explicit BasicAboutDialogFactory(std::shared_ptr<Vantel::AppShell::ServiceContainer> services);
    // A new window over a new view model from the container.
    std::unique_ptr<QDialog> Create() override;

private:
    std::weak_ptr<Vantel::AppShell::ServiceContainer> services_;
};

}  // namespace Ulzo::Services
