#pragma once

#include <memory>

#include "views/studyviews/StudyDataTemplateSelector.h"

namespace Ulzo::Views {

// The study area's template: a selector holding the view of each study kind
// under its key ("GeocentricEphemeridesDataTemplate" and so on).
std::shared_ptr<Vantel::AppShell::Views::StudyDataTemplateSelector> CreateStudyDataTemplateSelector();

}  // namespace Ulzo::Views
