#pragma once

#include <cstddef>

namespace Ulzo::StudyViews {

class RecordsDataGridBase;

// Per-column availability under the study's reference plane, and the
// visibility the user wants while the shown one differs from it.
struct RecordColumnPlaneGate {
    // Records availability and the user's wish on the column; returns whether
    // it is to be shown (the caller writes that to the column).
    static bool Resolve(RecordsDataGridBase& grid, std::size_t column, bool isAvailable, bool preferred, bool selected);
    // The wish when one is kept, else what the column shows.
    static bool ReadPreferredVisibility(const RecordsDataGridBase& grid, std::size_t column);
};

}  // namespace Ulzo::StudyViews
