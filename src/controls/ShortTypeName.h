#pragma once

#include <string>
#include <typeinfo>

namespace Ulzo::Controls {

// The readable name of a type without its namespaces ("GeocentricEphemeridesStudyViewModel"
// for Ulzo::WorkspaceViewModels::GeocentricEphemeridesStudyViewModel).
// Template arguments are kept as written.
std::string ShortTypeName(const std::type_info& type);

}  // namespace Ulzo::Controls
