/*
 * Accepts a view model only if its kind is known, and derives the template key from the kind's
 * view-model type name.
 */
#include "views/studyviews/StudyDataTemplateSelector.h"

#include "StudyViewModelKinds.h"

namespace Vantel::AppShell::Views {

bool StudyDataTemplateSelector::Match(const Controls::Views::ViewModelPtr& data) const {
    return data && Ulzo::Views::KindOfStudyViewModel(*data) != nullptr;
}

std::string StudyDataTemplateSelector::KeyOf(const Ulzo::Models::StudyTypeDescriptor& kind) const {
    std::string name = kind.Texts().ViewModelTypeName;
    // A name without the suffix is kept whole and still gets KeySuffix.
    if (name.ends_with(TypeNameSuffix())) name.resize(name.size() - TypeNameSuffix().size());
    return name + KeySuffix;
}

}  // namespace Vantel::AppShell::Views
