#pragma once

#include "controls/Views/ConventionDataTemplateSelector.h"

namespace Vantel::AppShell::Views {

// Finds a study's view by the type of its view model: the key of
// GeocentricEphemeridesStudyViewModel is "GeocentricEphemeridesDataTemplate",
// and so for the other kinds. Only the application's three study view-model
// types match, none derived from them; the layout fills Templates().
class StudyDataTemplateSelector final : public Controls::Views::ConventionDataTemplateSelector {
public:
    static constexpr const char* ViewModelSuffix = "StudyViewModel";

    StudyDataTemplateSelector() : ConventionDataTemplateSelector(ViewModelSuffix) {}

    bool Match(const Controls::Views::ViewModelPtr& data) const override;
};

}  // namespace Vantel::AppShell::Views
