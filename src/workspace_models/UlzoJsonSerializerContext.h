#pragma once

#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "records/Record.h"
#include "records/Studies.h"
#include "services/JsonTypeInfo.h"
#include "services/JsonWriter.h"
#include "study_layouts/DataGridLayout.h"
#include "workspace_models/DefaultSettingsModel.h"
#include "workspace_models/Workspace.h"
#include "workspace_models/WorkspaceDocument.h"

namespace Ulzo::WorkspaceModels {

// The JSON contract of everything the application stores: member names and
// order, value forms and the rules of reading. Members are matched exactly and
// unknown ones skipped with their value; numbers must be JSON numbers (codes
// and counts 32-bit integers), and a value of the wrong kind fails the read.
// Text is written through JsonWriter, so member order, number forms and
// escaping are the contract's, not the JSON library's.
//
// Reading works on order-keeping parsed values, since a study object must
// begin with its "$type". Readers throw nlohmann::json::exception (the
// library's and the converters' errors), Ulzo::Services::JsonException
// for a value of the wrong shape, or InvalidDataException for a study setting
// this version does not know.
class UlzoJsonSerializerContext {
public:
    using Json = nlohmann::ordered_json;
    using Study = Ulzo::Records::Study;
    using Record = Ulzo::Records::Record;
    using DataGridLayout = Ulzo::StudyLayouts::DataGridLayout;
    using Workspace = WorkspaceModels::Workspace;

    // UTF-8 JSON, one value, nesting at most 64 levels; no comments or
    // trailing commas, and no member named twice in one object
    // (DuplicateMemberException).
    static Json Parse(std::string_view text);

    // "Location" (object or null), "ZodiacSystem", "CoordinateOrigin",
    // "ReferencePlane", "StartDateTime", "StartTime", "EndDateTime",
    // "Interval", "TimeUnit". A missing enumeration reads as 0 and a missing
    // date as 0001-01-01; StartTime, Interval and TimeUnit keep their
    // defaults. Null gives none.
    static void Write(Ulzo::Services::JsonWriter& writer, const DefaultSettingsModel* settings);
    static std::shared_ptr<DefaultSettingsModel> ReadDefaultSettings(const Json& value);
    // The same inside a workspace file, which is refused for a value the
    // default-settings editor would not take (StoredSettingsRules).
    static std::shared_ptr<DefaultSettingsModel> ReadWorkspaceDefaultSettings(const Json& value);
    // "DefaultSettings.json": the model indented. Held by pointer, since a
    // model read without a location cannot be copied.
    static const Ulzo::Services::JsonTypeInfo<std::shared_ptr<DefaultSettingsModel>>& DefaultSettingsModelInfo();
    static std::string WriteSettingsText(const std::shared_ptr<DefaultSettingsModel>& settings);

    // {"Name"}. Null gives none.
    static void Write(Ulzo::Services::JsonWriter& writer, const Workspace& workspace);
    static std::shared_ptr<Workspace> ReadWorkspace(const Json& value);

    // "DateTimeUtc", "DateTime", "RecordType", "RecordTypeName", "RecordMetrics".
    static void Write(Ulzo::Services::JsonWriter& writer, const Record& record);
    static Record ReadRecord(const Json& value);

    // {"ColumnLayouts": [{"Identifier", "DisplayIndex", "IsVisible"}]}; a null
    // "ColumnLayouts" reads as no columns. Null gives none.
    static void Write(Ulzo::Services::JsonWriter& writer, const DataGridLayout& layout);
    static std::shared_ptr<DataGridLayout> ReadLayout(const Json& value);

    // A study of a registered class: "$type" first (unless the caller's
    // member already names the class), then "Bodies", "Metrics", "StartTime",
    // "Interval", "TimeUnit", "Location", "ZodiacSystem", "CoordinateOrigin",
    // "ReferencePlane", "StartDateTime", "EndDateTime", "Records", then what
    // it keeps of its Events tab when it keeps any (StudyEventsJson), "Id", "Name".
    static void Write(Ulzo::Services::JsonWriter& writer, const Study& study, bool withDiscriminator = true,
                      const EventLists::SavedStudyEvents* events = nullptr);
    // A study's records read apart from its other members, as a file is read
    // piece by piece. An error in them is kept and raised where "Records"
    // stands among the members, as if they had been read in place.
    struct SeparateRecords {
        bool ReadApart = false;
        std::vector<Record> Records;
        std::exception_ptr Error;
    };

    // "$type" must be the first member. The study is checked after reading:
    // unknown setting codes fail, bodies its origin does not offer are dropped.
    // With records read apart, the object's own "Records" only marks their place.
    static std::shared_ptr<Study> ReadStudy(const Json& value, SeparateRecords* records = nullptr);
    // The same for an object whose class is known from its place.
    static std::shared_ptr<Study> ReadStudyOfType(const Json& value, std::string_view discriminator,
                                                  SeparateRecords* records = nullptr);
    // An element of the file's "Studies": a study, never null.
    static std::shared_ptr<Study> ReadStudyElement(const Json& value, SeparateRecords* records = nullptr);
    // Reads an element of "Studies" into the document, with its events.
    static void AddStudyElement(WorkspaceDocument& document, const Json& value, SeparateRecords* records = nullptr);

    // The workspace file: "SchemaVersion", "Workspace", "DefaultSettings",
    // "Studies", "StudyLayouts", indented.
    static std::string WriteDocument(const WorkspaceDocument& document);
    // The same text handed to the stream in bounded pieces.
    static void WriteDocument(const WorkspaceDocument& document, std::ostream& stream);
    // A top-level null gives none.
    static std::shared_ptr<WorkspaceDocument> ReadDocument(std::string_view text);
    static std::shared_ptr<WorkspaceDocument> ReadDocumentValue(const Json& root);
    // One member of the file's top-level object into the document.
    static void ReadDocumentMember(WorkspaceDocument& document, std::string_view member, const Json& item);
};

}  // namespace Ulzo::WorkspaceModels
