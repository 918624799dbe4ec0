/*
 * Implements the row-building and selection-copying interface without any state of its own: each
 * call works only on the rows and bodies passed to it.
 */
#pragma once

#include "study_selection/ISelectableBodiesManager.h"

namespace Ulzo::StudySelection {

class SelectableBodiesManager final : public StudySelection::ISelectableBodiesManager {
public:
    void PopulateSelectableBodies(Rows& rows, const std::vector<EphemerisEngine::Body>& bodies) override;
    void AssignBodySelections(const std::vector<EphemerisEngine::Body>& bodies, const Rows& rows) override;
    void UpdateSelectedBodies(const Rows& rows, std::vector<EphemerisEngine::Body>& studyBodies) override;
};

}  // namespace Ulzo::StudySelection
