#pragma once

#include <optional>
#include <string>
#include <vector>

#include "study_layouts/ILayoutGrid.h"

namespace Ulzo::StudyViews {

// The identifier, display index and visibility of every column of a grid, so
// that closing the column menu saves a layout only when something changed.
class ColumnStateSnapshot final {
public:
    struct ColumnState {
        std::optional<std::string> Identifier;
        int DisplayIndex = 0;
        bool IsVisible = false;
        bool operator==(const ColumnState&) const = default;
    };

    static ColumnStateSnapshot Read(const Ulzo::StudyLayouts::ILayoutGrid& grid);
    bool Matches(const Ulzo::StudyLayouts::ILayoutGrid& grid) const;

private:
    std::vector<ColumnState> columns_;
};

}  // namespace Ulzo::StudyViews
