/*
 * Binds the view model classes of StudyViewModelKinds to their model classes in the study type
 * catalog, each with a factory that builds it.
 */
#include <mutex>
#include <typeinfo>

#include "workspace_models/StudyTypeCatalog.h"
#include "workspace_viewmodels/EphemeridesStudyViewModels.h"

namespace Ulzo::WorkspaceViewModels {

namespace {

using Ulzo::Records::RecordGeneratorStudy;
using Ulzo::StudyViewModels::EphemeridesStudyViewModel;
using Ulzo::StudyViewModels::ViewModelServices;

template <class TViewModel>
std::shared_ptr<EphemeridesStudyViewModel> CreateViewModelOf(const std::shared_ptr<RecordGeneratorStudy>& study,
                                                             const std::shared_ptr<ViewModelServices>& services) {
    auto model = std::dynamic_pointer_cast<typename TViewModel::Model>(study);
    // The cast alone would let a class derived from Model through; the typeid comparison refuses
    // it. A null study fails the first test, so it is not dereferenced.
    if (!model || typeid(*study) != typeid(typename TViewModel::Model)) throw std::bad_cast();
    return std::make_shared<TViewModel>(std::move(model), services);
}

template <class... ViewModels>
void BindAll(WorkspaceModels::StudyKindClasses<ViewModels...>) {
    (WorkspaceModels::StudyTypeCatalog::BindViewModel(typeid(typename ViewModels::Model), typeid(ViewModels),
                                                      &CreateViewModelOf<ViewModels>),
     ...);
}

}  // namespace

void RegisterStudyViewModelTypes() {
    static std::once_flag once;
    // Concurrent callers wait until the first has finished binding, so after returning each can
    // rely on the catalog.
    std::call_once(once, [] { BindAll(StudyViewModelKinds{}); });
}

}  // namespace Ulzo::WorkspaceViewModels
