#include "workspace_models/WorkspaceFileProblems.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <utility>

#include "core/Exceptions.h"
#include "ephemeris/JsonReadException.h"
#include "services/FileChunkReader.h"
#include "services/FileErrorText.h"

namespace Ulzo::WorkspaceModels {

namespace {

constexpr std::size_t NotFound = std::string_view::npos;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != NotFound; }
bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A stretch of a file's text around a fault: where it begins in the file,
// the line and column at its start, and the size of the whole file. For a
// text held whole, the stretch is all of it.
struct Excerpt {
    std::string_view Text;
    std::uintmax_t Start = 0;
    std::size_t Line = 1;
    std::size_t Column = 1;
    std::uintmax_t FileSize = 0;

    static Excerpt Whole(std::string_view content) { return {content, 0, 1, 1, content.size()}; }
    std::size_t IndexOf(std::uintmax_t offset) const {
        return static_cast<std::size_t>(std::min<std::uintmax_t>(offset - std::min(offset, Start), Text.size()));
    }
};

// Moves a line and column (both from 1) over text; columns count
// characters, not the bytes of their UTF-8 encoding.
void Advance(std::string_view text, std::size_t& line, std::size_t& column) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++column;
        }
    }
}

// Line and column of a byte offset.
std::string Place(const Excerpt& excerpt, std::uintmax_t offset) {
    std::size_t line = excerpt.Line;
    std::size_t column = excerpt.Column;
    Advance(excerpt.Text.substr(0, excerpt.IndexOf(offset)), line, column);
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Where the n-th member name (from 1) of a text begins. The text before it
// parsed, so every string followed by a colon there is a member name.
std::size_t OffsetOfMemberName(std::string_view content, std::size_t ordinal) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (content[i] != '"') continue;
        const std::size_t start = i;
        for (++i; i < content.size() && content[i] != '"'; ++i)
            if (content[i] == '\\') ++i;
        std::size_t next = i + 1;
        while (next < content.size() && IsJsonSpace(content[next])) ++next;
        if (next < content.size() && content[next] == ':' && ++count == ordinal) return start;
    }
    return NotFound;
}

// Where the quote opening a string that ends just before `end` stands: the
// last quote before its closing one that no backslash escapes.
std::size_t OpeningQuoteBefore(std::string_view text, std::size_t end) {
    if (end < 2) return NotFound;
    for (std::size_t i = end - 1; i-- > 0;) {
        if (text[i] != '"') continue;
        std::size_t backslashes = 0;
        while (backslashes < i && text[i - 1 - backslashes] == '\\') ++backslashes;
        if (backslashes % 2 == 0) return i;
    }
    return NotFound;
}

char PreviousNonSpace(std::string_view content, std::size_t index) {
    while (index > 0) {
        const char c = content[--index];
        if (!IsJsonSpace(c)) return c;
    }
    return '\0';
}

// The library names what it met in its own terms; the user is told what is
// wrong with the text at that place.
std::string ParseProblem(std::string_view what, const Excerpt& excerpt, std::uintmax_t offset) {
    if (offset >= excerpt.FileSize) return "the file ends too early";
    if (Contains(what, "ill-formed UTF-8")) return "the text is not valid UTF-8";
    if (Contains(what, "control character")) return "a text value holds a line break or another control character";
    if (Contains(what, "backslash") || Contains(what, "\\u") || Contains(what, "surrogate"))
        return "a text value holds an escape sequence that is not allowed";
    if (Contains(what, "expected end of input")) return "more text follows the end of the data";
    const std::string_view content = excerpt.Text;
    const std::size_t index = excerpt.IndexOf(offset);
    if (index >= content.size()) return "a character was not expected here";
    const char c = content[index];
    if (c == '/') return "comments are not allowed";
    if ((c == '}' || c == ']') && PreviousNonSpace(content, index) == ',') return "a comma is followed by no value";
    if (Contains(what, "invalid literal")) {
        std::size_t start = index;
        while (start > 0 && std::isalpha(static_cast<unsigned char>(content[start - 1]))) --start;
        if (start < index)
            return "\"" + std::string(content.substr(start, index - start)) + "\" is not a value (true, false or null)";
    }
    if (c > ' ' && c < 0x7F) return "\"" + std::string(1, c) + "\" was not expected here";
    return "a character was not expected here";
}

std::string DuplicateProblem(const DuplicateMemberException& duplicate) {
    return "the member \"" + duplicate.Name() + "\" appears twice in one object";
}

// How much of the file before a fault is kept to describe it.
constexpr std::uintmax_t ExcerptBytes = 4096;

// The file's text from `start` up to `end`, with the line and column at
// `start`, read piece by piece.
Excerpt ReadExcerpt(Ulzo::Services::FileChunkReader& file, std::uintmax_t start, std::uintmax_t end,
                    std::string& text) {
    Excerpt excerpt;
    excerpt.FileSize = file.Size();
    excerpt.Start = start;
    file.Seek(0);
    std::uintmax_t position = 0;
    for (std::string_view chunk = file.Next(); !chunk.empty() && position < end; chunk = file.Next()) {
        const std::uintmax_t chunkEnd = position + chunk.size();
        if (position < start) {
            const auto before = static_cast<std::size_t>(std::min(chunkEnd, start) - position);
            Advance(chunk.substr(0, before), excerpt.Line, excerpt.Column);
        }
        if (chunkEnd > start) {
            const auto from = static_cast<std::size_t>(std::max(position, start) - position);
            const auto to = static_cast<std::size_t>(std::min(chunkEnd, end) - position);
            text.append(chunk.substr(from, to - from));
        }
        position = chunkEnd;
    }
    excerpt.Text = text;
    return excerpt;
}

// The first byte of a text that is not white space; none for an empty file.
std::optional<unsigned char> FirstNonSpace(std::string_view content) {
    const std::size_t index = content.find_first_not_of(" \t\r\n");
    if (index == NotFound) return std::nullopt;
    return static_cast<unsigned char>(content[index]);
}

std::optional<unsigned char> FirstNonSpace(Ulzo::Services::FileChunkReader& file) {
    file.Seek(0);
    for (std::string_view chunk = file.Next(); !chunk.empty(); chunk = file.Next())
        if (const auto first = FirstNonSpace(chunk)) return first;
    return std::nullopt;
}

// A file that begins with a control character (NUL, as in a file of zeros)
// or a byte beyond ASCII (other than the byte-order mark's, which the parser
// passes over) holds no JSON text at all: it is some other kind of file, and
// the place and character of the fault would say nothing useful.
std::optional<std::string> TextlessProblem(std::optional<unsigned char> first) {
    if (!first) return "the file is empty";
    constexpr unsigned char ByteOrderMarkStart = 0xEF;
    const bool control = *first < 0x20 || *first == 0x7F;
    if (control || (*first >= 0x80 && *first != ByteOrderMarkStart))
        return "the file is not a workspace file: it holds no JSON text";
    return std::nullopt;
}

std::string KindName(std::string_view libraryName) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> names{{{"string", "text"},
                                                                                          {"number", "a number"},
                                                                                          {"boolean", "true or false"},
                                                                                          {"array", "a list"},
                                                                                          {"object", "an object"},
                                                                                          {"null", "null"}}};
    for (const auto& [library, plain] : names)
        if (library == libraryName) return std::string(plain);
    return "another kind of value";
}

// "type must be string, but is number" and the like.
std::string KindProblem(std::string_view what) {
    constexpr std::string_view Expected = "type must be ";
    constexpr std::string_view Found = ", but is ";
    const std::size_t expected = what.find(Expected);
    const std::size_t found = what.find(Found);
    if (expected == NotFound || found == NotFound || found < expected)
        return "a value has a form this version cannot read";
    const std::size_t expectedStart = expected + Expected.size();
    const std::string_view wanted = what.substr(expectedStart, found - expectedStart);
    const std::string_view got = what.substr(found + Found.size());
    return "a value is " + KindName(got) + " where " + KindName(wanted) + " is expected";
}

// The rest: the converters' own refusals are already written for the user.
std::string DescribeOtherError(const std::exception& error) {
    if (dynamic_cast<const EphemerisEngine::JsonReadException*>(&error)) return error.what();
    if (dynamic_cast<const nlohmann::json::exception*>(&error)) return KindProblem(error.what());
    return error.what();
}

// The problem follows the sentence that names the file, as a sentence of its own.
std::string AsSentence(std::string text) {
    if (text.empty()) return text;
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (text.back() != '.') text += '.';
    return " " + text;
}

template <class Describe>
[[noreturn]] void ThrowFailure(const std::string& prefix, Describe describe) {
    try {
        throw;
    } catch (const std::system_error& error) {
        std::throw_with_nested(Ulzo::Services::IOException(
            prefix + AsSentence(Ulzo::Services::DescribeFileError(error.code())), error.code()));
    } catch (const Ulzo::Services::IOException& error) {
        const std::string problem = error.code() ? Ulzo::Services::DescribeFileError(error.code()) : error.what();
        std::throw_with_nested(Ulzo::Services::IOException(prefix + AsSentence(problem), error.code()));
    } catch (const std::exception& error) {
        std::throw_with_nested(Core::InvalidDataException(prefix + AsSentence(describe(error))));
    }
}

}  // namespace

std::string WorkspaceFileProblems::DescribeReadError(const std::exception& error, std::string_view content) {
    if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&error)) {
        if (auto problem = TextlessProblem(FirstNonSpace(content))) return *problem;
        const std::size_t offset = parse->byte == 0 ? 0 : parse->byte - 1;
        const Excerpt whole = Excerpt::Whole(content);
        return Place(whole, offset) + ": " + ParseProblem(parse->what(), whole, offset);
    }
    if (const auto* duplicate = dynamic_cast<const DuplicateMemberException*>(&error)) {
        const std::size_t offset = OffsetOfMemberName(content, duplicate->KeyOrdinal());
        return offset == NotFound ? DuplicateProblem(*duplicate)
                                  : Place(Excerpt::Whole(content), offset) + ": " + DuplicateProblem(*duplicate);
    }
    return DescribeOtherError(error);
}

std::string WorkspaceFileProblems::DescribeReadErrorInFile(const std::exception& error, const std::string& filePath) {
    const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&error);
    const auto* duplicate = dynamic_cast<const DuplicateMemberException*>(&error);
    if (!parse && !(duplicate && duplicate->NameEnd() > 0)) return DescribeReadError(error, {});
    try {
        Ulzo::Services::FileChunkReader file(filePath);
        std::string text;
        if (parse) {
            if (auto problem = TextlessProblem(FirstNonSpace(file))) return *problem;
            const std::uintmax_t offset = parse->byte == 0 ? 0 : parse->byte - 1;
            const Excerpt excerpt =
                ReadExcerpt(file, offset - std::min(offset, ExcerptBytes), std::min(offset + 1, file.Size()), text);
            return Place(excerpt, offset) + ": " + ParseProblem(parse->what(), excerpt, offset);
        }
        const std::uintmax_t end = duplicate->NameEnd();
        const Excerpt excerpt = ReadExcerpt(file, end - std::min(end, ExcerptBytes), end, text);
        const std::size_t quote = OpeningQuoteBefore(excerpt.Text, excerpt.Text.size());
        if (quote != NotFound) return Place(excerpt, excerpt.Start + quote) + ": " + DuplicateProblem(*duplicate);
    } catch (const std::exception&) {
        // The file cannot be read again: the problem is told without its place.
    }
    return parse ? std::string("the text is not valid JSON") : DuplicateProblem(*duplicate);
}

void WorkspaceFileProblems::ThrowOpenFailureOfFile(const std::string& filePath) {
    ThrowFailure("The workspace file \"" + filePath + "\" could not be opened.",
                 [&](const std::exception& error) { return DescribeReadErrorInFile(error, filePath); });
}

void WorkspaceFileProblems::ThrowSaveFailure(const std::string& filePath) {
    ThrowFailure("The workspace could not be saved to \"" + filePath + "\".",
                 [](const std::exception& error) { return DescribeReadError(error, {}); });
}

}  // namespace Ulzo::WorkspaceModels
