/*
 * Builds the header row of a body group, deriving its automation id from its display name.
 */
#include "study_selection/SelectableBodyGroup.h"

#include <algorithm>

namespace Ulzo::StudySelection {

namespace {

std::string WithoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace

// The id reads name_, not the moved-from parameter, so name_ must stay declared before
// automationId_. "Minor Bodies" gives "MinorBodiesBodyGroup".
SelectableBodyGroup::SelectableBodyGroup(EphemerisEngine::BodyType bodyType, std::string name, bool isExpanded)
    : bodyType_(bodyType),
      name_(std::move(name)),
      automationId_(WithoutSpaces(name_) + "BodyGroup"),
      isExpanded_(isExpanded) {}

}  // namespace Ulzo::StudySelection
