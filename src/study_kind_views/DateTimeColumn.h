#pragma once

#include <string>

namespace Ulzo::StudyViews {
class RecordsDataGrid;
}

namespace Ulzo::StudyKindViews {

// The first column of a study's records grid: the local date and time of each
// record in the culture's long date-time form, read-only, never sorted, kept
// first, and held within the widths of the application's resources.
struct DateTimeColumn {
    static constexpr const char* MinWidthKey = "DateTimeColumnMinWidth";
    static constexpr const char* MaxWidthKey = "DateTimeColumnMaxWidth";

    // Adds the column to a grid that has none yet. The widths are looked up
    // now; a missing width resource fails, as the view cannot be built
    // without it. `pattern` is the cell format.
    static void AddTo(Ulzo::StudyViews::RecordsDataGrid& grid, const std::string& pattern);
};

}  // namespace Ulzo::StudyKindViews
