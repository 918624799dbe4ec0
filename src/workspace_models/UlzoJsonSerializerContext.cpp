/*
 * Converts workspace documents, default settings, studies, records and grid layouts to JSON and
 * back. Writers push members into a JsonWriter one after another, so the records of a large study
 * never need a tree of their own. Readers work on an ordered tree that Parse builds while the
 * member rules are checked. A document is read one root member at a time, each study passing
 * through AddStudyElement to ReadStudyOfType. In general an absent member takes a default, while
 * one of the wrong kind throws.
 */
#include "workspace_models/UlzoJsonSerializerContext.h"

#include <algorithm>
#include <sstream>
#include <typeindex>
#include <vector>

#include "JsonMemberRules.h"
#include "ephemeris/BodyJsonConverter.h"
#include "ephemeris/DateTimeUTCJsonConverter.h"
#include "ephemeris/StrictJson.h"
#include "presets/LocationsSerializationContext.h"
#include "records/SettingsBeyondSchema2.h"
#include "records/StoredSettingsRules.h"
#include "services/IOException.h"
#include "workspace_models/AyanamsaJson.h"
#include "workspace_models/CellFormatJson.h"
#include "workspace_models/JsonValueForms.h"
#include "workspace_models/StudyEventsJson.h"
#include "workspace_models/StudyTypePolymorphism.h"
#include "workspace_models/TimeColumnsJson.h"
#include "workspace_models/WorkspaceFileProblems.h"

namespace Ulzo::WorkspaceModels {

using Json = UlzoJsonSerializerContext::Json;
using Ulzo::Presets::LocationJson;
using Ulzo::Records::EphemeridesStudy;
using Ulzo::Records::RecordType;
using Ulzo::Records::SettingsBeyondSchema2;
using Ulzo::Services::JsonException;
using Ulzo::Services::JsonWriter;
using Ulzo::StudyLayouts::ColumnLayout;
using namespace Ulzo::EphemerisEngine;
using Ulzo::EphemerisEngine::BodyJsonConverter;
using Ulzo::EphemerisEngine::DateTimeUTCJsonConverter;

namespace {

void RequireObject(const Json& value, std::string_view what) {
    if (!value.is_object()) throw JsonException("The JSON value of " + std::string(what) + " is not an object.");
}

void RequireArray(const Json& value, std::string_view member) {
    if (!value.is_array()) throw JsonException("The JSON value of \"" + std::string(member) + "\" is not an array.");
}

// A null pointer means the member is absent; a member holding JSON null gives a pointer to that
// null value, so callers can tell the two apart. The pointer is valid only as long as the object
// is alive and unchanged.
const Json* Find(const Json& object, std::string_view member) {
    const auto it = object.find(member);
    return it == object.end() ? nullptr : &*it;
}

// Null reads as empty text, like an absent string.
std::string ReadString(const Json& value, std::string_view member) {
    if (value.is_null()) return {};
    if (!value.is_string()) throw JsonException("The JSON value of \"" + std::string(member) + "\" is not a string.");
    return value.get<std::string>();
}

// Unlike ReadString this refuses null. The view refers to the text inside the value, so the value
// must outlive it.
std::string_view RequireString(const Json& value, std::string_view member) {
    if (!value.is_string()) throw JsonException("The JSON value of \"" + std::string(member) + "\" is not a string.");
    return value.get_ref<const std::string&>();
}

bool ReadBoolean(const Json& value, std::string_view member) {
    if (!value.is_boolean()) throw JsonException("The JSON value of \"" + std::string(member) + "\" is not true or false.");
    return value.get<bool>();
}

// The full qualification is needed: an unqualified call would find this function again and
// recurse.
int32_t ReadInt32(const Json& value, std::string_view member) {
    return Ulzo::EphemerisEngine::ReadInt32(value, member);
}

// Only an absent member takes the default. The number is cast without asking whether the enum
// defines it, so a caller that needs a defined value has to check afterwards, as
// ReadWorkspaceDefaultSettings does.
template <class Enum>
Enum ReadCode(const Json* value, std::string_view member, Enum absent) {
    return value ? static_cast<Enum>(ReadInt32(*value, member)) : absent;
}

// A member of the settings studies and default settings share beyond
// schema 2, read into `settings`; false for any other member.
bool ReadBeyondSchema2Member(std::string_view member, const Json& item, SettingsBeyondSchema2& settings) {
    // The result says whether the name was recognised, which lets the study reader go on to its
    // other members. A recognised member with a bad value throws instead of returning false.
    if (member == "KeepClockTime")
        settings.KeepClockTime = ReadBoolean(item, member);
    else if (member == "TimeScale")
        settings.TimeScale = static_cast<TimeScale>(ReadInt32(item, member));
    else if (member == AyanamsaJson::Member)
        settings.Ayanamsa = AyanamsaJson::Read(item);
    else if (member == CellFormatJson::Member)
        settings.CellFormat = CellFormatJson::Read(item);
    else if (member == TimeColumnsJson::Member)
        settings.TimeColumns = TimeColumnsJson::Read(item);
    else
        return false;
    return true;
}

LocalDateTime ReadDateTime(const Json* value, std::string_view member) {
    // An absent date becomes 1 January of year 1; a date that is present but null is refused as
    // not being a string.
    if (!value) return MakeLocalDateTime(1, 1, 1);
    return JsonValueForms::ParseDateTime(RequireString(*value, member), member);
}

std::shared_ptr<Location> ReadLocation(const Json& value) {
    // The location reader of the reference data is the one form of a location.
    return LocationJson::Read(nlohmann::json(value));
}

// Takes enums and plain integers alike. Enums are stored by number, so renumbering an enumerator
// would change the meaning of files already written.
void WriteCode(JsonWriter& writer, std::string_view member, auto code) {
    writer.WritePropertyName(member);
    writer.WriteInteger(static_cast<int32_t>(code));
}

// The clock settings among them, where a study writes them: only those
// that differ from what studies had before they existed.
void WriteClockSettings(JsonWriter& writer, const SettingsBeyondSchema2& settings) {
    // False is expressed by leaving the member out, so true is the only value written.
    if (settings.KeepClockTime) {
        writer.WritePropertyName("KeepClockTime");
        writer.WriteBoolean(true);
    }
    if (settings.TimeScale != TimeScale::Local) WriteCode(writer, "TimeScale", settings.TimeScale);
    if (TimeColumnsJson::IsWritten(settings.TimeColumns)) TimeColumnsJson::Write(writer, settings.TimeColumns);
}

// All of them that differ from the defaults, so default settings without
// any are stored as before.
void WriteBeyondSchema2(JsonWriter& writer, const SettingsBeyondSchema2& settings) {
    // Studies do not come through here: their writer calls WriteClockSettings and places the
    // ayanamsa and the cell format itself. A setting added only in this function would therefore
    // be missing from studies.
    WriteClockSettings(writer, settings);
    if (AyanamsaJson::IsWritten(settings.Ayanamsa)) AyanamsaJson::Write(writer, settings.Ayanamsa);
    if (CellFormatJson::IsWritten(settings.CellFormat)) CellFormatJson::Write(writer, settings.CellFormat);
}

void WriteText(JsonWriter& writer, std::string_view member, std::string_view text) {
    writer.WritePropertyName(member);
    writer.WriteString(text);
}

template <class T>
std::vector<T> ReadArray(const Json& value, std::string_view member, auto readElement) {
    std::vector<T> items;
    // Null reads as an empty list, like an absent array. Any other value that is not an array
    // throws, and so does the first element its reader refuses, so no partial list is returned.
    if (value.is_null()) return items;
    RequireArray(value, member);
    items.reserve(value.size());
    for (const Json& element : value) items.push_back(readElement(element));
    return items;
}

}  // namespace

namespace {

// Builds the parsed value as the library's own builder does, under the
// files' member rules. (The library's callback parser would check them too,
// but it rescans a whole array at the end of each of its objects: minutes for
// a study with a few hundred thousand records.)
class CheckedBuilder {
public:
    using Dom = nlohmann::detail::json_sax_dom_parser<Json>;

    // The tree builder keeps a reference to root and fills it as events arrive, so root must
    // outlive this object. The builder belongs to the library's detail namespace, so an update of
    // the library may change it.
    explicit CheckedBuilder(Json& root) : dom_(root) {}

    // Scalars go straight to the tree; the member rules follow only keys and the opening and
    // closing of objects and arrays.
    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) { return dom_.number_float(value, text); }
    bool string(Json::string_t& value) { return dom_.string(value); }
    bool binary(Json::binary_t& value) { return dom_.binary(value); }

    // The rules hear of each structural event before the tree does, so an exception from them ends
    // the parse before the tree grows. Starts and ends must both be forwarded, or the rules would
    // lose track of which object a key belongs to.
    bool start_object(std::size_t size) {
        rules_.StartObject();
        return dom_.start_object(size);
    }
    bool key(Json::string_t& name) {
        // Checked first because the tree builder receives the name by non-const reference and is
        // free to take its contents.
        rules_.Key(name);
        return dom_.key(name);
    }
    bool end_object() {
        rules_.EndObject();
        return dom_.end_object();
    }
    bool start_array(std::size_t size) {
        rules_.StartArray();
        return dom_.start_array(size);
    }
    bool end_array() {
        rules_.EndArray();
        return dom_.end_array();
    }
    // Passed on as the library raised it, so a parse error stays one.
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        return dom_.parse_error(position, token, error);
    }

private:
    Dom dom_;
    JsonMemberRules rules_;
};

}  // namespace

Json UlzoJsonSerializerContext::Parse(std::string_view text) {
    Json root;
    CheckedBuilder builder(root);
    // The result can be ignored: the tree builder allows exceptions by default, so malformed or
    // empty text leaves here as a parse_error and root is returned only when complete.
    Json::sax_parse(text, &builder);
    return root;
}

// ---- Default settings ----

void UlzoJsonSerializerContext::Write(JsonWriter& writer, const DefaultSettingsModel* settings) {
    // Missing settings are stored as null, which ReadDefaultSettings turns back into a null
    // pointer.
    if (!settings) {
        writer.WriteNull();
        return;
    }
    writer.StartObject();
    writer.WritePropertyName("Location");
    if (settings->Location) LocationJson::Write(writer, *settings->Location);
    else writer.WriteNull();
    WriteCode(writer, "ZodiacSystem", settings->ZodiacSystem);
    WriteCode(writer, "CoordinateOrigin", settings->CoordinateOrigin);
    WriteCode(writer, "ReferencePlane", settings->ReferencePlane);
    WriteText(writer, "StartDateTime", JsonValueForms::FormatDateTime(settings->StartDateTime));
    WriteText(writer, "StartTime", JsonValueForms::FormatTimeSpan(settings->StartTime));
    WriteText(writer, "EndDateTime", JsonValueForms::FormatDateTime(settings->EndDateTime));
    WriteCode(writer, "Interval", settings->Interval);
    WriteCode(writer, "TimeUnit", settings->TimeUnit);
    WriteBeyondSchema2(writer, settings->BeyondSchema2);
    writer.EndObject();
}

// Accepts enum numbers that no enumerator has; ReadWorkspaceDefaultSettings adds those checks for
// workspace files. Null gives a null pointer, while an empty object gives settings made up
// entirely of defaults.
std::shared_ptr<DefaultSettingsModel> UlzoJsonSerializerContext::ReadDefaultSettings(const Json& value) {
    if (value.is_null()) return nullptr;
    RequireObject(value, "the default settings");
    const Json* location = Find(value, "Location");
    auto settings = std::make_shared<DefaultSettingsModel>(
        location ? ReadLocation(*location) : nullptr,
        ReadCode(Find(value, "ZodiacSystem"), "ZodiacSystem", ZodiacSystem::Tropical),
        ReadCode(Find(value, "CoordinateOrigin"), "CoordinateOrigin", CoordinateOrigin::Geocentric),
        ReadCode(Find(value, "ReferencePlane"), "ReferencePlane", ReferencePlane::Ecliptic),
        ReadDateTime(Find(value, "StartDateTime"), "StartDateTime"),
        ReadDateTime(Find(value, "EndDateTime"), "EndDateTime"));
    if (const Json* startTime = Find(value, "StartTime"))
        settings->StartTime = JsonValueForms::ParseTimeSpan(RequireString(*startTime, "StartTime"), "StartTime");
    // Interval and TimeUnit have no constructor argument, so when absent they keep the values the
    // new model starts with.
    if (const Json* interval = Find(value, "Interval")) settings->Interval = ReadInt32(*interval, "Interval");
    settings->TimeUnit = ReadCode(Find(value, "TimeUnit"), "TimeUnit", settings->TimeUnit);
    // The result is ignored, because this loop also passes the members read above as well as
    // unknown ones, and neither is an error.
    for (const auto& [member, item] : value.items()) ReadBeyondSchema2Member(member, item, settings->BeyondSchema2);
    // Whichever file they come from, they are held to a study's rules.
    settings->BeyondSchema2.Validate("The default settings have");
    return settings;
}

// Adds the stricter checks on top of ReadDefaultSettings: enum codes must be defined, and
// location, dates and interval must pass the rules for stored settings. Null settings have nothing
// to check and are returned as they are.
std::shared_ptr<DefaultSettingsModel> UlzoJsonSerializerContext::ReadWorkspaceDefaultSettings(const Json& value) {
    auto settings = ReadDefaultSettings(value);
    if (!settings) return settings;
    using Ulzo::Records::StoredSettingsRules;
    // Starts the message of each failed check, so the user can tell the default settings from a
    // study.
    const std::string holder = "The default settings have";
    StoredSettingsRules::CheckDefined(holder, "ZodiacSystem", settings->ZodiacSystem);
    StoredSettingsRules::CheckDefined(holder, "CoordinateOrigin", settings->CoordinateOrigin);
    StoredSettingsRules::CheckDefined(holder, "ReferencePlane", settings->ReferencePlane);
    StoredSettingsRules::CheckDefined(holder, "TimeUnit", settings->TimeUnit);
    if (settings->Location) StoredSettingsRules::CheckLocation(holder, *settings->Location);
    StoredSettingsRules::CheckDate(holder, "StartDateTime", settings->StartDateTime);
    StoredSettingsRules::CheckDate(holder, "EndDateTime", settings->EndDateTime);
    StoredSettingsRules::CheckInterval(holder, settings->Interval);
    return settings;
}

const Ulzo::Services::JsonTypeInfo<std::shared_ptr<DefaultSettingsModel>>&
UlzoJsonSerializerContext::DefaultSettingsModelInfo() {
    using Settings = std::shared_ptr<DefaultSettingsModel>;
    // Bundles the conversions for code that handles settings through JsonTypeInfo. The tree form
    // is made by parsing the text form, so both come from the single writer above and cannot drift
    // apart. The object is static, which keeps the returned reference valid.
    static const Ulzo::Services::JsonTypeInfo<Settings> info{
        [](const nlohmann::json& json) -> std::optional<Settings> {
            // Copies the sorted tree into the ordered type the readers here take. Null settings
            // become an empty optional, not an optional holding a null pointer.
            auto settings = ReadDefaultSettings(Json(json));
            if (!settings) return std::nullopt;
            return settings;
        },
        [](const Settings& settings) { return nlohmann::json::parse(WriteSettingsText(settings)); }, 2,
        [](const Settings& settings) { return WriteSettingsText(settings); }};
    return info;
}

// A null pointer is allowed and gives the text null.
std::string UlzoJsonSerializerContext::WriteSettingsText(const std::shared_ptr<DefaultSettingsModel>& settings) {
    JsonWriter writer(true);
    Write(writer, settings.get());
    return writer.Text();
}

// ---- Workspace ----

void UlzoJsonSerializerContext::Write(JsonWriter& writer, const Workspace& workspace) {
    writer.StartObject();
    WriteText(writer, "Name", workspace.Name);
    writer.EndObject();
}

std::shared_ptr<UlzoJsonSerializerContext::Workspace> UlzoJsonSerializerContext::ReadWorkspace(const Json& value) {
    // Null is passed on as a null pointer so that the caller can decide; ReadDocumentMember
    // refuses it. A workspace object without a name is accepted and gets an empty one.
    if (value.is_null()) return nullptr;
    RequireObject(value, "\"Workspace\"");
    const Json* name = Find(value, "Name");
    return std::make_shared<Workspace>(name ? ReadString(*name, "Name") : std::string());
}

// ---- Records ----

void UlzoJsonSerializerContext::Write(JsonWriter& writer, const Record& record) {
    writer.StartObject();
    // The converter's text form, without a parsed value per record.
    WriteText(writer, "DateTimeUtc", record.DateTimeUtc().ToString());
    WriteText(writer, "DateTime", JsonValueForms::FormatDateTime(record.DateTime()));
    // Written only on a wall-clock time the zone repeats, whose text names its offset.
    if (record.ShowsOffset()) {
        writer.WritePropertyName("ShowsOffset");
        writer.WriteBoolean(true);
    }
    // The code is what identifies the type when reading; the name beside it is stored and read
    // back as plain text, without being compared with the code.
    WriteCode(writer, "RecordType", record.Type());
    WriteText(writer, "RecordTypeName", record.RecordTypeName());
    writer.WritePropertyName("RecordMetrics");
    writer.StartArray();
    for (const auto& cell : record.RecordMetrics()) writer.WriteString(cell);
    writer.EndArray();
    writer.EndObject();
}

UlzoJsonSerializerContext::Record UlzoJsonSerializerContext::ReadRecord(const Json& value) {
    RequireObject(value, "a record");
    // A row without its time cannot be placed in the grid or the export.
    const Json* utc = Find(value, "DateTimeUtc");
    const Json* local = Find(value, "DateTime");
    if (!utc || !local) throw JsonException("A record lacks \"DateTimeUtc\" or \"DateTime\".");
    const Json* type = Find(value, "RecordType");
    const Json* typeName = Find(value, "RecordTypeName");
    const Json* metrics = Find(value, "RecordMetrics");
    const Json* showsOffset = Find(value, "ShowsOffset");
    // The local time is known to be present here, so the year 1 default of ReadDateTime cannot
    // apply. The other members are optional: a missing type reads as geocentric, missing metrics
    // as no cells, a null cell as empty text and a missing ShowsOffset as false.
    return Record(DateTimeUTCJsonConverter::Read(*utc), ReadDateTime(local, "DateTime"),
                  ReadCode(type, "RecordType", RecordType::GeocentricEphemeris),
                  typeName ? ReadString(*typeName, "RecordTypeName") : std::string(),
                  metrics ? ReadArray<std::string>(*metrics, "RecordMetrics",
                                                   [](const Json& cell) { return ReadString(cell, "RecordMetrics"); })
                          : std::vector<std::string>{},
                  showsOffset && ReadBoolean(*showsOffset, "ShowsOffset"));
}

// ---- Layouts ----

void UlzoJsonSerializerContext::Write(JsonWriter& writer, const DataGridLayout& layout) {
    writer.StartObject();
    writer.WritePropertyName("ColumnLayouts");
    writer.StartArray();
    for (const auto& column : layout.ColumnLayouts()) {
        writer.StartObject();
        writer.WritePropertyName("Identifier");
        // A column without an identifier is written as null, which the reader maps back to no
        // identifier instead of an empty one.
        if (column->Identifier()) writer.WriteString(*column->Identifier());
        else writer.WriteNull();
        WriteCode(writer, "DisplayIndex", column->DisplayIndex());
        writer.WritePropertyName("IsVisible");
        writer.WriteBoolean(column->IsVisible());
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
}

std::shared_ptr<UlzoJsonSerializerContext::DataGridLayout> UlzoJsonSerializerContext::ReadLayout(const Json& value) {
    // Null means there is no layout, whereas an object without columns gives an empty layout
    // further down. Callers must keep the two apart: the document reader stores the second and
    // drops the first.
    if (value.is_null()) return nullptr;
    RequireObject(value, "a grid layout");
    auto layout = std::make_shared<DataGridLayout>();
    const Json* columns = Find(value, "ColumnLayouts");
    if (!columns || columns->is_null()) return layout;
    RequireArray(*columns, "ColumnLayouts");
    auto& collection = layout->ColumnLayouts();
    for (const Json& column : *columns) {
        RequireObject(column, "a column layout");
        std::optional<std::string> identifier;
        if (const Json* id = Find(column, "Identifier"); id && !id->is_null())
            identifier = std::string(RequireString(*id, "Identifier"));
        const Json* index = Find(column, "DisplayIndex");
        const Json* visible = Find(column, "IsVisible");
        // A column that says nothing about its visibility is read as hidden, and one without an
        // index gets 0. Columns are added in file order, whatever their display indexes are.
        collection.Add(std::make_shared<ColumnLayout>(std::move(identifier), index ? ReadInt32(*index, "DisplayIndex") : 0,
                                                      visible ? ReadBoolean(*visible, "IsVisible") : false));
    }
    return layout;
}

// ---- Studies ----

void UlzoJsonSerializerContext::Write(JsonWriter& writer, const Study& study, bool withDiscriminator,
                                      const EventLists::SavedStudyEvents* events) {
    // Looks up the exact class of the object, so a class derived from a registered one is refused.
    // This happens before the object is opened, which keeps a refused study from leaving a
    // half-written object behind.
    const auto* kind = StudyTypePolymorphism::FindByModelType(std::type_index(typeid(study)));
    const auto* ephemerides = dynamic_cast<const EphemeridesStudy*>(&study);
    if (!kind || !ephemerides)
        throw JsonException(std::string("The study class '") + typeid(study).name() +
                            "' is not registered for the workspace file.");
    writer.StartObject();
    // Has to be the first member, because ReadStudy looks for the type nowhere else. A caller that
    // leaves it out must know the type when reading and use ReadStudyOfType.
    if (withDiscriminator) WriteText(writer, StudyTypePolymorphism::DiscriminatorMember, kind->Discriminator);
    writer.WritePropertyName("Bodies");
    writer.StartArray();
    for (const Body& body : ephemerides->Bodies) {
        // The body converter fills a tree, so each body gets a small one of its own that is
        // written and dropped at once.
        Json json;
        BodyJsonConverter::Write(json, body);
        writer.WriteValue(json);
    }
    writer.EndArray();
    writer.WritePropertyName("Metrics");
    writer.StartArray();
    for (const EphemerisMetric metric : ephemerides->Metrics) writer.WriteInteger(static_cast<int32_t>(metric));
    writer.EndArray();
    WriteText(writer, "StartTime", JsonValueForms::FormatTimeSpan(ephemerides->StartTime));
    WriteCode(writer, "Interval", ephemerides->Interval);
    WriteCode(writer, "TimeUnit", ephemerides->TimeUnit);
    // Written only when set: a study without them is stored as before they existed.
    WriteClockSettings(writer, SettingsBeyondSchema2::Of(*ephemerides));
    writer.WritePropertyName("Location");
    if (ephemerides->Location) LocationJson::Write(writer, *ephemerides->Location);
    else writer.WriteNull();
    WriteCode(writer, "ZodiacSystem", ephemerides->ZodiacSystem);
    if (AyanamsaJson::IsWritten(ephemerides->Ayanamsa)) AyanamsaJson::Write(writer, ephemerides->Ayanamsa);
    WriteCode(writer, "CoordinateOrigin", ephemerides->CoordinateOrigin());
    WriteCode(writer, "ReferencePlane", ephemerides->ReferencePlane);
    if (CellFormatJson::IsWritten(ephemerides->CellFormat)) CellFormatJson::Write(writer, ephemerides->CellFormat);
    // Written only when there are some: a study without is stored as before they existed.
    if (!ephemerides->ChartReferenceLines.empty()) {
        writer.WritePropertyName("ChartReferenceLines");
        writer.StartArray();
        for (const double line : ephemerides->ChartReferenceLines) writer.WriteDouble(line);
        writer.EndArray();
    }
    WriteText(writer, "StartDateTime", JsonValueForms::FormatDateTime(ephemerides->StartDateTime));
    WriteText(writer, "EndDateTime", JsonValueForms::FormatDateTime(ephemerides->EndDateTime));
    writer.WritePropertyName("Records");
    writer.StartArray();
    // Each record goes directly to the writer, so memory use does not grow with a second copy of
    // all rows.
    for (const Record& record : ephemerides->Records) Write(writer, record);
    writer.EndArray();
    // A null pointer means the study has no events to store; otherwise the event members are added
    // to this still open object.
    if (events) StudyEventsJson::Write(writer, *events);
    WriteText(writer, "Id", study.Id());
    WriteText(writer, "Name", study.Name());
    writer.EndObject();
}

std::shared_ptr<UlzoJsonSerializerContext::Study> UlzoJsonSerializerContext::ReadStudy(const Json& value,
                                                                                      SeparateRecords* records) {
    RequireObject(value, "a study");
    // Works because Json keeps members in file order; in a sorted tree the first member would say
    // nothing about the text.
    const auto first = value.begin();
    if (first == value.end() || first.key() != StudyTypePolymorphism::DiscriminatorMember)
        throw JsonException("A study object must begin with its \"$type\" member.");
    return ReadStudyOfType(value, RequireString(first.value(), "$type"), records);
}

std::shared_ptr<UlzoJsonSerializerContext::Study> UlzoJsonSerializerContext::ReadStudyOfType(
    const Json& value, std::string_view discriminator, SeparateRecords* separateRecords) {
    // The type is resolved before anything else is read, since the entry found here supplies the
    // constructor. An unknown type fails even when the rest of the study is well formed.
    const auto* kind = StudyTypePolymorphism::FindByDiscriminator(discriminator);
    if (!kind) throw JsonException("The study type \"" + std::string(discriminator) + "\" is not known.");
    RequireObject(value, "a study");

    const Json* nameValue = Find(value, "Name");
    std::string name = nameValue ? ReadString(*nameValue, "Name") : std::string();
    // A study without a location (absent or null) opens without one; it
    // cannot run until it is given one.
    const Json* locationValue = Find(value, "Location");
    const auto location = locationValue ? ReadLocation(*locationValue) : nullptr;

    // The location is copied into the optional, so the study does not share the object that was
    // read. These members are looked up by name because the constructor needs them all at once,
    // wherever they stand in the file.
    auto study = kind->Create(std::move(name), location ? std::optional(*location) : std::nullopt,
                              ReadCode(Find(value, "ZodiacSystem"), "ZodiacSystem", ZodiacSystem::Tropical),
                              ReadCode(Find(value, "CoordinateOrigin"), "CoordinateOrigin", CoordinateOrigin::Geocentric),
                              ReadCode(Find(value, "ReferencePlane"), "ReferencePlane", ReferencePlane::Ecliptic),
                              ReadDateTime(Find(value, "StartDateTime"), "StartDateTime"),
                              ReadDateTime(Find(value, "EndDateTime"), "EndDateTime"));

    // Collected apart and applied once after the loop, so settings the file does not mention are
    // applied with their defaults.
    SettingsBeyondSchema2 beyondSchema2;
    // Handles what the constructor did not take. Name, Location and the other members read above
    // match no branch and are passed over, as are the event members and unknown names. The branch
    // without a body needs none, since the call in its condition has already stored the value.
    for (const auto& [member, item] : value.items()) {
        if (member == "Bodies") {
            study->Bodies = ReadArray<Body>(item, member, [](const Json& body) { return BodyJsonConverter::Read(body); });
        } else if (member == "Metrics") {
            study->Metrics = ReadArray<EphemerisMetric>(
                item, member, [](const Json& metric) { return static_cast<EphemerisMetric>(ReadInt32(metric, "Metrics")); });
        } else if (member == "StartTime") {
            study->StartTime = JsonValueForms::ParseTimeSpan(RequireString(item, member), member);
        } else if (member == "Interval") {
            study->Interval = ReadInt32(item, member);
        } else if (member == "TimeUnit") {
            study->TimeUnit = static_cast<TimeUnit>(ReadInt32(item, member));
        } else if (ReadBeyondSchema2Member(member, item, beyondSchema2)) {
        } else if (member == "ChartReferenceLines") {
            study->ChartReferenceLines = ReadArray<double>(item, member, [&member](const Json& line) {
                // Whole numbers and fractions both count, so 30 and 29.5 are equally good lines;
                // text and null are not.
                if (!line.is_number())
                    throw JsonException("The JSON value of \"" + std::string(member) + "\" holds an item that is not a number.");
                return line.get<double>();
            });
        } else if (member == "Records" && separateRecords && separateRecords->ReadApart) {
            // The rows were read elsewhere and the value in this tree is not used. A failure met
            // there is held back and thrown here, so it surfaces at the point where the member
            // would have been read.
            if (separateRecords->Error) std::rethrow_exception(separateRecords->Error);
            // Moves the rows out, so one SeparateRecords can serve only one study.
            study->Records = std::move(separateRecords->Records);
        } else if (member == "Records") {
            study->Records = ReadArray<Record>(item, member, [](const Json& record) { return ReadRecord(record); });
        } else if (member == "Id") {
            // Without an Id member the study keeps the identifier it was constructed with.
            study->SetId(JsonValueForms::ParseGuid(RequireString(item, member), member));
        }
    }
    beyondSchema2.ApplyTo(*study);
    // Comes last, when every member and the collected settings are in place.
    study->OnDeserialized();
    return study;
}

// ---- The workspace document ----

std::string UlzoJsonSerializerContext::WriteDocument(const WorkspaceDocument& document) {
    // Holds the whole document in memory as text; the overload below writes to a stream directly.
    std::ostringstream text;
    WriteDocument(document, text);
    return std::move(text).str();
}

void UlzoJsonSerializerContext::WriteDocument(const WorkspaceDocument& document, std::ostream& stream) {
    JsonWriter writer(stream, true);
    writer.StartObject();
    // Goes first so that TryReadSchemaVersion can decide after one member instead of passing over
    // studies and their records.
    WriteCode(writer, "SchemaVersion", document.SchemaVersion);
    writer.WritePropertyName("Workspace");
    if (document.Workspace) Write(writer, *document.Workspace);
    else writer.WriteNull();
    writer.WritePropertyName("DefaultSettings");
    Write(writer, document.DefaultSettings.get());
    writer.WritePropertyName("Studies");
    writer.StartArray();
    for (const auto& study : document.Studies) {
        if (study)
            Write(writer, *study, true, document.EventsOf(study.get()));
        else writer.WriteNull();
    }
    writer.EndArray();
    writer.WritePropertyName("StudyLayouts");
    writer.StartObject();
    // A null layout is written as null under its id, and such an entry is left out again when the
    // document is read.
    for (const auto& [id, layout] : document.StudyLayouts.Entries()) {
        writer.WritePropertyName(id);
        if (layout) Write(writer, *layout);
        else writer.WriteNull();
    }
    writer.EndObject();
    writer.EndObject();
    // Hands over whatever the writer still holds, so the stream has the complete document when
    // this returns.
    writer.Flush();
}

std::shared_ptr<WorkspaceDocument> UlzoJsonSerializerContext::ReadDocument(std::string_view text) {
    return ReadDocumentValue(Parse(text));
}

std::shared_ptr<WorkspaceDocument> UlzoJsonSerializerContext::ReadDocumentValue(const Json& root) {
    // A file consisting of null gives no document, so callers have to expect a null pointer.
    if (root.is_null()) return nullptr;
    RequireObject(root, "the workspace file");
    auto document = std::make_shared<WorkspaceDocument>();
    // Members are applied in file order. One that is missing leaves the document's initial value,
    // and an unknown name is ignored.
    for (const auto& [member, item] : root.items()) ReadDocumentMember(*document, member, item);
    return document;
}

std::shared_ptr<UlzoJsonSerializerContext::Study> UlzoJsonSerializerContext::ReadStudyElement(const Json& value,
                                                                                             SeparateRecords* records) {
    // Refused here with its own message; ReadStudy would only say that the value is not an object.
    if (value.is_null()) throw JsonException("The workspace file holds a null study.");
    return ReadStudy(value, records);
}

void UlzoJsonSerializerContext::AddStudyElement(WorkspaceDocument& document, const Json& value,
                                                SeparateRecords* records) {
    // The study is read first because errors in its events are reported under its name.
    auto study = ReadStudyElement(value, records);
    // Events are keyed by the study's address, which stays the same when the shared pointer moves
    // into the list below. The move must come after this, since it leaves the local pointer empty.
    if (auto events = StudyEventsJson::Read(value, study->Name()))
        document.StudyEvents[study.get()] = std::move(*events);
    document.Studies.push_back(std::move(study));
}

void UlzoJsonSerializerContext::ReadDocumentMember(WorkspaceDocument& document, std::string_view member,
                                                   const Json& item) {
    if (member == "SchemaVersion") {
        document.SchemaVersion = ReadInt32(item, member);
    } else if (member == "Workspace") {
        // The pointer is null only when the value was null. Null default settings, by contrast,
        // are accepted and leave the document with none.
        document.Workspace = ReadWorkspace(item);
        if (!document.Workspace) throw JsonException("The workspace file holds a null \"Workspace\".");
    } else if (member == "DefaultSettings") {
        document.DefaultSettings = ReadWorkspaceDefaultSettings(item);
    } else if (member == "Studies") {
        RequireArray(item, member);
        // Replaces studies already in the document instead of adding to them. No SeparateRecords
        // is passed on here, so each study takes its rows from the tree.
        document.Studies.clear();
        document.Studies.reserve(item.size());
        for (const Json& study : item) AddStudyElement(document, study);
    } else if (member == "StudyLayouts") {
        RequireObject(item, "\"StudyLayouts\"");
        // Filled apart and moved in at the end, so a bad layout or id throws before the document's
        // own map is touched.
        StudyLayoutMap layouts;
        for (const auto& [id, layout] : item.items()) {
            auto read = ReadLayout(layout);
            // Keys are text in JSON and are parsed into ids here; one that is not a valid id fails
            // the read.
            if (read) layouts.Set(JsonValueForms::ParseGuid(id, "StudyLayouts"), std::move(read));
        }
        document.StudyLayouts = std::move(layouts);
    }
}

}  // namespace Ulzo::WorkspaceModels
