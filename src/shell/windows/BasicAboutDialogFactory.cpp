/*
 * Builds about windows on demand, asking the injected function for a view model each time.
 */
#include "shell/windows/BasicAboutDialogFactory.h"

#include "core/Exceptions.h"
#include "dialogs/Dialogs/Core/BasicAboutDialogViewModel.h"
#include "dialogs/Dialogs/Core/BasicAboutDialogWindow.h"

namespace Ulzo::Services {

BasicAboutDialogFactory::BasicAboutDialogFactory(ViewModelFactory viewModels) : viewModels_(std::move(viewModels)) {
    // Refusing an empty function here keeps Create from failing later with bad_function_call.
    if (!viewModels_) throw Vantel::ArgumentException("viewModels");
}

std::unique_ptr<QDialog> BasicAboutDialogFactory::Create() {
    return std::make_unique<Vantel::Dialogs::Core::BasicAboutDialogWindow>(viewModels_());
}

}  // namespace Ulzo::Services
