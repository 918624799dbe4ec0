/*
 * Works out whether a record column is shown from its availability and selection, and keeps the
 * user's wish on the column definition only while the two differ.
 */
#include "study_views/RecordColumnPlaneGate.h"

#include "study_views/RecordsDataGridBase.h"

namespace Ulzo::StudyViews {

bool RecordColumnPlaneGate::Resolve(RecordsDataGridBase& grid, std::size_t column, bool isAvailable, bool preferred,
                                    bool selected) {
    auto& definition = grid.Records().Column(static_cast<int>(column));
    definition.IsAvailable = isAvailable;
    const bool shown = isAvailable && selected;
    // An unavailable column with preferred true gives shown false, so true is kept for the next
    // read.
    if (preferred != shown) definition.OverriddenVisibility = preferred;
    else definition.OverriddenVisibility.reset();
    return shown;
}

bool RecordColumnPlaneGate::ReadPreferredVisibility(const RecordsDataGridBase& grid, std::size_t column) {
    const auto& definition = grid.Records().Column(static_cast<int>(column));
    return definition.OverriddenVisibility.value_or(grid.IsColumnVisible(column));
}

}  // namespace Ulzo::StudyViews
