/*
 * Stores a cell format as a named object of four integers and reads it back. Both directions go
 * through one small helper per field, so a new field needs a line in Write and one in Read under
 * the same name.
 */
#include "workspace_models/CellFormatJson.h"

#include "ephemeris/StrictJson.h"
#include "services/IOException.h"
#include "services/JsonWriter.h"

namespace Ulzo::WorkspaceModels {

using Ulzo::EphemerisEngine::CellFormat;

namespace {

template <class T>
void ReadInto(const nlohmann::ordered_json& object, const char* member, T& field) {
    // A missing member leaves the field as it was: {"Decimals": 3} changes the decimals and keeps
    // the other three defaults. The cast does not check that the number is one the field's type
    // names.
    if (const auto it = object.find(member); it != object.end())
        field = static_cast<T>(Ulzo::EphemerisEngine::ReadInt32(*it, member));
}

void WriteField(Ulzo::Services::JsonWriter& writer, const char* member, auto value) {
    writer.WritePropertyName(member);
    writer.WriteInteger(static_cast<int32_t>(value));
}

}  // namespace

void CellFormatJson::Write(Ulzo::Services::JsonWriter& writer, const CellFormat& format) {
    writer.WritePropertyName(Member);
    writer.StartObject();
    WriteField(writer, "Decimals", format.Decimals);
    WriteField(writer, "Angles", format.Angles);
    WriteField(writer, "RightAscension", format.RightAscension);
    WriteField(writer, "Distance", format.Distance);
    writer.EndObject();
}

CellFormat CellFormatJson::Read(const nlohmann::ordered_json& value) {
    if (!value.is_object()) throw Ulzo::Services::JsonException("The JSON value of \"CellFormat\" is not an object.");
    CellFormat format;
    ReadInto(value, "Decimals", format.Decimals);
    ReadInto(value, "Angles", format.Angles);
    ReadInto(value, "RightAscension", format.RightAscension);
    ReadInto(value, "Distance", format.Distance);
    return format;
}

}  // namespace Ulzo::WorkspaceModels
