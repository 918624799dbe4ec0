#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Ulzo::Services {

// Writes JSON text token by token, members in the order they are written.
// Its output is fixed, whatever the JSON library would choose:
// - numbers: integers in decimal; doubles in the shortest form that reads
//   back to the same value, without a fraction when integral ("154") and
//   with an exponent only for very small or large magnitudes;
// - strings: escaped conservatively, so the text can be pasted into HTML or
//   a script unharmed: every character outside printable ASCII and each of
//   " & ' + < > ` becomes \uXXXX (upper-case digits, surrogate pairs beyond
//   the basic plane); \ and the controls \b \f \n \r \t take their short
//   escapes;
// - layout: compact, or indented by two spaces per level with "\n" line
//   ends and one space after each colon; empty arrays and objects stay "[]"
//   and "{}".
// A double that is not finite, or text that is not UTF-8, cannot be written
// (ArgumentException).
//
// Given a stream, the writer hands its text over in pieces of about
// FlushBytes, so a large document never lies whole in memory; Flush passes
// on the rest, and a stream that fails is reported by the stream itself.
class JsonWriter {
public:
    static constexpr std::size_t FlushBytes = std::size_t{1} << 20;

    explicit JsonWriter(bool indented = false) : indented_(indented) {}
    JsonWriter(std::ostream& sink, bool indented) : indented_(indented), sink_(&sink) { text_.reserve(FlushBytes + 4096); }

    void StartObject();
    void EndObject();
    void StartArray();
    void EndArray();
    void WritePropertyName(std::string_view name);
    void WriteString(std::string_view value);
    void WriteNull();
    void WriteBoolean(bool value);
    void WriteInteger(std::int64_t value);
    void WriteDouble(double value);
    // A parsed value as it stands, members in the order it keeps.
    void WriteValue(const nlohmann::ordered_json& value);

    // Everything written so far; only what has not been handed to the stream yet, with one.
    const std::string& Text() const { return text_; }
    // Hands the text held so far to the stream.
    void Flush();

private:
    void BeforeValue();
    void EndContainer(char close);
    void NewLine(std::size_t depth);
    void AppendEscaped(std::string_view value);
    void FlushWhenFull() {
        if (sink_ && text_.size() >= FlushBytes) Flush();
    }

    struct Container {
        bool HasItems = false;
    };
    bool indented_;
    bool afterPropertyName_ = false;
    std::vector<Container> open_;
    std::string text_;
    std::ostream* sink_ = nullptr;
};

}  // namespace Ulzo::Services
