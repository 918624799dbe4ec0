#pragma once

#include <memory>
#include <vector>

#include "ephemeris/Body.h"
#include "study_selection/SelectableBody.h"

namespace Ulzo::StudySelection {

// Builds the body rows of a study and writes the checked ones back.
class ISelectableBodiesManager {
public:
    using Rows = std::vector<std::shared_ptr<SelectableBody>>;

    virtual ~ISelectableBodiesManager() = default;
    // New rows for the bodies; checked bodies stay checked by number, and the
    // Sun and the Earth stand in for each other when the table swaps them.
    virtual void PopulateSelectableBodies(Rows& rows, const std::vector<EphemerisEngine::Body>& bodies) = 0;
    // Checks the first row of each body; other rows keep their state.
    virtual void AssignBodySelections(const std::vector<EphemerisEngine::Body>& bodies, const Rows& rows) = 0;
    // The study's body list becomes the checked rows' bodies, in row order.
    virtual void UpdateSelectedBodies(const Rows& rows, std::vector<EphemerisEngine::Body>& studyBodies) = 0;
};

}  // namespace Ulzo::StudySelection
