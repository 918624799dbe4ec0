#include "StudyViewModelKinds.h"

#include <typeindex>

#include "shell/viewmodels/EphemeridesStudyViewModels.h"

namespace Ulzo::Views {

bool IsStudyViewModelOfAKind(const Vantel::Library::ObservableObject& viewModel) {
    const std::type_index type(typeid(viewModel));
    return type == typeid(Ulzo::ViewModels::GeocentricEphemeridesStudyViewModel) ||
           type == typeid(Ulzo::ViewModels::TopocentricEphemeridesStudyViewModel) ||
           type == typeid(Ulzo::ViewModels::HeliocentricEphemeridesStudyViewModel);
}

}  // namespace Ulzo::Views
