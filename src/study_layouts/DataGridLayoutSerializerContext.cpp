/*
 * Converts a column arrangement to and from JSON and packs both directions into the type info a
 * file store works with. Reading throws on a wrong type instead of repairing it, but passes over
 * unknown properties and fills in missing ones. Writing goes through one routine, whose text is
 * either the result itself or parsed again where a JSON value is wanted.
 */
#include "study_layouts/DataGridLayoutSerializerContext.h"

#include <limits>

#include "services/IOException.h"
#include "services/JsonWriter.h"

namespace Ulzo::StudyLayouts {

using Ulzo::StudyLayouts::DataGridLayout;

namespace {

int ReadDisplayIndex(const nlohmann::json& value) {
    // A number with a fraction part is refused even when it is whole, such as 2.0.
    if (!value.is_number_integer())
        throw Ulzo::Services::JsonException("\"DisplayIndex\" must be a 32-bit integer number.");
    // Unsigned values need their own branch: 18446744073709551615 read as a signed number would
    // turn into -1 and pass the range check below. The comparison is made in 64 bits, before
    // narrowing could turn 4294967297 into 1.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            throw Ulzo::Services::JsonException("\"DisplayIndex\" is outside the 32-bit range.");
        return static_cast<int>(number);
    }
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw Ulzo::Services::JsonException("\"DisplayIndex\" is outside the 32-bit range.");
    return static_cast<int>(number);
}

std::shared_ptr<ColumnLayout> ReadEntry(const nlohmann::json& entry) {
    // A null entry would reach every consumer as a missing object; the file
    // is refused instead.
    if (!entry.is_object()) throw Ulzo::Services::JsonException("A column layout entry must be an object.");
    std::optional<std::string> identifier;
    // These values stand for properties the entry lacks: without "DisplayIndex" it asks for
    // position 0, and without "IsVisible" it hides its column.
    int displayIndex = 0;
    bool isVisible = false;
    // Names must match in case too, so "isVisible" is passed over like an unknown property.
    for (const auto& [key, value] : entry.items()) {
        if (key == "Identifier") {
            if (value.is_null()) identifier.reset();
            else if (value.is_string()) identifier = value.get<std::string>();
            else
                throw Ulzo::Services::JsonException("\"Identifier\" must be a string.");
        } else if (key == "DisplayIndex") {
            displayIndex = ReadDisplayIndex(value);
        } else if (key == "IsVisible") {
            if (!value.is_boolean()) throw Ulzo::Services::JsonException("\"IsVisible\" must be true or false.");
            isVisible = value.get<bool>();
        }
    }
    return std::make_shared<ColumnLayout>(std::move(identifier), displayIndex, isVisible);
}

}  // namespace

std::optional<DataGridLayout> DataGridLayoutSerializerContext::Read(const nlohmann::json& json) {
    // JSON null gives no layout at all, while an object whose "ColumnLayouts" is missing or null
    // gives an empty one.
    if (json.is_null()) return std::nullopt;
    if (!json.is_object()) throw Ulzo::Services::JsonException("A data grid layout must be an object.");
    DataGridLayout layout;
    const auto found = json.find("ColumnLayouts");
    if (found == json.end() || found->is_null()) return layout;
    if (!found->is_array()) throw Ulzo::Services::JsonException("\"ColumnLayouts\" must be an array.");
    // One bad entry throws out of the whole read, so a partly filled layout is never returned.
    for (const auto& entry : *found) layout.ColumnLayouts().Add(ReadEntry(entry));
    return layout;
}

static void WriteLayout(Ulzo::Services::JsonWriter& writer, const DataGridLayout& layout) {
    writer.StartObject();
    writer.WritePropertyName("ColumnLayouts");
    writer.StartArray();
    for (const auto& entry : layout.ColumnLayouts()) {
        // A null entry is left out because reading refuses it: written as null, it would make the
        // whole file unreadable.
        if (!entry) continue;
        writer.StartObject();
        writer.WritePropertyName("Identifier");
        // A missing identifier is written as null, which reads back as missing and so stays
        // distinct from an empty string.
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
    Ulzo::Services::JsonWriter writer(true);
    WriteLayout(writer, layout);
    return writer.Text();
}

nlohmann::ordered_json DataGridLayoutSerializerContext::ToJson(const DataGridLayout& layout) {
    Ulzo::Services::JsonWriter writer(false);
    WriteLayout(writer, layout);
    // The ordered type keeps the properties in the order they were written.
    return nlohmann::ordered_json::parse(writer.Text());
}

Ulzo::Services::JsonTypeInfo<DataGridLayout> DataGridLayoutSerializerContext::DataGridLayoutTypeInfo() {
    Ulzo::Services::JsonTypeInfo<DataGridLayout> info;
    info.Read = &DataGridLayoutSerializerContext::Read;
    // The plain JSON type sorts properties by name, so "DisplayIndex" comes before "Identifier"
    // here, whereas the text writer below puts "Identifier" first.
    info.Write = [](const DataGridLayout& layout) { return nlohmann::json::parse(WriteText(layout)); };
    info.Indent = 2;
    info.WriteText = &DataGridLayoutSerializerContext::WriteText;
    return info;
}

}  // namespace Ulzo::StudyLayouts
