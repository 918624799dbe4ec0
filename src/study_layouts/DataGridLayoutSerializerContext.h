#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "services/JsonTypeInfo.h"
#include "study_layouts/DataGridLayout.h"

namespace Ulzo::StudyLayouts {

// The JSON form of a column layout, shared by the default layout files and
// the layouts a workspace file embeds per study. Keys are matched exactly,
// unknown keys are skipped, numbers must be JSON numbers.
struct DataGridLayoutSerializerContext {
    using DataGridLayout = Ulzo::StudyLayouts::DataGridLayout;

    // Throws nlohmann::json::exception or JsonException for a value it does
    // not accept; a JSON null gives no layout.
    static std::optional<DataGridLayout> Read(const nlohmann::json& json);
    // Indented, "ColumnLayouts" with entries {"Identifier", "DisplayIndex",
    // "IsVisible"} in this order; an absent identifier is written as null.
    static std::string WriteText(const DataGridLayout& layout);
    // For embedding into a larger document, members in the same order.
    static nlohmann::ordered_json ToJson(const DataGridLayout& layout);

    static Ulzo::Services::JsonTypeInfo<DataGridLayout> DataGridLayoutTypeInfo();
};

}  // namespace Ulzo::StudyLayouts
