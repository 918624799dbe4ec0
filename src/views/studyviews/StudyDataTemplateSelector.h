#pragma once

#include <string>

#include "controls/Views/ConventionDataTemplateSelector.h"
#include "shell/models/StudyTypeDescriptor.h"

namespace Vantel::AppShell::Views {

// Finds a study's view by the type of its view model: the key of
// GeocentricEphemeridesStudyViewModel is "GeocentricEphemeridesDataTemplate",
// and so for the other kinds. Only the view-model classes of the catalog's
// kinds match, none derived from them; the layout fills Templates().
class StudyDataTemplateSelector final : public Controls::Views::ConventionDataTemplateSelector {
public:
    static constexpr const char* ViewModelSuffix = "StudyViewModel";

    StudyDataTemplateSelector() : ConventionDataTemplateSelector(ViewModelSuffix) {}

    bool Match(const Controls::Views::ViewModelPtr& data) const override;

    // The key a view model of the kind is looked up under.
    std::string KeyOf(const Ulzo::Models::StudyTypeDescriptor& kind) const;
};

}  // namespace Vantel::AppShell::Views
