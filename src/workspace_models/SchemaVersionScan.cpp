/*
 * Finds the top-level "SchemaVersion" number by listening to parse events, without building a
 * tree. The scanner tracks nesting depth and whether the last key was the version's, and stops the
 * parser as soon as the answer is settled. Text after that point is not checked, while a syntax
 * fault met before it is thrown. Both overloads run the same scanner, one over text in memory and
 * one over a file.
 */
#include "workspace_models/SchemaVersionScan.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "FileCharacters.h"
#include "services/IOException.h"
#include "services/JsonTypeInfo.h"

namespace Ulzo::WorkspaceModels {

namespace {

// Returning false from an event ends the parse at once: that is how the scan
// stops at its decision.
class VersionScanner final : public nlohmann::json_sax<nlohmann::json> {
public:
    std::optional<int> Version;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t value) override { return Integer(value); }
    // Compared while still unsigned, because a huge value could turn negative in the cast. As the
    // version, 3,000,000,000 ends the scan with no result; elsewhere it is skipped.
    bool number_unsigned(number_unsigned_t value) override {
        return value <= static_cast<number_unsigned_t>(std::numeric_limits<int32_t>::max())
                   ? Integer(static_cast<number_integer_t>(value))
                   : Value();
    }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }

    bool start_object(std::size_t) override {
        if (depth_ != 0) return Nested();
        depth_ = 1;
        return true;
    }
    // An array at the top level ends the scan, as it can hold no version member.
    bool start_array(std::size_t) override { return depth_ != 0 && Nested(); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        // Set afresh at each key. In {"a":{"SchemaVersion":3}} the inner key arrives at depth 2
        // and is ignored.
        expectingVersion_ = depth_ == 1 && name == "SchemaVersion";
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        // A throw copies the static type, so throwing the base reference directly would lose the
        // parse_error type that handlers may catch.
        if (const auto* parseError = dynamic_cast<const nlohmann::json::parse_error*>(&error)) throw *parseError;
        throw error;
    }

private:
    bool Integer(number_integer_t value) {
        if (expectingVersion_ && value >= std::numeric_limits<int32_t>::min() &&
            value <= std::numeric_limits<int32_t>::max()) {
            Version = static_cast<int>(value);
            return false;
        }
        return Value();
    }
    // A scalar: at the top level it means no object; as the version's value
    // it means no version; elsewhere it is skipped.
    bool Value() { return depth_ != 0 && !expectingVersion_; }
    bool Nested() {
        // An object or array as the version's value settles the scan with no version.
        if (expectingVersion_) return false;
        if (++depth_ > Ulzo::Services::JsonText::MaxDepth)
            throw Ulzo::Services::JsonException("The JSON text is nested too deeply.");
        return true;
    }
    bool Close() {
        --depth_;
        return depth_ != 0;  // the end of the top-level object: no version
    }

    int depth_ = 0;
    bool expectingVersion_ = false;
};

}  // namespace

std::optional<int> TryReadSchemaVersion(std::string_view content) {
    VersionScanner scanner;
    // The returned bool is of no use here: it is false both when a version was found and when the
    // scan ended without one.
    nlohmann::json::sax_parse(content, &scanner);
    return scanner.Version;
}

std::optional<int> TryReadSchemaVersion(Ulzo::Services::FileChunkReader& file) {
    // Starts at the beginning of the file wherever earlier reading left off.
    file.Seek(0);
    FileCharacters characters(file);
    VersionScanner scanner;
    nlohmann::json::sax_parse(characters.begin(), characters.end(), &scanner);
    return scanner.Version;
}

}  // namespace Ulzo::WorkspaceModels
