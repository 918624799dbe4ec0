/*
 * Turns the three preset kinds into JSON objects and back. Each Write puts the kind's own members
 * first and leaves name and default flag to WriteBaseMembers; each reader looks members up by
 * name, so their order in the file does not matter. Options ties these functions into one list
 * setting per kind, which is how they get called for a whole list.
 */
#include "presets/SharedPresetSerialization.h"

#include "presets/LocationsSerializationContext.h"

namespace Ulzo::Presets {

using nlohmann::json;
using Ulzo::Services::JsonWriter;

namespace {

// Called last by each Write, inside the object the caller has opened, so these two members close
// the object in all three kinds.
void WriteBaseMembers(JsonWriter& writer, const PresetData& preset) {
    writer.WritePropertyName("Name");
    writer.WriteString(preset.Name());
    writer.WritePropertyName("IsDefault");
    writer.WriteBoolean(preset.IsDefault());
}

// A missing name gives an empty string; one that is present goes through ReadString, with the
// member name passed along.
std::string ReadName(const json& value) {
    const json* name = ContractJson::Find(value, "Name");
    return name ? ContractJson::ReadString(*name, "Name") : std::string();
}

bool ReadIsDefault(const json& value) {
    const json* isDefault = ContractJson::Find(value, "IsDefault");
    // The null check comes first, so an absent member means false and is never dereferenced.
    return isDefault && ContractJson::ReadBoolean(*isDefault, "IsDefault");
}

// The fallback covers only an absent member. A member that is present goes to ReadEnum, whatever
// it holds, and is not replaced by the fallback.
template <class Enum>
Enum ReadEnumOr(const json& value, std::string_view member, Enum fallback) {
    const json* found = ContractJson::Find(value, member);
    return found ? ContractJson::ReadEnum<Enum>(*found, member) : fallback;
}

}  // namespace

void SharedPresetSerializationContext::Write(JsonWriter& writer, const EphemerisPresetData& preset) {
    writer.StartObject();
    writer.WritePropertyName("Location");
    // A preset without a location still gets the member, as an explicit null.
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

void SharedPresetSerializationContext::Write(JsonWriter& writer, const SelectableBodiesPresetData& preset) {
    writer.StartObject();
    writer.WritePropertyName("BodyNumbers");
    ContractJson::WriteInt32List(writer, preset.BodyNumbers());
    writer.WritePropertyName("Category");
    // CategoryId is the enumeration cast to its number, which ReadEnumOr turns back into a
    // BodyListCategory under the same member name.
    writer.WriteInteger(preset.CategoryId());
    WriteBaseMembers(writer, preset);
    writer.EndObject();
}

void SharedPresetSerializationContext::Write(JsonWriter& writer, const ChartAspectsPresetData& preset) {
    writer.StartObject();
    writer.WritePropertyName("Items");
    ContractJson::WriteDoubleList(writer, preset.Items());
    writer.WritePropertyName("Category");
    writer.WriteInteger(preset.CategoryId());
    WriteBaseMembers(writer, preset);
    writer.EndObject();
}

std::shared_ptr<EphemerisPresetData> SharedPresetSerializationContext::ReadEphemerisPreset(const json& value) {
    ContractJson::RequireObject(value, "preset");
    const json* location = ContractJson::Find(value, "Location");
    // The members are read as arguments of one call, whose order C++ leaves open, so with several
    // bad members it is not fixed which one is reported.
    return std::make_shared<EphemerisPresetData>(
        ReadName(value), location ? LocationJson::Read(*location) : nullptr,
        ReadEnumOr(value, "ZodiacSystem", EphemerisEngine::ZodiacSystem{}),
        ReadEnumOr(value, "CoordinateOrigin", EphemerisEngine::CoordinateOrigin{}),
        ReadEnumOr(value, "ReferencePlane", EphemerisEngine::ReferencePlane{}), ReadIsDefault(value));
}

std::shared_ptr<SelectableBodiesPresetData> SharedPresetSerializationContext::ReadSelectableBodiesPreset(
    const json& value) {
    ContractJson::RequireObject(value, "preset");
    const json* bodyNumbers = ContractJson::Find(value, "BodyNumbers");
    return std::make_shared<SelectableBodiesPresetData>(
        ReadName(value),
        bodyNumbers ? ContractJson::ReadInt32List(*bodyNumbers, "BodyNumbers") : std::vector<std::int32_t>{},
        ReadEnumOr(value, "Category", BodyListCategory::Single), ReadIsDefault(value));
}

std::shared_ptr<ChartAspectsPresetData> SharedPresetSerializationContext::ReadChartAspectsPreset(const json& value) {
    ContractJson::RequireObject(value, "preset");
    const json* items = ContractJson::Find(value, "Items");
    return std::make_shared<ChartAspectsPresetData>(
        ReadName(value), items ? ContractJson::ReadDoubleList(*items, "Items") : std::vector<double>{},
        ReadEnumOr(value, "Category", AspectListCategory::ChartMundane), ReadIsDefault(value));
}

const SharedPresetSerialization::Settings& SharedPresetSerialization::Options() {
    using Context = SharedPresetSerializationContext;
    // A function-local static is built on the first call, and C++ makes callers on other threads
    // wait until it is ready. The three entries must stay in the order in which Settings declares
    // its members.
    static const Settings settings{
        ElementListTypeInfo<EphemerisPresetData>(
            true, [](JsonWriter& writer, const EphemerisPresetData& preset) { Context::Write(writer, preset); },
            &Context::ReadEphemerisPreset),
        ElementListTypeInfo<SelectableBodiesPresetData>(
            true, [](JsonWriter& writer, const SelectableBodiesPresetData& preset) { Context::Write(writer, preset); },
            &Context::ReadSelectableBodiesPreset),
        ElementListTypeInfo<ChartAspectsPresetData>(
            true, [](JsonWriter& writer, const ChartAspectsPresetData& preset) { Context::Write(writer, preset); },
            &Context::ReadChartAspectsPreset),
    };
    return settings;
}

}  // namespace Ulzo::Presets
