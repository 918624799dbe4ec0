#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Ulzo::Records {

// Identifiers that tie grid columns, saved layouts and exports to a record's
// fields: "DateTime", "RecordTypeName" and "RecordMetrics[n]" for cell n.
struct RecordColumnIds {
    static constexpr std::string_view DateTime = "DateTime";
    static constexpr std::string_view RecordTypeName = "RecordTypeName";
    static constexpr std::string_view MetricPrefix = "RecordMetrics[";

    static std::string Compose(int index);
    // The cell index of a "RecordMetrics[n]" id, white space and a leading
    // sign allowed around n. A negative n is refused: ids come from saved
    // layouts, and a cell index must never reach before the first cell.
    static bool TryParseMetricIndex(std::string_view id, int& index);
    // The index when it also names a cell of a row with `cellCount` cells.
    static std::optional<size_t> CellIndex(std::string_view id, size_t cellCount);
};

}  // namespace Ulzo::Records
