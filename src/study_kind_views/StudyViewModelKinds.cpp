/*
 * Registers the study view model types before each lookup by the object's dynamic type, so callers
 * need no registration step of their own.
 */
#include "StudyViewModelKinds.h"

#include <typeindex>

#include "workspace_models/StudyTypeCatalog.h"
#include "workspace_viewmodels/EphemeridesStudyViewModels.h"

namespace Ulzo::StudyKindViews {

const WorkspaceModels::StudyTypeDescriptor* KindOfStudyViewModel(const QObject& viewModel) {
    WorkspaceViewModels::RegisterStudyViewModelTypes();
    return WorkspaceModels::StudyTypeCatalog::FindByViewModelType(typeid(viewModel));
}

}  // namespace Ulzo::StudyKindViews
