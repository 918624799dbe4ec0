#include "presets/SharedPresetSerialization.h"

#include "presets/LocationsSerializationContext.h"

namespace Vantel::AppServices::SwissEph::Serialization {

using Infrastructure::JsonWriter;
using nlohmann::json;

namespace {

void WriteBaseMembers(JsonWriter& writer, const Core::PresetBase& preset) {
    writer.WritePropertyName("Name");
    writer.WriteString(preset.Name());
    writer.WritePropertyName("IsDefault");
    writer.WriteBoolean(preset.IsDefault());
}

std::string ReadName(const json& value) {
    const json* name = ContractJson::Find(value, "Name");
    return name ? ContractJson::ReadString(*name, "Name") : std::string();
}

// "IsDefault" is no constructor parameter: it is assigned once the preset exists.
template <class Preset>
std::shared_ptr<Preset> WithDefaultFlag(std::shared_ptr<Preset> preset, const json& value) {
    if (const json* isDefault = ContractJson::Find(value, "IsDefault"))
        preset->SetIsDefault(ContractJson::ReadBoolean(*isDefault, "IsDefault"));
    return preset;
}

template <class Enum>
Enum ReadEnumOr(const json& value, std::string_view member, Enum fallback) {
    const json* found = ContractJson::Find(value, member);
    return found ? ContractJson::ReadEnum<Enum>(*found, member) : fallback;
}

}  // namespace

void SharedPresetSerializationContext::Write(JsonWriter& writer, const EphemerisPreset& preset) {
    writer.StartObject();
    writer.WritePropertyName("Location");
    if (preset.Location()) LocationJson::Write(writer, *preset.Location());
    else writer.WriteNull();
    writer.WritePropertyName("ZodiacSystem");
    writer.WriteInteger(static_cast<std::int32_t>(preset.ZodiacSystem()));
    writer.WritePropertyName("CoordinateOrigin");
    writer.WriteInteger(static_cast<std::int32_t>(preset.CoordinateOrigin()));
    writer.WritePropertyName("ReferencePlane");
    writer.WriteInteger(static_cast<std::int32_t>(preset.ReferencePlane()));
    WriteBaseMembers(writer, preset);
    writer.EndObject();
}

void SharedPresetSerializationContext::Write(JsonWriter& writer, const SelectableBodiesPreset& preset) {
    writer.StartObject();
    writer.WritePropertyName("BodyNumbers");
    ContractJson::WriteInt32List(writer, preset.BodyNumbers());
    writer.WritePropertyName("Category");
    writer.WriteInteger(preset.CategoryId());
    WriteBaseMembers(writer, preset);
    writer.EndObject();
}

void SharedPresetSerializationContext::Write(JsonWriter& writer, const ChartAspectsPreset& preset) {
    writer.StartObject();
    writer.WritePropertyName("Items");
    ContractJson::WriteDoubleList(writer, preset.Items());
    writer.WritePropertyName("Category");
    writer.WriteInteger(preset.CategoryId());
    WriteBaseMembers(writer, preset);
    writer.EndObject();
}

std::shared_ptr<EphemerisPreset> SharedPresetSerializationContext::ReadEphemerisPreset(const json& value) {
    ContractJson::RequireObject(value, "preset");
    const json* location = ContractJson::Find(value, "Location");
    return WithDefaultFlag(
        std::make_shared<EphemerisPreset>(
            ReadName(value), location ? LocationJson::Read(*location) : nullptr,
            ReadEnumOr(value, "ZodiacSystem", SwissEphemeris::ZodiacSystem{}),
            ReadEnumOr(value, "CoordinateOrigin", SwissEphemeris::CoordinateOrigin{}),
            ReadEnumOr(value, "ReferencePlane", SwissEphemeris::ReferencePlane{})),
        value);
}

std::shared_ptr<SelectableBodiesPreset> SharedPresetSerializationContext::ReadSelectableBodiesPreset(const json& value) {
    ContractJson::RequireObject(value, "preset");
    const json* bodyNumbers = ContractJson::Find(value, "BodyNumbers");
    return WithDefaultFlag(
        std::make_shared<SelectableBodiesPreset>(
            ReadName(value), bodyNumbers ? ContractJson::ReadInt32List(*bodyNumbers, "BodyNumbers") : std::vector<std::int32_t>{},
            ReadEnumOr(value, "Category", BodyListCategory::Single)),
        value);
}

std::shared_ptr<ChartAspectsPreset> SharedPresetSerializationContext::ReadChartAspectsPreset(const json& value) {
    ContractJson::RequireObject(value, "preset");
    const json* items = ContractJson::Find(value, "Items");
    return WithDefaultFlag(
        std::make_shared<ChartAspectsPreset>(ReadName(value),
                                             items ? ContractJson::ReadDoubleList(*items, "Items") : std::vector<double>{},
                                             ReadEnumOr(value, "Category", AspectListCategory::ChartMundane)),
        value);
}

const SharedPresetSerialization::Settings& SharedPresetSerialization::Options() {
    using Context = SharedPresetSerializationContext;
    static const Settings settings{
        ElementListTypeInfo<EphemerisPreset>(
            true, [](JsonWriter& writer, const EphemerisPreset& preset) { Context::Write(writer, preset); },
            &Context::ReadEphemerisPreset),
        ElementListTypeInfo<SelectableBodiesPreset>(
            true, [](JsonWriter& writer, const SelectableBodiesPreset& preset) { Context::Write(writer, preset); },
            &Context::ReadSelectableBodiesPreset),
        ElementListTypeInfo<ChartAspectsPreset>(
            true, [](JsonWriter& writer, const ChartAspectsPreset& preset) { Context::Write(writer, preset); },
            &Context::ReadChartAspectsPreset),
    };
    return settings;
}

}  // namespace Vantel::AppServices::SwissEph::Serialization
