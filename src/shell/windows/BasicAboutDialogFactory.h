/*
 * Declares the factory that pairs a new about window with a view model obtained from an injected
 * function.
 */
#pragma once

#include <functional>
#include <memory>

#include "shell/app/IAboutDialogFactory.h"

namespace Vantel::Dialogs::Core {
// A forward declaration is enough, because shared_ptr may name an incomplete type.
class BasicAboutDialogViewModel;
}

namespace Ulzo::Services {

class BasicAboutDialogFactory final : public Vantel::AppServices::Core::Interfaces::IAboutDialogFactory {
public:
    using ViewModelFactory = std::function<std::shared_ptr<Vantel::Dialogs::Core::BasicAboutDialogViewModel>()>;

    explicit BasicAboutDialogFactory(ViewModelFactory viewModels);
    // A new window over a new view model.
    std::unique_ptr<QDialog> Create() override;

private:
    ViewModelFactory viewModels_;
};

}  // namespace Ulzo::Services
