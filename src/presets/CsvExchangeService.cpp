/*
 * Reads a CSV file into one field list per data line for a handler, and writes prepared lines out
 * below a header. Reading applies the size cap, decodes and splits the text, decides whether the
 * first non-blank line is a header, then checks and hands on the lines that remain. Derived
 * classes supply the header text, the field count and the typed-column test through virtual
 * methods. The base keeps no state between calls.
 */
#include "presets/CsvExchangeService.h"

#include <exception>

#include "core/Exceptions.h"
#include "presets/CsvFormat.h"
#include "presets/TextFileDecoding.h"
#include "services/AtomicFileWriter.h"
#include "services/FileSystem.h"
#include "services/IOException.h"

namespace Ulzo::Presets {

namespace fs = std::filesystem;
using Ulzo::Services::FileSystem;

namespace {

// The platform's own, so the file reads naturally in the user's editors.
#ifdef _WIN32
constexpr std::string_view kLineEnd = "\r\n";
#else
constexpr std::string_view kLineEnd = "\n";
#endif
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Folds only A to Z, so the result does not depend on the locale, and the bytes of multi-byte
// UTF-8 characters must match exactly.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

std::string LinePrefix(std::size_t lineNumber) { return "Error parsing CSV at line " + std::to_string(lineNumber) + ": "; }

std::string ReadCappedFile(const fs::path& path, std::uintmax_t maxBytes) {
    try {
        return FileSystem::ReadWholeFile(path, maxBytes);
    } catch (const fs::filesystem_error& error) {
        // Only the size error is reworded; other file errors pass through unchanged. A cap of
        // 16777216 bytes is reported as 16 MiB.
        if (error.code() != std::errc::file_too_large) throw;
        throw Ulzo::Services::IOException(
            "The file '" + path.string() + "' is larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MiB.",
            error.code());
    }
}

}  // namespace

bool CsvExchangeServiceBase::MatchesHeaderLine(const std::vector<std::string>& fields) const {
    const std::vector<std::string> header = CsvFormat::ParseCsvFields(HeaderLine());
    if (fields.size() != header.size()) return false;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Both sides get the same treatment, so quotes or spaces around a column name do not
        // matter. The outer Trim drops spaces that stood inside the quotes.
        if (!EqualsIgnoringAsciiCase(CsvFormat::Trim(CsvFormat::StripQuotes(fields[i])),
                                     CsvFormat::Trim(CsvFormat::StripQuotes(header[i]))))
            return false;
    }
    return true;
}

FirstLineKind CsvExchangeServiceBase::ClassifyFirstLine(std::string_view line) const {
    const std::vector<std::string> fields = CsvFormat::ParseCsvFields(line);
    if (MatchesHeaderLine(fields)) return FirstLineKind::Header;
    // A single field is too little to judge by, so the line goes on as data and meets the
    // field-count check in ReadDataLines.
    if (fields.size() < 2) return FirstLineKind::Data;
    int present = 0;
    int parsed = 0;
    // With three typed columns, three that parse give Data, none gives Header, and one or two give
    // Mixed. Columns beyond the end of a short line are left out of the tally.
    for (const std::size_t index : TypedFieldIndices()) {
        if (index >= fields.size()) continue;
        ++present;
        if (TypedFieldParses(index, fields[index])) ++parsed;
    }
    if (present == 0 || parsed == present) return FirstLineKind::Data;
    return parsed == 0 ? FirstLineKind::Header : FirstLineKind::Mixed;
}

void CsvExchangeServiceBase::ReadDataLines(const fs::path& path, const FieldsHandler& handle) const {
    if (!FileSystem::HoldsFile(path))
        throw Ulzo::Services::FileNotFoundException("The file '" + path.string() + "' was not found.", path.string());
    const std::string text = TextFileDecoding::ToUtf8(ReadCappedFile(path, MaxFileBytes));
    // The lines are views into text, which must therefore stay alive and unchanged until the loop
    // below ends.
    const std::vector<std::string_view> lines = TextFileDecoding::SplitLines(text);

    std::size_t first = 0;
    while (first < lines.size() && CsvFormat::IsBlank(lines[first])) ++first;
    // An empty or all-blank file is no error: the handler is not called.
    if (first == lines.size()) return;
    switch (ClassifyFirstLine(lines[first])) {
        case FirstLineKind::Mixed:
            throw Core::FormatException(
                LinePrefix(first + 1) +
                "some of its fields carry the type their column expects and some do not, so it "
                "cannot be told apart from a column header and would otherwise be discarded without "
                "a word. Correct the line, or remove it.\nExpected header: " +
                std::string(HeaderLine()) + "\nLine content: " + std::string(lines[first]));
        case FirstLineKind::Header: ++first; break;
        case FirstLineKind::Data: break;
    }
    // Blank lines are skipped but still counted, so index + 1 is the line's number in the file.
    for (std::size_t index = first; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        if (CsvFormat::IsBlank(line)) continue;
        try {
            const std::vector<std::string> fields = CsvFormat::ParseCsvFields(line);
            if (fields.size() != FieldCount()) {
                throw Core::FormatException("Expected " + std::to_string(FieldCount()) + " fields but found " +
                                            std::to_string(fields.size()));
            }
            handle(fields);
        } catch (const std::exception& error) {
            // Errors thrown by the handler land here too. Earlier lines have been handled by then,
            // so a caller must drop what it gathered; in ReadCsv the local list goes as the
            // exception passes.
            std::throw_with_nested(
                Core::FormatException(LinePrefix(index + 1) + error.what() + "\nLine content: " + std::string(line)));
        }
    }
}

void CsvExchangeServiceBase::WriteLines(const fs::path& path, const std::vector<std::string>& dataLines) const {
    // Made absolute before the check, so that a bare file name is judged, and its directory
    // created, by its full path.
    const fs::path target = fs::absolute(path);
    if (!Ulzo::Services::PathSafety::IsUsableAbsolutePath(target.string()))
        throw Core::ArgumentException("The path '" + path.string() + "' cannot name a file.");
    if (target.has_parent_path()) fs::create_directories(target.parent_path());
    std::string content(kByteOrderMark);
    content += HeaderLine();
    content += kLineEnd;
    for (const std::string& line : dataLines) {
        content += line;
        content += kLineEnd;
    }
    // Written beside the target and swapped in, so a failure never leaves
    // the user's earlier export cut short.
    Ulzo::Services::AtomicFileWriter::Write(target, [&](std::ostream& stream) { stream << content; });
}

}  // namespace Ulzo::Presets
