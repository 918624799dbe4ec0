#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "services/Infrastructure/JsonTypeInfo.h"
#include "studies/layouts/DataGridLayout.h"

namespace Vantel::Controls::SwissEph::Services {

// The JSON form of a column layout, shared by the default layout files and
// the layouts a workspace file embeds per study. Keys are matched exactly,
// unknown keys are skipped, numbers must be JSON numbers.
struct DataGridLayoutSerializerContext {
    using DataGridLayout = PresentationServices::Services::DataGridLayout;

    // Throws nlohmann::json::exception or JsonException for a value it does
    // not accept; a JSON null gives no layout.
    static std::optional<DataGridLayout> Read(const nlohmann::json& json);
    // Indented, "ColumnLayouts" with entries {"Identifier", "DisplayIndex",
    // "IsVisible"} in this order; an absent identifier is written as null.
    static std::string WriteText(const DataGridLayout& layout);
    // For embedding into a larger document, members in the same order.
    static nlohmann::ordered_json ToJson(const DataGridLayout& layout);

    static Infrastructure::JsonTypeInfo<DataGridLayout> DataGridLayoutTypeInfo();
};

}  // namespace Vantel::Controls::SwissEph::Services
