#pragma once

#include <optional>

#include "study_selection/ISelectableItem.h"

namespace Ulzo::StudySelection {

// A metric row, which the reference plane may block or force.
class ISelectableMetric : public ISelectableItem {
    Q_OBJECT
    Q_PROPERTY(bool IsAvailable READ IsAvailable NOTIFY IsAvailableChanged)
    Q_PROPERTY(std::optional<bool> OverriddenSelection READ OverriddenSelection NOTIFY OverriddenSelectionChanged)

public:
    // False while the plane gate blocks the row.
    virtual bool IsAvailable() const = 0;
    // While the row is held: the user's own choice; none otherwise.
    virtual std::optional<bool> OverriddenSelection() const = 0;

signals:
    void IsAvailableChanged();
    void OverriddenSelectionChanged();
};

// The state a study keeps for a row: what the row shows while the user can
// tick and untick it, held or not, and the remembered choice while the gate
// blocks it. A held row the user leaves as the gate ticked it is thus kept
// ticked, and one the user unticked is kept unticked, so a reopened study
// shows the ticks it was saved with.
inline bool KeptSelection(const ISelectableMetric& row) {
    return row.IsAvailable() ? row.IsSelected() : row.OverriddenSelection().value_or(row.IsSelected());
}

}  // namespace Ulzo::StudySelection
