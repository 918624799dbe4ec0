/*
 * Settles whether a column is shown from its availability and selection, and keeps the wanted
 * visibility apart while the two differ.
 */
#include "studies/views/RecordColumnPlaneGate.h"

#include "studies/views/RecordsDataGridBase.h"

namespace Vantel::Controls::SwissEph {

bool RecordColumnPlaneGate::Resolve(RecordsDataGridBase& grid, std::size_t column, bool isAvailable, bool preferred,
                                    bool selected) {
    auto& definition = grid.Records().Column(static_cast<int>(column));
    definition.IsAvailable = isAvailable;
    const bool shown = isAvailable && selected;
    // Wanted but unavailable: true is stored while false is returned. When both agree the override
    // is cleared and ReadPreferredVisibility falls back to the grid, so the caller has to apply
    // the returned value itself.
    if (preferred != shown) definition.OverriddenVisibility = preferred;
    else definition.OverriddenVisibility.reset();
    return shown;
}

bool RecordColumnPlaneGate::ReadPreferredVisibility(const RecordsDataGridBase& grid, std::size_t column) {
    const auto& definition = grid.Records().Column(static_cast<int>(column));
    return definition.OverriddenVisibility.value_or(grid.IsColumnVisible(column));
}

}  // namespace Vantel::Controls::SwissEph
