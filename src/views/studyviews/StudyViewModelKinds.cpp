/*
 * Finds a view model's study kind by its run-time class, registering the view model types before
 * it asks the catalog.
 */
#include "StudyViewModelKinds.h"

#include <typeindex>

#include "shell/models/StudyTypeCatalog.h"
#include "shell/viewmodels/EphemeridesStudyViewModels.h"

namespace Ulzo::Views {

const Models::StudyTypeDescriptor* KindOfStudyViewModel(const Vantel::Library::ObservableObject& viewModel) {
    ViewModels::RegisterStudyViewModelTypes();
    return Models::StudyTypeCatalog::FindByViewModelType(typeid(viewModel));
}

}  // namespace Ulzo::Views
