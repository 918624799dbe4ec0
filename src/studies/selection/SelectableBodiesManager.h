/*
 * Declares the bodies manager, which adds no data members and takes rows and bodies as arguments.
 */
#pragma once

#include "studies/selection/ISelectableBodiesManager.h"

namespace Vantel::Controls::SwissEph::CollectionManagers {

class SelectableBodiesManager final : public Interfaces::ISelectableBodiesManager {
public:
    void PopulateSelectableBodies(Rows& rows, const std::vector<SwissEphemeris::Body>& bodies) override;
    void AssignBodySelections(const std::vector<SwissEphemeris::Body>& bodies, const Rows& rows) override;
    // studyBodies is a mutable reference, so changes land in the caller's own vector.
    void UpdateSelectedBodies(const Rows& rows, std::vector<SwissEphemeris::Body>& studyBodies) override;
};

}  // namespace Vantel::Controls::SwissEph::CollectionManagers
