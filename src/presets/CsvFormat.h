#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Ulzo::Presets {

// Field-level CSV operations.
class CsvFormat {
public:
    // The fields of one line, split at commas outside quotes. The enclosing
    // quotes of a field stay in its text; "" inside quotes becomes ". A line
    // always gives at least one field.
    static std::vector<std::string> ParseCsvFields(std::string_view line);
    // The field in double quotes, inner quotes doubled; line breaks become
    // spaces, since a record is one line. An empty value gives "".
    static std::string QuoteField(std::string_view value);
    // Trimmed of white space, then without one pair of enclosing quotes.
    static std::string StripQuotes(std::string_view value);
    // Without white space at either end: any Unicode white space (a no-break
    // space included), not only ASCII.
    static std::string_view Trim(std::string_view value);
    static bool IsBlank(std::string_view value) { return Trim(value).empty(); }
};

}  // namespace Ulzo::Presets
