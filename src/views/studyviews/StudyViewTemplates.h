#pragma once

#include <memory>

#include "studies/views/StudyViewServices.h"
#include "views/studyviews/StudyDataTemplateSelector.h"

namespace Ulzo::Views {

// The study area's template: a selector holding the view of each study kind
// under its key ("GeocentricEphemeridesDataTemplate" and so on). Every view it
// builds gets the services given here.
std::shared_ptr<Vantel::AppShell::Views::StudyDataTemplateSelector> CreateStudyDataTemplateSelector(
    const Vantel::Controls::SwissEph::StudyViewServices& services);

}  // namespace Ulzo::Views
