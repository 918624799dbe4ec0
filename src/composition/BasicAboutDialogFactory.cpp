/*
 * Builds the about window over a view model obtained from an injected function. An empty function
 * is refused at construction, so Create can call it unchecked.
 */
#include "composition/BasicAboutDialogFactory.h"

#include "core/Exceptions.h"
#include "dialogs/BasicAboutDialogViewModel.h"
#include "dialogs/BasicAboutDialogWindow.h"

namespace Ulzo::Composition {

BasicAboutDialogFactory::BasicAboutDialogFactory(ViewModelFactory viewModels) : viewModels_(std::move(viewModels)) {
    if (!viewModels_) throw Ulzo::Core::ArgumentException("viewModels");
}

std::unique_ptr<QDialog> BasicAboutDialogFactory::Create() {
    return std::make_unique<Ulzo::Dialogs::BasicAboutDialogWindow>(viewModels_());
}

}  // namespace Ulzo::Composition
