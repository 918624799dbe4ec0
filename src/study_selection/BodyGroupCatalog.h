#pragma once

#include <memory>
#include <string>

#include "ephemeris/StudyEnums.h"
#include "study_selection/SelectableBodyGroup.h"

namespace Ulzo::StudySelection {

struct BodyGroupCatalog {
    // The header text of a body type's group; ArgumentOutOfRangeException for
    // a value that has none.
    static std::string DisplayName(EphemerisEngine::BodyType groupType);

    // A new header. A group opens when it holds a checked body; when nothing
    // is checked at all only the planets open, so a new study shows the bodies
    // most people start with.
    static std::shared_ptr<SelectableBodyGroup> CreateGroup(EphemerisEngine::BodyType groupType, bool hasSelectedBody,
                                                            bool anyBodySelected);
};

}  // namespace Ulzo::StudySelection
