#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Ulzo::StudyViews {

class RecordsDataGridBase;

// Keeps the user's column order and hand-made visibility across a rebuild of
// the record columns: surviving columns keep their relative order, new ones
// appear beside the column they follow in the rebuilt order.
struct RecordColumnArrangement {
    using Key = std::function<std::optional<std::string>(const RecordsDataGridBase& grid, int column)>;
    using VisibilityWriter = std::function<void(RecordsDataGridBase& grid, int column, bool shown)>;

    static std::optional<std::string> ByIdentifier(const RecordsDataGridBase& grid, int column);
    static std::optional<std::string> ByHeader(const RecordsDataGridBase& grid, int column);

    static void KeepAcross(RecordsDataGridBase& grid, const Key& key, const std::function<void()>& regenerate,
                           const VisibilityWriter& write);

    // Columns (logical indexes) in display order.
    static std::vector<int> InDisplayOrder(const RecordsDataGridBase& grid);
    static std::vector<int> Arrange(const RecordsDataGridBase& grid, const std::vector<int>& after,
                                    const std::vector<std::string>& before, const Key& key);
    static void Apply(RecordsDataGridBase& grid, const std::vector<int>& result);
    static std::map<std::string, bool> ReadPreferredVisibility(const RecordsDataGridBase& grid, const Key& key);
    static void RestoreSetByHand(RecordsDataGridBase& grid, const std::vector<int>& after,
                                 const std::map<std::string, bool>& wanted, const Key& key,
                                 const VisibilityWriter& write);
};

}  // namespace Ulzo::StudyViews
