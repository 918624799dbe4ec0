#include "shell/windows/BasicAboutDialogFactory.h"

#include "dialogs/Dialogs/Core/BasicAboutDialogViewModel.h"
#include "dialogs/Dialogs/Core/BasicAboutDialogWindow.h"

namespace Ulzo::Services {

BasicAboutDialogFactory::BasicAboutDialogFactory(std::shared_ptr<Vantel::AppShell::ServiceContainer> services)
    : services_(services) {
    if (!services) throw Vantel::ArgumentException("services");
}

std::unique_ptr<QDialog> BasicAboutDialogFactory::Create() {
    auto services = services_.lock();
    if (!services) throw Vantel::InvalidOperationException("The service container has been released.");
    return std::make_unique<Vantel::Dialogs::Core::BasicAboutDialogWindow>(
        services->GetRequired<Vantel::Dialogs::Core::BasicAboutDialogViewModel>());
}

}  // namespace Ulzo::Services
