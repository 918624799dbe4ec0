#include "views/studyviews/StudyDataTemplateSelector.h"

#include "StudyViewModelKinds.h"

namespace Vantel::AppShell::Views {

bool StudyDataTemplateSelector::Match(const Controls::Views::ViewModelPtr& data) const {
    return data && Ulzo::Views::IsStudyViewModelOfAKind(*data);
}

}  // namespace Vantel::AppShell::Views
