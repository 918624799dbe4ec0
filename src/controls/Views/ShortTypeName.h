#pragma once

#include <string>
#include <typeinfo>

namespace Vantel::Controls::Views {

// The readable name of a type without its namespaces ("GeocentricEphemeridesStudyViewModel"
// for Vantel::AppShell::ViewModels::GeocentricEphemeridesStudyViewModel).
// Template arguments are kept as written.
std::string ShortTypeName(const std::type_info& type);

}  // namespace Vantel::Controls::Views
