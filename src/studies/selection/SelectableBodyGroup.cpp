/*
 * Builds a body group and derives its automation id from its name.
 */
#include "studies/selection/SelectableBodyGroup.h"

#include <algorithm>

namespace Vantel::Controls::SwissEph::ViewModels {

namespace {

std::string WithoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace

// The id reads name_, since the parameter has been moved from; "Outer Planets" gives
// OuterPlanetsBodyGroup.
SelectableBodyGroup::SelectableBodyGroup(SwissEphemeris::BodyType bodyType, std::string name, bool isExpanded)
    : bodyType_(bodyType), name_(std::move(name)), automationId_(WithoutSpaces(name_) + "BodyGroup"),
      isExpanded_(isExpanded) {}

}  // namespace Vantel::Controls::SwissEph::ViewModels
