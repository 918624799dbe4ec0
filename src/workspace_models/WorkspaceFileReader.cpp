/*
 * Turns the text of a workspace file into a document or into the older layout's content. Both
 * entry points go through ReadChecked, which rewinds the file, runs a StreamedReading over a
 * JsonPullReader and, on most failures, sends the text through TextCheck to look for an earlier
 * cause to report. StreamedReading walks the root object by member: small members become JSON
 * values for the converters, while a study's record list goes into a SeparateRecords that travels
 * beside the study's JSON. PlainRecord tries each record first; when it gives up, the reader steps
 * back and the record is read as JSON.
 */
#include "workspace_models/WorkspaceFileReader.h"

#include <charconv>
#include <optional>

#include "FileCharacters.h"
#include "JsonMemberRules.h"
#include "JsonPullReader.h"
#include "workspace_models/JsonValueForms.h"
#include "workspace_models/StudyTypePolymorphism.h"
#include "workspace_models/WorkspaceRecordCap.h"

namespace Ulzo::WorkspaceModels {

namespace {

using Json = UlzoJsonSerializerContext::Json;
using Kind = JsonPullReader::Kind;
using Record = UlzoJsonSerializerContext::Record;
using SeparateRecords = UlzoJsonSerializerContext::SeparateRecords;

// Runs the JSON library's parser over the whole file under the files' member
// rules, building nothing, and throws what parsing the whole text would:
// the first fault of the text, in the library's terms and with its place.
class TextCheck {
public:
    explicit TextCheck(const FileCharacters& characters) : characters_(characters) {}

    // True tells the parser to go on. Single values have no bearing on the member rules, so they
    // pass without a look.
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const Json::string_t&) { return true; }
    bool string(Json::string_t&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool start_object(std::size_t) {
        rules_.StartObject();
        return true;
    }
    // The parser calls this as soon as it has scanned the name, before it looks for the colon, so
    // the count of characters consumed marks where the name ends.
    bool key(Json::string_t& name) {
        rules_.Key(name, characters_.Consumed());
        return true;
    }
    bool end_object() {
        rules_.EndObject();
        return true;
    }
    bool start_array(std::size_t) {
        rules_.StartArray();
        return true;
    }
    bool end_array() {
        rules_.EndArray();
        return true;
    }
    // Thrown as its own static type, so a handler can still recognise a parse_error and read its
    // byte offset. Returning false instead would merely end the parse, and CheckText does not look
    // at the result.
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    const FileCharacters& characters_;
    JsonMemberRules rules_;
};

// Returns normally when the text has no fault. The seek is needed because the reading that failed
// left the file somewhere in the middle.
void CheckText(Ulzo::Services::FileChunkReader& file) {
    file.Seek(0);
    FileCharacters characters(file);
    TextCheck check(characters);
    Json::sax_parse(characters.begin(), characters.end(), &check);
}

// Reads the file's values, streaming the records of every study.
class StreamedReading {
public:
    explicit StreamedReading(JsonPullReader& reader) : reader_(reader), cap_(WorkspaceRecordCap::Current()) {}

    // Members are handled in file order. A "Studies" that is not a list takes the ordinary member
    // path, so the converter decides what to make of it.
    std::shared_ptr<WorkspaceDocument> Document() {
        if (reader_.PeekValue() != Kind::Object) return UlzoJsonSerializerContext::ReadDocumentValue(WholeValue());
        auto document = std::make_shared<WorkspaceDocument>();
        reader_.EnterObject();
        std::string member;
        while (reader_.NextMember(member)) {
            if (member == "Studies" && reader_.PeekValue() == Kind::Array)
                ReadStudies(*document);
            else
                UlzoJsonSerializerContext::ReadDocumentMember(*document, member, reader_.ReadJson());
        }
        reader_.ExpectEnd();
        return document;
    }

    // Builds the root as JSON with the records left out. `records` gets one entry per element of
    // "StudyViewModels", even for an element that is not an object, so the two lists match by
    // index: the third study's records are in records[2].
    std::shared_ptr<LegacyWorkspaceContent> Legacy() {
        if (reader_.PeekValue() != Kind::Object) return LegacyWorkspaceLayout::ReadValue(WholeValue());
        Json root = Json::object();
        std::vector<SeparateRecords> records;
        reader_.EnterObject();
        std::string member;
        while (reader_.NextMember(member)) {
            if (member == "StudyViewModels" && reader_.PeekValue() == Kind::Array) {
                Json studies = Json::array();
                // Each entry is filled before the next emplace_back, so the reference handed to
                // LegacyStudy is never used after the vector has moved its elements.
                reader_.EnterArray();
                while (reader_.NextElement()) studies.push_back(LegacyStudy(records.emplace_back()));
                root.emplace(member, std::move(studies));
            } else {
                root.emplace(member, reader_.ReadJson());
            }
        }
        reader_.ExpectEnd();
        return LegacyWorkspaceLayout::ReadValue(root, &records);
    }

private:
    Json WholeValue() {
        Json value = reader_.ReadJson();
        reader_.ExpectEnd();
        return value;
    }

    void ReadStudies(WorkspaceDocument& document) {
        document.Studies.clear();
        // The events are keyed by the address of a study, so they must go together with the
        // studies they point to.
        document.StudyEvents.clear();
        reader_.EnterArray();
        while (reader_.NextElement()) {
            // Fresh for each study, so neither records nor a held error carry over to the next
            // one.
            SeparateRecords records;
            const Json study = StudyMembers(records);
            UlzoJsonSerializerContext::AddStudyElement(document, study, &records);
        }
    }

    // An element of the older layout's "StudyViewModels": the member named
    // by its "$type" holds the study, whose records are read apart.
    Json LegacyStudy(SeparateRecords& records) {
        if (reader_.PeekValue() != Kind::Object) return reader_.ReadJson();
        Json element = Json::object();
        const StudyTypePolymorphism::DerivedType* kind = nullptr;
        reader_.EnterObject();
        std::string member;
        while (reader_.NextMember(member)) {
            if (kind && member == kind->Discriminator) {
                element.emplace(member, StudyMembers(records));
                continue;
            }
            Json value = reader_.ReadJson();
            // The discriminator counts only as the first member. If it comes later, or names no
            // known type, `kind` stays null and the study is read whole, its records included.
            if (element.empty() && member == StudyTypePolymorphism::DiscriminatorMember && value.is_string())
                kind = StudyTypePolymorphism::FindByViewModelDiscriminator(value.get_ref<const std::string&>());
            element.emplace(member, std::move(value));
        }
        return element;
    }

    // A study object's members but its records, which go to `records`
    // when they are a list; anything else is read whole.
    Json StudyMembers(SeparateRecords& records) {
        if (reader_.PeekValue() != Kind::Object) return reader_.ReadJson();
        Json study = Json::object();
        reader_.EnterObject();
        // A local name, not member_: PlainRecord overwrites member_ while the records are read,
        // and this name is still needed afterwards to store the placeholder.
        std::string member;
        while (reader_.NextMember(member)) {
            if (member == "Records" && reader_.PeekValue() == Kind::Array) {
                Records(records);
                // The null keeps the member present in the JSON, while ReadApart says that a list
                // was read. An empty list is thus told from a null in the file, which does not set
                // the flag.
                study.emplace(member, nullptr);
            } else {
                study.emplace(member, reader_.ReadJson());
            }
        }
        return study;
    }

    // Fills `records` in file order. The first record that cannot be converted is held in Error
    // rather than thrown; later elements are then skipped one by one, which keeps the reader in
    // step up to the end of the list.
    void Records(SeparateRecords& records) {
        records.ReadApart = true;
        std::int64_t cells = 0;
        reader_.EnterArray();
        while (reader_.NextElement()) {
            if (records.Error) {
                reader_.SkipValue();
                continue;
            }
            // PlainRecord may give up halfway through an object, so the place is marked before it
            // starts.
            const auto mark = reader_.Here();
            std::optional<Record> record = PlainRecord();
            if (!record) {
                // Anything out of the ordinary is read as the whole-text reader reads it.
                reader_.Return(mark);
                const Json value = reader_.ReadJson();
                try {
                    record = UlzoJsonSerializerContext::ReadRecord(value);
                } catch (...) {
                    records.Error = std::current_exception();
                    continue;
                }
            }
            // The totals tested include the record in hand, before it is stored. With 10 records
            // of 5 cells kept, an eleventh of 5 cells is tested as 11 records and 55 cells.
            cells += static_cast<std::int64_t>(record->RecordMetrics().size());
            if (!cap_.Admits(static_cast<std::int64_t>(records.Records.size()) + 1, cells))
                throw WorkspaceRecordCapException("A study in the file holds more records than a workspace can hold: " +
                                                  cap_.Describe() + ".");
            records.Records.push_back(std::move(*record));
        }
    }

    // A record in the form the application writes: its texts and code as
    // they must be, the times readable. None for anything else.
    std::optional<Record> PlainRecord() {
        if (reader_.PeekValue() != Kind::Object) return std::nullopt;
        bool hasUtc = false;
        bool hasLocal = false;
        std::int32_t type = 0;
        // These buffers still hold the previous record's content, and ReadTextOrNull appends, so
        // they must be emptied first.
        typeName_.clear();
        cellTexts_.clear();
        cellEnds_.clear();
        reader_.EnterObject();
        while (reader_.NextMember(member_)) {
            if (member_ == "DateTimeUtc") {
                if (reader_.PeekValue() != Kind::String) return std::nullopt;
                utc_ = reader_.ReadString();
                hasUtc = true;
            } else if (member_ == "DateTime") {
                if (reader_.PeekValue() != Kind::String) return std::nullopt;
                local_ = reader_.ReadString();
                hasLocal = true;
            } else if (member_ == "RecordType") {
                if (reader_.PeekValue() != Kind::Number) return std::nullopt;
                const std::string_view text = reader_.ReadNumber();
                // The whole number text must be used up: "3" is taken, but "3.0" and "1e2" stop
                // early and a value beyond 32 bits gives an error, so those records go to the JSON
                // path. Without the member the type stays 0.
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), type);
                if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
            } else if (member_ == "RecordTypeName") {
                if (!ReadTextOrNull(typeName_)) return std::nullopt;
            } else if (member_ == "RecordMetrics") {
                if (!ReadCells()) return std::nullopt;
            } else if (member_ == "ShowsOffset") {
                return std::nullopt;  // rare: a repeated wall-clock time, left to the whole-text reader
            } else {
                reader_.SkipValue();
            }
        }
        if (!hasUtc || !hasLocal) return std::nullopt;
        // Parsing waits until the object has ended, since the members may come in any order. A
        // time that cannot be parsed is no error yet: the JSON path reads the record again and
        // settles the outcome.
        try {
            return Record(Ulzo::EphemerisEngine::DateTimeUTC::Parse(utc_),
                          JsonValueForms::ParseDateTime(local_, "DateTime"),
                          static_cast<Ulzo::Records::RecordType>(type), typeName_, cellTexts_, cellEnds_);
        } catch (...) {
            return std::nullopt;
        }
    }

    // Text, or null read as empty text, appended.
    bool ReadTextOrNull(std::string& out) {
        const Kind kind = reader_.PeekValue();
        if (kind == Kind::Null) {
            reader_.ReadNull();
            return true;
        }
        if (kind != Kind::String) return false;
        out += reader_.ReadString();
        return true;
    }

    // Joins the texts of a record's cells in one string and notes the byte offset where each ends.
    // ["12", null, "abc"] gives "12abc" with ends 2, 2 and 5, so a null cell is an empty stretch.
    // False leaves the reader inside the list; the caller of PlainRecord rewinds.
    bool ReadCells() {
        cellTexts_.clear();
        cellEnds_.clear();
        const Kind kind = reader_.PeekValue();
        if (kind == Kind::Null) {
            reader_.ReadNull();
            return true;
        }
        if (kind != Kind::Array) return false;
        reader_.EnterArray();
        while (reader_.NextElement()) {
            if (!ReadTextOrNull(cellTexts_)) return false;
            cellEnds_.push_back(static_cast<std::uint32_t>(cellTexts_.size()));
        }
        return true;
    }

    JsonPullReader& reader_;
    // Taken once per reading, so every study in the file is held to the same limits.
    const WorkspaceRecordCap cap_;
    // Reused from record to record.
    std::string member_;
    std::string utc_;
    std::string local_;
    std::string typeName_;
    std::string cellTexts_;
    std::vector<std::uint32_t> cellEnds_;
};

// Reads with `read`; on a failure other than the cap or the file system's,
// the first fault of the text, if there is one, is what is thrown.
template <class Read>
auto ReadChecked(Ulzo::Services::FileChunkReader& file, Read read) {
    try {
        file.Seek(0);
        JsonPullReader reader(file);
        StreamedReading reading(reader);
        return read(reading);
    } catch (const WorkspaceRecordCapException&) {
        // The text is not checked here: the cap is reported even if the rest of the file is
        // faulty.
        throw;
    } catch (const std::system_error&) {
        throw;
    } catch (...) {
        const auto error = std::current_exception();
        CheckText(file);
        std::rethrow_exception(error);
    }
}

}  // namespace

// The caller picks the layout. Each call starts again from the beginning of the file, so both
// methods can be used in turn on the same FileChunkReader.
std::shared_ptr<WorkspaceDocument> WorkspaceFileReader::ReadDocument(Ulzo::Services::FileChunkReader& file) {
    return ReadChecked(file, [](StreamedReading& reading) { return reading.Document(); });
}

std::shared_ptr<LegacyWorkspaceContent> WorkspaceFileReader::ReadLegacy(Ulzo::Services::FileChunkReader& file) {
    return ReadChecked(file, [](StreamedReading& reading) { return reading.Legacy(); });
}

}  // namespace Ulzo::WorkspaceModels
