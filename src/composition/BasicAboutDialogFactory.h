/*
 * Declares the factory that lets about dialogs be made without the caller knowing how their view
 * model is built.
 */
#pragma once

#include <functional>
#include <memory>

#include "app_viewmodels/IAboutDialogFactory.h"

namespace Ulzo::Dialogs {
// The forward declaration suffices here, since the type appears only inside a shared_ptr in a
// signature.
class BasicAboutDialogViewModel;
}

namespace Ulzo::Composition {

class BasicAboutDialogFactory final : public Ulzo::AppViewModels::IAboutDialogFactory {
public:
    using ViewModelFactory = std::function<std::shared_ptr<Ulzo::Dialogs::BasicAboutDialogViewModel>()>;

    explicit BasicAboutDialogFactory(ViewModelFactory viewModels);
    // A new window over a new view model.
    std::unique_ptr<QDialog> Create() override;

private:
    ViewModelFactory viewModels_;
};

}  // namespace Ulzo::Composition
