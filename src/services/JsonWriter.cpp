/*
 * Builds JSON text in text_ one token at a time, placing commas and line breaks itself.
 * BeforeValue runs ahead of values and property names and picks the separator from
 * afterPropertyName_ and from open_, a stack with one entry per open container. The caller keeps
 * the grammar: a name before each member's value, and a matching end call for each start. With a
 * stream, a full buffer is handed over when a container closes, so the caller finishes with Flush
 * to pass on the rest.
 */
#include "services/JsonWriter.h"

#include <array>
#include <cmath>

#include "core/Exceptions.h"
#include "library/InvariantNumber.h"

namespace Ulzo::Services {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

void AppendUnicodeEscape(std::string& out, std::uint32_t unit) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(unit >> shift) & 0xF];
}

// Decodes one UTF-8 sequence at `at`, refusing overlong forms, surrogates and
// values beyond U+10FFFF; advances `at`.
std::uint32_t DecodeUtf8(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = 0;
    std::uint32_t codePoint = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        // Reached for continuation bytes (0x80 to 0xBF), for 0xC0 and 0xC1, which could only start
        // overlong forms, and for leads above 0xF4, which would exceed U+10FFFF.
        throw Core::ArgumentException("The text to write as JSON is not valid UTF-8.");
    }
    // Checked before the loop, which would otherwise read past the end of a text cut off inside a
    // character.
    if (at + static_cast<std::size_t>(length) > text.size())
        throw Core::ArgumentException("The text to write as JSON is not valid UTF-8.");
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) throw Core::ArgumentException("The text to write as JSON is not valid UTF-8.");
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Indexed by length: the smallest code point that needs that many bytes. E0 80 80 decodes to
    // 0, below the 0x800 for three bytes, and is refused as overlong.
    constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        throw Core::ArgumentException("The text to write as JSON is not valid UTF-8.");
    at += static_cast<std::size_t>(length);
    return codePoint;
}

}  // namespace

// The bytes a string can hold as they are: printable ASCII except the
// characters escaped on purpose.
constexpr auto PlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x7F; ++c) plain[static_cast<std::size_t>(c)] = true;
    for (const char c : std::string_view("\\\"&'+<>`")) plain[static_cast<unsigned char>(c)] = false;
    return plain;
}();

void JsonWriter::Flush() {
    if (!sink_ || text_.empty()) return;
    sink_->write(text_.data(), static_cast<std::streamsize>(text_.size()));
    text_.clear();
}

void JsonWriter::NewLine(std::size_t depth) {
    text_ += '\n';
    text_.append(depth * 2, ' ');
}

void JsonWriter::BeforeValue() {
    // The property name has already placed the comma and the line break, so its value follows on
    // the same line.
    if (afterPropertyName_) {
        afterPropertyName_ = false;
        return;
    }
    if (open_.empty()) return;
    if (open_.back().HasItems) text_ += ',';
    open_.back().HasItems = true;
    if (indented_) NewLine(open_.size());
}

void JsonWriter::StartObject() {
    BeforeValue();
    text_ += '{';
    open_.push_back({});
}

void JsonWriter::StartArray() {
    BeforeValue();
    text_ += '[';
    open_.push_back({});
}

// Needs an open container, since it reads the top of open_. The pop comes before the line break so
// that the closing bracket is indented at the parent's depth.
void JsonWriter::EndContainer(char close) {
    const bool hadItems = open_.back().HasItems;
    open_.pop_back();
    if (indented_ && hadItems) NewLine(open_.size());
    text_ += close;
    FlushWhenFull();
}

void JsonWriter::EndObject() { EndContainer('}'); }

void JsonWriter::EndArray() { EndContainer(']'); }

void JsonWriter::WritePropertyName(std::string_view name) {
    BeforeValue();
    AppendEscaped(name);
    text_ += indented_ ? ": " : ":";
    afterPropertyName_ = true;
}

void JsonWriter::WriteString(std::string_view value) {
    BeforeValue();
    AppendEscaped(value);
}

void JsonWriter::WriteNull() {
    BeforeValue();
    text_ += "null";
}

void JsonWriter::WriteBoolean(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
}

void JsonWriter::WriteInteger(std::int64_t value) {
    BeforeValue();
    text_ += std::to_string(value);
}

void JsonWriter::WriteDouble(double value) {
    // Checked before BeforeValue, so a refused number leaves no stray comma in the text.
    if (!std::isfinite(value)) throw Core::ArgumentException("A number that is not finite cannot be written as JSON.");
    BeforeValue();
    text_ += Library::InvariantNumber::Format(value);
}

void JsonWriter::WriteValue(const nlohmann::ordered_json& value) {
    switch (value.type()) {
        case nlohmann::ordered_json::value_t::object:
            StartObject();
            for (const auto& [name, member] : value.items()) {
                WritePropertyName(name);
                WriteValue(member);
            }
            EndObject();
            return;
        case nlohmann::ordered_json::value_t::array:
            StartArray();
            for (const auto& element : value) WriteValue(element);
            EndArray();
            return;
        case nlohmann::ordered_json::value_t::string: WriteString(value.get_ref<const std::string&>()); return;
        case nlohmann::ordered_json::value_t::boolean: WriteBoolean(value.get<bool>()); return;
        case nlohmann::ordered_json::value_t::number_integer: WriteInteger(value.get<std::int64_t>()); return;
        case nlohmann::ordered_json::value_t::number_unsigned:
            // Written directly because a value above the int64_t maximum would not survive
            // WriteInteger.
            BeforeValue();
            text_ += std::to_string(value.get<std::uint64_t>());
            return;
        case nlohmann::ordered_json::value_t::number_float: WriteDouble(value.get<double>()); return;
        // Takes null, and also binary and discarded values, for which JSON has no form.
        default: WriteNull(); return;
    }
}

// Most of a text is plain ASCII: it is copied in runs, and only the rest
// goes character by character.
void JsonWriter::AppendEscaped(std::string_view value) {
    text_ += '"';
    for (std::size_t at = 0; at < value.size();) {
        const std::size_t runStart = at;
        while (at < value.size() && PlainBytes[static_cast<unsigned char>(value[at])]) ++at;
        text_.append(value.substr(runStart, at - runStart));
        if (at == value.size()) break;
        // Moves at past the whole character, so the next plain run starts on a character boundary.
        const std::uint32_t c = DecodeUtf8(value, at);
        switch (c) {
            case '\\': text_ += "\\\\"; continue;
            case '\b': text_ += "\\b"; continue;
            case '\f': text_ += "\\f"; continue;
            case '\n': text_ += "\\n"; continue;
            case '\r': text_ += "\\r"; continue;
            case '\t': text_ += "\\t"; continue;
            case '"':
            case '&':
            case '\'':
            case '+':
            case '<':
            case '>':
            case '`': AppendUnicodeEscape(text_, c); continue;
            default: break;
        }
        if (c >= 0x20 && c < 0x7F) {
            text_ += static_cast<char>(c);
        } else if (c < 0x10000) {
            // Covers DEL and the control characters without a short escape as well as text beyond
            // ASCII.
            AppendUnicodeEscape(text_, c);
        } else {
            AppendUnicodeEscape(text_, 0xD800 + ((c - 0x10000) >> 10));
            AppendUnicodeEscape(text_, 0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    text_ += '"';
}

}  // namespace Ulzo::Services
