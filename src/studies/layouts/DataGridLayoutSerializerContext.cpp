/*
 * Converts data grid layouts to and from JSON. Read checks types and ranges strictly and throws
 * JsonException on a mismatch, while both writing paths go through WriteLayout, so text and JSON
 * forms hold the same fields. DataGridLayoutTypeInfo bundles these functions for generic JSON
 * code.
 */
#include "studies/layouts/DataGridLayoutSerializerContext.h"

#include <limits>

#include "services/Infrastructure/IOException.h"
#include "services/Infrastructure/JsonWriter.h"

namespace Vantel::Controls::SwissEph::Services {

using PresentationServices::Services::ColumnLayout;
using PresentationServices::Services::DataGridLayout;

namespace {

// Unsigned values get their own branch because reading a huge one as int64 could wrap:
// 18446744073709551615 would become -1 and pass the range check. As it is, 2147483647 is accepted,
// 2147483648 throws, and 1.0 is refused as not an integer.
int ReadDisplayIndex(const nlohmann::json& value) {
    if (!value.is_number_integer())
        throw Infrastructure::JsonException("\"DisplayIndex\" must be a 32-bit integer number.");
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            throw Infrastructure::JsonException("\"DisplayIndex\" is outside the 32-bit range.");
        return static_cast<int>(number);
    }
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw Infrastructure::JsonException("\"DisplayIndex\" is outside the 32-bit range.");
    return static_cast<int>(number);
}

std::shared_ptr<ColumnLayout> ReadEntry(const nlohmann::json& entry) {
    // A null entry would reach every consumer as a missing object; the file
    // is refused instead.
    if (!entry.is_object()) throw Infrastructure::JsonException("A column layout entry must be an object.");
    // Defaults for absent keys: an empty object gives a hidden column at index 0 without an
    // identifier. Unknown keys are ignored.
    std::optional<std::string> identifier;
    int displayIndex = 0;
    bool isVisible = false;
    for (const auto& [key, value] : entry.items()) {
        if (key == "Identifier") {
            if (value.is_null()) identifier.reset();
            else if (value.is_string()) identifier = value.get<std::string>();
            else throw Infrastructure::JsonException("\"Identifier\" must be a string.");
        } else if (key == "DisplayIndex") {
            displayIndex = ReadDisplayIndex(value);
        } else if (key == "IsVisible") {
            if (!value.is_boolean()) throw Infrastructure::JsonException("\"IsVisible\" must be true or false.");
            isVisible = value.get<bool>();
        }
    }
    return std::make_shared<ColumnLayout>(std::move(identifier), displayIndex, isVisible);
}

}  // namespace

// A JSON null means no layout, whereas a missing or null ColumnLayouts gives an empty one. One bad
// entry throws and abandons the whole layout.
std::optional<DataGridLayout> DataGridLayoutSerializerContext::Read(const nlohmann::json& json) {
    if (json.is_null()) return std::nullopt;
    if (!json.is_object()) throw Infrastructure::JsonException("A data grid layout must be an object.");
    DataGridLayout layout;
    const auto found = json.find("ColumnLayouts");
    if (found == json.end() || found->is_null()) return layout;
    if (!found->is_array()) throw Infrastructure::JsonException("\"ColumnLayouts\" must be an array.");
    for (const auto& entry : *found) layout.ColumnLayouts().Add(ReadEntry(entry));
    return layout;
}

static void WriteLayout(Infrastructure::JsonWriter& writer, const DataGridLayout& layout) {
    writer.StartObject();
    writer.WritePropertyName("ColumnLayouts");
    writer.StartArray();
    for (const auto& entry : layout.ColumnLayouts()) {
        // Null entries are left out, because ReadEntry would refuse the file when it is read back.
        if (!entry) continue;
        writer.StartObject();
        writer.WritePropertyName("Identifier");
        // A missing identifier is written as null, which ReadEntry turns back into a missing one,
        // so it stays distinct from an empty string.
        if (entry->Identifier()) writer.WriteString(*entry->Identifier());
        else writer.WriteNull();
        writer.WritePropertyName("DisplayIndex");
        writer.WriteInteger(entry->DisplayIndex());
        writer.WritePropertyName("IsVisible");
        writer.WriteBoolean(entry->IsVisible());
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
}

std::string DataGridLayoutSerializerContext::WriteText(const DataGridLayout& layout) {
    Infrastructure::JsonWriter writer(true);
    WriteLayout(writer, layout);
    return writer.Text();
}

// Parses the written text into ordered_json, which keeps the order of WriteLayout: Identifier,
// DisplayIndex, IsVisible.
nlohmann::ordered_json DataGridLayoutSerializerContext::ToJson(const DataGridLayout& layout) {
    Infrastructure::JsonWriter writer(false);
    WriteLayout(writer, layout);
    return nlohmann::ordered_json::parse(writer.Text());
}

Infrastructure::JsonTypeInfo<DataGridLayout> DataGridLayoutSerializerContext::DataGridLayoutTypeInfo() {
    Infrastructure::JsonTypeInfo<DataGridLayout> info;
    info.Read = &DataGridLayoutSerializerContext::Read;
    // Plain nlohmann::json sorts its keys, so here DisplayIndex comes before Identifier. Use
    // WriteText where the written order matters.
    info.Write = [](const DataGridLayout& layout) { return nlohmann::json::parse(WriteText(layout)); };
    info.Indent = 2;
    info.WriteText = &DataGridLayoutSerializerContext::WriteText;
    return info;
}

}  // namespace Vantel::Controls::SwissEph::Services
