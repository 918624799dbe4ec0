#include <mutex>
#include <typeinfo>

#include "shell/models/StudyTypeCatalog.h"
#include "shell/viewmodels/EphemeridesStudyViewModels.h"

namespace Ulzo::ViewModels {

namespace {

using Vantel::Controls::SwissEph::ViewModels::RecordGeneratorStudyViewModel;
using Vantel::Controls::SwissEph::ViewModels::ViewModelServices;
using Vantel::RecordGenerators::Studies::RecordGeneratorStudy;

template <class TViewModel>
std::shared_ptr<RecordGeneratorStudyViewModel> CreateViewModelOf(const std::shared_ptr<RecordGeneratorStudy>& study,
                                                                 const std::shared_ptr<ViewModelServices>& services) {
    auto model = std::dynamic_pointer_cast<typename TViewModel::Model>(study);
    if (!model || typeid(*study) != typeid(typename TViewModel::Model)) throw std::bad_cast();
    return std::make_shared<TViewModel>(std::move(model), services);
}

template <class... ViewModels>
void BindAll(Models::StudyKindClasses<ViewModels...>) {
    (Models::StudyTypeCatalog::BindViewModel(typeid(typename ViewModels::Model), typeid(ViewModels),
                                             &CreateViewModelOf<ViewModels>),
     ...);
}

}  // namespace

void RegisterStudyViewModelTypes() {
    static std::once_flag once;
    std::call_once(once, [] { BindAll(StudyViewModelKinds{}); });
}

}  // namespace Ulzo::ViewModels
