/*
 * Reads strict JSON from a file chunk by chunk, while the caller pulls one value or container item
 * at a time. PeekValue tells what comes next; the matching Read call takes it, or an Enter call
 * opens a container that NextMember or NextElement then walks until it returns false. The chunk
 * and the offset in it hold the place in the file, and two stacks hold the open containers and
 * their member names. Text that breaks the rules ends in a JsonTextFault that gives the byte
 * position.
 */
#include "JsonPullReader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "services/JsonTypeInfo.h"

namespace Ulzo::WorkspaceModels {

namespace {

using Json = nlohmann::ordered_json;

// Bytes a string holds as they are: printable ASCII but the quote and the
// backslash. Everything else is checked one by one.
constexpr auto PlainStringBytes = [] {
    std::array<bool, 256> plain{};
    // 0x7F counts as plain too, since JSON bars only the control characters below 0x20 from
    // strings.
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// The value the JSON library gives a number's text: unsigned or signed
// 64-bit when it has neither fraction nor exponent and fits, else a double.
Json NumberValue(std::string_view text) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (text.find_first_of(".eE") == std::string_view::npos) {
        if (text.front() == '-') {
            std::int64_t value = 0;
            // A whole number that does not fit falls through to the double below:
            // 18446744073709551616, one more than the unsigned maximum, is kept as about
            // 1.8446744073709552e19.
            if (std::from_chars(first, last, value).ec == std::errc()) return value;
        } else {
            std::uint64_t value = 0;
            if (std::from_chars(first, last, value).ec == std::errc()) return value;
        }
    }
    double value = 0;
    // from_chars leaves `value` unchanged when the result is out of range, so it is set here:
    // 1e-400 gives 0 and -1e400 gives minus infinity.
    if (std::from_chars(first, last, value).ec == std::errc::result_out_of_range) {
        // Only a huge exponent gets here; a tiny one rounds to zero.
        const auto exponent = text.find_first_of("eE");
        const bool tiny = exponent != std::string_view::npos && text[exponent + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        if (text.front() == '-') value = -value;
    }
    return value;
}

}  // namespace

// No chunk is read yet; the first peek does that. Starting from the file's position keeps reported
// offsets right when the file is not at its beginning.
JsonPullReader::JsonPullReader(Ulzo::Services::FileChunkReader& file) : file_(file) { chunkStart_ = file_.Position(); }

void JsonPullReader::Fault(const char* what) const {
    throw JsonTextFault(std::string(what) + " (byte " + std::to_string(chunkStart_ + at_) + ").");
}

bool JsonPullReader::Refill() {
    // The old chunk's length is added before the chunk is replaced, so that chunkStart_ + at_
    // stays the offset in the file. Pointers into the old chunk must not be used after this.
    chunkStart_ += chunk_.size();
    chunk_ = file_.Next();
    at_ = 0;
    return !chunk_.empty();
}

int JsonPullReader::PeekNonSpace() {
    for (;;) {
        while (at_ < chunk_.size() && IsSpace(static_cast<unsigned char>(chunk_[at_]))) ++at_;
        // The cast keeps bytes from 0x80 up positive, so none of them can be taken for the -1 that
        // means the end of the file. The byte itself is not consumed.
        if (at_ < chunk_.size()) return static_cast<unsigned char>(chunk_[at_]);
        if (!Refill()) return -1;
    }
}

void JsonPullReader::Expect(char c) {
    if (PeekNonSpace() != static_cast<unsigned char>(c)) Fault("unexpected character");
    ++at_;
}

JsonPullReader::Kind JsonPullReader::PeekValue() {
    const int c = PeekNonSpace();
    switch (c) {
        case '{': return Kind::Object;
        case '[': return Kind::Array;
        case '"': return Kind::String;
        case 't':
        case 'f': return Kind::Boolean;
        case 'n': return Kind::Null;
        default:
            if (c == '-' || IsDigit(c)) return Kind::Number;
            Fault(c < 0 ? "the text ends too early" : "no value here");
    }
}

void JsonPullReader::Enter(bool isObject) {
    if (open_.size() >= static_cast<std::size_t>(Ulzo::Services::JsonText::MaxDepth)) Fault("nested too deeply");
    Expect(isObject ? '{' : '[');
    // The current length of names_ marks where this container's own member names will begin.
    open_.push_back({isObject, false, names_.size()});
}

void JsonPullReader::EnterObject() { Enter(true); }
void JsonPullReader::EnterArray() { Enter(false); }

// Moves to the next item of the innermost container or closes it; the caller must read the item
// before calling again. For [1,2] the first call finds no comma due, the second takes the comma,
// and the third takes the bracket and returns false. In [1,] the comma is taken and the caller's
// read of the value then faults.
bool JsonPullReader::NextItem(char close) {
    Container& top = open_.back();
    const int c = PeekNonSpace();
    if (c == static_cast<unsigned char>(close)) {
        ++at_;
        // `top` refers to the entry that pop_back removes, so the names have to be cut back first.
        names_.resize(top.NamesStart);
        open_.pop_back();
        return false;
    }
    if (top.HasItems) {
        if (c != ',') Fault("a comma or the end was expected");
        ++at_;
    }
    top.HasItems = true;
    return true;
}

bool JsonPullReader::NextMember(std::string& name) {
    if (!NextItem('}')) return false;
    if (PeekNonSpace() != '"') Fault("a member name was expected");
    ++at_;
    name.clear();
    ReadStringInto(name);
    for (std::size_t i = open_.back().NamesStart; i < names_.size(); ++i)
        if (names_[i] == name) Fault("a member is named twice");
    names_.push_back(name);
    Expect(':');
    return true;
}

bool JsonPullReader::NextElement() { return NextItem(']'); }

// The view points into text_, which the next ReadString or ReadNumber overwrites; copy it to keep
// it.
std::string_view JsonPullReader::ReadString() {
    if (PeekNonSpace() != '"') Fault("text was expected");
    ++at_;
    text_.clear();
    ReadStringInto(text_);
    return text_;
}

// Starts after the opening quote and takes the closing one. Runs of plain bytes are appended in
// one go; the other bytes are handled singly.
void JsonPullReader::ReadStringInto(std::string& out) {
    for (;;) {
        const char* begin = chunk_.data() + at_;
        const char* end = chunk_.data() + chunk_.size();
        const char* plain = begin;
        while (plain < end && PlainStringBytes[static_cast<unsigned char>(*plain)]) ++plain;
        out.append(begin, plain);
        at_ += static_cast<std::size_t>(plain - begin);
        if (plain == end) {
            // A string may cross chunks: what was read is already in `out`, and the loop takes
            // fresh pointers into the new chunk.
            if (!Refill()) Fault("the text ends inside a string");
            continue;
        }
        const int c = GetByte();
        if (c == '"') return;
        if (c == '\\') {
            ReadEscape(out);
        } else if (c >= 0x80) {
            ReadUtf8(static_cast<unsigned>(c), out);
        } else {
            Fault(c < 0 ? "the text ends inside a string" : "a control character inside a string");
        }
    }
}

unsigned JsonPullReader::ReadHex4() {
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
        const int c = GetByte();
        unsigned digit = 0;
        if (IsDigit(c)) digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') digit = static_cast<unsigned>(c - 'A' + 10);
        else Fault("a bad \\u escape");
        // Each digit shifts the earlier ones up by four bits: 00E9 runs through 0, 0, 14 and ends
        // at 233.
        value = value * 16 + digit;
    }
    return value;
}

void JsonPullReader::ReadEscape(std::string& out) {
    switch (GetByte()) {
        case '"': out += '"'; return;
        case '\\': out += '\\'; return;
        case '/': out += '/'; return;
        case 'b': out += '\b'; return;
        case 'f': out += '\f'; return;
        case 'n': out += '\n'; return;
        case 'r': out += '\r'; return;
        case 't': out += '\t'; return;
        case 'u': break;
        default: Fault("a bad escape");
    }
    unsigned codePoint = ReadHex4();
    if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) Fault("a lone low surrogate");
    if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
        if (GetByte() != '\\' || GetByte() != 'u') Fault("a lone high surrogate");
        const unsigned low = ReadHex4();
        if (low < 0xDC00 || low > 0xDFFF) Fault("a lone high surrogate");
        // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
    }
    // Encodes the code point as UTF-8 in one to four bytes; U+00E9 becomes C3 A9.
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The well-formed sequences of RFC 3629: no overlong forms, no surrogates,
// nothing beyond U+10FFFF.
void JsonPullReader::ReadUtf8(unsigned lead, std::string& out) {
    unsigned low = 0x80, high = 0xBF;
    int continuations = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        // Some leads narrow the range of the first continuation byte: E0 80 80 would be overlong,
        // ED A0 80 a surrogate, and F4 90 80 80 beyond the last code point.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // Lands here for a stray continuation byte, for C0 and C1, which could only start overlong
        // forms, and for F5 and up.
        Fault("text that is not UTF-8");
    }
    out += static_cast<char>(lead);
    for (int i = 0; i < continuations; ++i) {
        const int c = GetByte();
        // The end of the file comes as -1, below any `low`, so a sequence cut short faults here as
        // well.
        if (c < static_cast<int>(low) || c > static_cast<int>(high)) Fault("text that is not UTF-8");
        out += static_cast<char>(c);
        // Only the first continuation byte has a narrowed range; the later ones take the full one.
        low = 0x80;
        high = 0xBF;
    }
}

// Collects the number's text in text_, because its digits may be spread over two chunks. The view
// lasts until the next ReadString or ReadNumber.
std::string_view JsonPullReader::ReadNumber() {
    if (PeekValue() != Kind::Number) Fault("a number was expected");
    text_.clear();
    const auto take = [&] {
        // Reads the chunk directly, so each call has to follow a peek that saw a byte here.
        text_ += static_cast<char>(chunk_[at_]);
        ++at_;
    };
    const auto digits = [&] {
        if (!IsDigit(PeekByte())) Fault("a digit was expected");
        while (IsDigit(PeekByte())) take();
    };
    if (PeekByte() == '-') take();
    // A leading zero stands alone: 012 yields "0", and the 1 left behind faults when a comma or an
    // end is looked for.
    if (PeekByte() == '0') take();
    else digits();
    if (PeekByte() == '.') {
        take();
        digits();
    }
    if (const int c = PeekByte(); c == 'e' || c == 'E') {
        take();
        if (const int sign = PeekByte(); sign == '+' || sign == '-') take();
        digits();
    }
    return text_;
}

// Does not look past the word: in truex the x is left for the next call to refuse.
void JsonPullReader::ReadLiteral(std::string_view word) {
    PeekNonSpace();
    for (const char c : word)
        if (GetByte() != static_cast<unsigned char>(c)) Fault("not a value");
}

bool JsonPullReader::ReadBoolean() {
    const int c = PeekNonSpace();
    if (c != 't' && c != 'f') Fault("true or false was expected");
    ReadLiteral(c == 't' ? "true" : "false");
    return c == 't';
}

void JsonPullReader::ReadNull() {
    if (PeekNonSpace() != 'n') Fault("null was expected");
    ReadLiteral("null");
}

// Skips by reading, so a skipped value meets the same checks on grammar, depth and repeated names
// as one that is used. The depth limit in Enter also bounds the recursion.
void JsonPullReader::SkipValue() {
    std::string name;
    switch (PeekValue()) {
        case Kind::Null: ReadNull(); return;
        case Kind::Boolean: ReadBoolean(); return;
        case Kind::Number: ReadNumber(); return;
        case Kind::String: ReadString(); return;
        case Kind::Object:
            EnterObject();
            while (NextMember(name)) SkipValue();
            return;
        case Kind::Array:
            EnterArray();
            while (NextElement()) SkipValue();
            return;
    }
}

Json JsonPullReader::ReadJson() {
    switch (PeekValue()) {
        case Kind::Null: ReadNull(); return nullptr;
        case Kind::Boolean: return ReadBoolean();
        case Kind::Number: return NumberValue(ReadNumber());
        case Kind::String: return std::string(ReadString());
        case Kind::Object: {
            EnterObject();
            Json object = Json::object();
            std::string name;
            while (NextMember(name)) {
                Json member = ReadJson();
                // NextMember has already refused repeated names, so emplace always inserts.
                object.emplace(name, std::move(member));
            }
            return object;
        }
        case Kind::Array: {
            EnterArray();
            Json array = Json::array();
            while (NextElement()) array.push_back(ReadJson());
            return array;
        }
    }
    return nullptr;
}

void JsonPullReader::ExpectEnd() {
    if (PeekNonSpace() >= 0) Fault("more text follows the end of the data");
}

// Skips white space first, so the mark lies on the next token. Take it where a value is due and
// use it before the enclosing container closes: Return can drop containers opened since, but
// cannot bring back a closed one.
JsonPullReader::Mark JsonPullReader::Here() {
    PeekNonSpace();
    return {chunkStart_ + at_, open_.size(), names_.size()};
}

void JsonPullReader::Return(const Mark& mark) {
    open_.resize(mark.Depth);
    names_.resize(mark.Names);
    // A place inside the current chunk needs no file access: with a chunk starting at 4096, offset
    // 5000 is index 904. The chunk's end is allowed too, as the next peek then refills.
    if (mark.Offset >= chunkStart_ && mark.Offset <= chunkStart_ + chunk_.size()) {
        at_ = static_cast<std::size_t>(mark.Offset - chunkStart_);
        return;
    }
    file_.Seek(mark.Offset);
    chunkStart_ = mark.Offset;
    chunk_ = file_.Next();
    at_ = 0;
}

}  // namespace Ulzo::WorkspaceModels
