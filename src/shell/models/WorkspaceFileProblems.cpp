#include "Vantel/AppShell/Services/WorkspaceFileProblems.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "Vantel/Exceptions.h"
#include "Vantel/Infrastructure/FileErrorText.h"
#include "Vantel/SwissEphemeris/JsonConverters/JsonReadException.h"

namespace Vantel::AppShell::Services {

namespace {

constexpr std::size_t NotFound = std::string_view::npos;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != NotFound; }
bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Line and column, both from 1, of a byte offset; columns count characters,
// not the bytes of their UTF-8 encoding.
std::string Place(std::string_view content, std::size_t offset) {
    offset = std::min(offset, content.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        const auto byte = static_cast<unsigned char>(content[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++column;
        }
    }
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

char PreviousNonSpace(std::string_view content, std::size_t offset) {
    while (offset > 0) {
        const char c = content[--offset];
        if (!IsJsonSpace(c)) return c;
    }
    return '\0';
}

// The library names what it met in its own terms; the user is told what is
// wrong with the text at that place.
std::string ParseProblem(std::string_view what, std::string_view content, std::size_t offset) {
    if (offset >= content.size()) return "the file ends too early";
    if (Contains(what, "ill-formed UTF-8")) return "the text is not valid UTF-8";
    if (Contains(what, "control character")) return "a text value holds a line break or another control character";
    if (Contains(what, "backslash") || Contains(what, "\\u") || Contains(what, "surrogate"))
        return "a text value holds an escape sequence that is not allowed";
    if (Contains(what, "expected end of input")) return "more text follows the end of the data";
    const char c = content[offset];
    if (c == '/') return "comments are not allowed";
    if ((c == '}' || c == ']') && PreviousNonSpace(content, offset) == ',') return "a comma is followed by no value";
    if (Contains(what, "invalid literal")) {
        std::size_t start = offset;
        while (start > 0 && std::isalpha(static_cast<unsigned char>(content[start - 1]))) --start;
        if (start < offset)
            return "\"" + std::string(content.substr(start, offset - start)) + "\" is not a value (true, false or null)";
    }
    if (c > ' ' && c < 0x7F) return "\"" + std::string(1, c) + "\" was not expected here";
    return "a character was not expected here";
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

// The problem follows the sentence that names the file, as a sentence of its own.
std::string AsSentence(std::string text) {
    if (text.empty()) return text;
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (text.back() != '.') text += '.';
    return " " + text;
}

[[noreturn]] void ThrowFailure(const std::string& prefix, std::string_view content) {
    try {
        throw;
    } catch (const std::system_error& error) {
        std::throw_with_nested(Infrastructure::IOException(prefix + AsSentence(Infrastructure::DescribeFileError(error.code())),
                                                           error.code()));
    } catch (const Infrastructure::IOException& error) {
        const std::string problem = error.code() ? Infrastructure::DescribeFileError(error.code()) : error.what();
        std::throw_with_nested(Infrastructure::IOException(prefix + AsSentence(problem), error.code()));
    } catch (const std::exception& error) {
        std::throw_with_nested(
            InvalidDataException(prefix + AsSentence(WorkspaceFileProblems::DescribeReadError(error, content))));
    }
}

}  // namespace

std::string WorkspaceFileProblems::DescribeReadError(const std::exception& error, std::string_view content) {
    if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&error)) {
        if (content.find_first_not_of(" \t\r\n") == NotFound) return "the file is empty";
        const std::size_t offset = parse->byte == 0 ? 0 : parse->byte - 1;
        return Place(content, offset) + ": " + ParseProblem(parse->what(), content, offset);
    }
    if (const auto* duplicate = dynamic_cast<const DuplicateMemberException*>(&error)) {
        const std::string problem = "the member \"" + duplicate->Name() + "\" appears twice in one object";
        const std::size_t offset = OffsetOfMemberName(content, duplicate->KeyOrdinal());
        return offset == NotFound ? problem : Place(content, offset) + ": " + problem;
    }
    // The converters' own refusals are already written for the user.
    if (dynamic_cast<const SwissEphemeris::JsonConverters::JsonReadException*>(&error)) return error.what();
    if (dynamic_cast<const nlohmann::json::exception*>(&error)) return KindProblem(error.what());
    return error.what();
}

void WorkspaceFileProblems::ThrowOpenFailure(const std::string& filePath, std::string_view content) {
    ThrowFailure("The workspace file \"" + filePath + "\" could not be opened.", content);
}

void WorkspaceFileProblems::ThrowSaveFailure(const std::string& filePath) {
    ThrowFailure("The workspace could not be saved to \"" + filePath + "\".", {});
}

}  // namespace Vantel::AppShell::Services
