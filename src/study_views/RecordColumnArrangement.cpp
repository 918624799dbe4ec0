/*
 * Carries the user's column order and visibility across a rebuild that replaces the grid's
 * columns. KeepAcross records both under a key, lets the caller regenerate, then merges the old
 * order with the new columns and restores differing visibility. The key decides which old and new
 * columns count as the same, so it must stay stable across the rebuild.
 */
#include "study_views/RecordColumnArrangement.h"

#include <algorithm>

#include "study_views/RecordColumnPlaneGate.h"
#include "study_views/RecordsDataGridBase.h"

namespace Ulzo::StudyViews {

std::optional<std::string> RecordColumnArrangement::ByIdentifier(const RecordsDataGridBase& grid, int column) {
    return grid.ColumnIdentifier(static_cast<std::size_t>(column));
}

std::optional<std::string> RecordColumnArrangement::ByHeader(const RecordsDataGridBase& grid, int column) {
    return grid.ColumnHeader(column).toStdString();
}

std::vector<int> RecordColumnArrangement::InDisplayOrder(const RecordsDataGridBase& grid) {
    std::vector<int> columns(grid.ColumnCount());
    for (std::size_t i = 0; i < columns.size(); ++i) columns[i] = static_cast<int>(i);
    std::stable_sort(columns.begin(), columns.end(), [&](int a, int b) {
        return grid.ColumnDisplayIndex(static_cast<std::size_t>(a)) < grid.ColumnDisplayIndex(static_cast<std::size_t>(b));
    });
    return columns;
}

std::map<std::string, bool> RecordColumnArrangement::ReadPreferredVisibility(const RecordsDataGridBase& grid,
                                                                            const Key& key) {
    std::map<std::string, bool> wanted;
    for (std::size_t column = 0; column < grid.ColumnCount(); ++column) {
        const auto k = key(grid, static_cast<int>(column));
        // Columns without a key are left out, and of several with the same key the first one
        // counts.
        if (k) wanted.emplace(*k, RecordColumnPlaneGate::ReadPreferredVisibility(grid, column));
    }
    return wanted;
}

void RecordColumnArrangement::KeepAcross(RecordsDataGridBase& grid, const Key& key,
                                         const std::function<void()>& regenerate, const VisibilityWriter& write) {
    std::vector<std::string> before;
    for (int column : InDisplayOrder(grid))
        if (auto k = key(grid, column)) before.push_back(std::move(*k));
    // Order and visibility must both be read before regenerate, which may remove the columns they
    // come from.
    const auto wanted = ReadPreferredVisibility(grid, key);
    regenerate();
    const auto after = InDisplayOrder(grid);
    Apply(grid, Arrange(grid, after, before, key));
    RestoreSetByHand(grid, after, wanted, key, write);
}

std::vector<int> RecordColumnArrangement::Arrange(const RecordsDataGridBase& grid, const std::vector<int>& after,
                                                  const std::vector<std::string>& before, const Key& key) {
    // Known columns come first in their old order, then each new one goes right after its
    // predecessor in the generated order. With before D, B, A and generated D, A, B, C, the new C
    // follows B, giving D, B, C, A.
    std::map<std::string, int> byKey;
    for (int column : after)
        if (auto k = key(grid, column)) byKey.emplace(*k, column);
    std::vector<int> result;
    for (const auto& k : before) {
        const auto found = byKey.find(k);
        if (found == byKey.end()) continue;
        result.push_back(found->second);
        // Erasing the match keeps a repeated key from placing the same column twice.
        byKey.erase(found);
    }
    for (std::size_t i = 0; i < after.size(); ++i) {
        const int column = after[i];
        if (std::find(result.begin(), result.end(), column) != result.end()) continue;
        std::size_t at = 0;
        if (i > 0) {
            const auto predecessor = std::find(result.begin(), result.end(), after[i - 1]);
            at = predecessor == result.end() ? result.size() : static_cast<std::size_t>(predecessor - result.begin()) + 1;
        }
        result.insert(result.begin() + static_cast<std::ptrdiff_t>(at), column);
    }
    return result;
}

void RecordColumnArrangement::Apply(RecordsDataGridBase& grid, const std::vector<int>& result) {
    for (std::size_t i = 0; i < result.size(); ++i) {
        const auto column = static_cast<std::size_t>(result[i]);
        // Positions are settled from left to right, so a column moved to i comes from further
        // right and leaves those before i in place.
        if (grid.ColumnDisplayIndex(column) != static_cast<int>(i)) grid.SetColumnDisplayIndex(column, static_cast<int>(i));
    }
}

void RecordColumnArrangement::RestoreSetByHand(RecordsDataGridBase& grid, const std::vector<int>& after,
                                               const std::map<std::string, bool>& wanted, const Key& key,
                                               const VisibilityWriter& write) {
    for (int column : after) {
        const auto k = key(grid, column);
        if (!k) continue;
        const auto found = wanted.find(*k);
        // A column that did not exist before keeps the visibility it was generated with.
        if (found == wanted.end()) continue;
        const auto index = static_cast<std::size_t>(column);
        if (RecordColumnPlaneGate::ReadPreferredVisibility(grid, index) == found->second) continue;
        const bool available = grid.Records().Column(column).IsAvailable;
        // The old preference stands for both choice and selection, while the gate still decides
        // with the column's present availability.
        write(grid, column, RecordColumnPlaneGate::Resolve(grid, index, available, found->second, found->second));
    }
}

}  // namespace Ulzo::StudyViews
