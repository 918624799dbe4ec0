#pragma once

#include <optional>

#include "Vantel/Controls/Contracts/Interfaces/ISelectableItem.h"

namespace Vantel::Controls::SwissEph::ViewModels {

// A metric row, which the reference plane may block or force.
class ISelectableMetric : public Contracts::Interfaces::ISelectableItem {
public:
    // False while the plane gate blocks the row.
    virtual bool IsAvailable() const = 0;
    // While the row is held: the user's own choice; none otherwise.
    virtual std::optional<bool> OverriddenSelection() const = 0;
};

}  // namespace Vantel::Controls::SwissEph::ViewModels
