/*
 * Splits a CSV line into fields and trims, strips or quotes single fields, using ICU to recognize
 * white space in UTF-8. ParseCsvFields leaves the enclosing quotes in place, so a reader passes
 * each field through StripQuotes afterwards; QuoteField serves the writing side.
 */
#include "presets/CsvFormat.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "library/CsvFormatter.h"

namespace Ulzo::Presets {

// Any Unicode white space, not only ASCII: a line of no-break or ideographic
// spaces, as some editors leave behind, is blank too. Bytes that are not
// UTF-8 are never space.
std::string_view CsvFormat::Trim(std::string_view value) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(value.data());
    // Lines come from files capped far below 2 GiB.
    const auto length = static_cast<int32_t>(value.size());
    int32_t start = 0;
    while (start < length) {
        int32_t next = start;
        UChar32 c;
        // Moves next past one whole code point and makes c negative for malformed bytes, so a
        // character is never cut in two.
        U8_NEXT(bytes, next, length, c);
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        start = next;
    }
    int32_t end = length;
    // For an all-blank value start has already reached length, so this loop does not run and the
    // result is empty.
    while (end > start) {
        int32_t previous = end;
        UChar32 c;
        U8_PREV(bytes, start, previous, c);
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        end = previous;
    }
    return value.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

std::vector<std::string> CsvFormat::ParseCsvFields(std::string_view line) {
    std::vector<std::string> fields;
    std::string field;
    bool inQuotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Tested before the single quote, which would otherwise toggle twice and keep both
        // characters. The line "a""b,c",d gives the fields "a"b,c" and d.
        if (c == '"' && inQuotes && i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            ++i;
        } else if (c == '"') {
            inQuotes = !inQuotes;
            field += c;
        } else if (c == ',' && !inQuotes) {
            fields.push_back(std::move(field));
            // A moved-from string has no specified content, so it is cleared before the next
            // field.
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(std::move(field));
    return fields;
}

std::string CsvFormat::QuoteField(std::string_view value) {
    std::string oneLine;
    oneLine.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Skips the first half of a pair, so \r\n becomes one space, not two.
        if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
        oneLine += value[i] == '\r' || value[i] == '\n' ? ' ' : value[i];
    }
    return "\"" + Library::CsvFormatter::EscapeField(oneLine) + "\"";
}

std::string CsvFormat::StripQuotes(std::string_view value) {
    value = Trim(value);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return std::string(value);
}

}  // namespace Ulzo::Presets
