#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Culture.h"
#include "records/Record.h"

namespace Ulzo::Records {

// Copied rows: tab-delimited text or a Markdown table, CR LF line ends.
struct RecordRowFormatter {
    // A cell by column id; dates in the culture's general form. Unknown ids
    // and cells a record does not have read as empty.
    static std::string GetValue(const Record& record, std::string_view columnId, const Core::Culture& culture);
    static std::string ToTabDelimited(const std::vector<std::string>& columnIds,
                                      const std::vector<std::string>& headers, const std::vector<Record>& records,
                                      const Core::Culture& culture);
    static std::string ToMarkdown(const std::vector<std::string>& columnIds, const std::vector<std::string>& headers,
                                  const std::vector<Record>& records, const Core::Culture& culture);

    // A record's local date-time in a pattern.
    static std::string FormatDateTime(EphemerisEngine::LocalDateTime value, std::string_view pattern,
                                      const Core::Culture& culture);
    static void AppendDateTime(std::string& out, EphemerisEngine::LocalDateTime value, std::string_view pattern,
                               const Core::Culture& culture);
    // A record's Date Time text: its date-time in a pattern, followed by its
    // offset from UTC (" -04:00") when the wall-clock time occurs twice.
    static void AppendRecordDateTime(std::string& out, const Record& record, std::string_view pattern,
                                     const Core::Culture& culture);
    static std::string FormatRecordDateTime(const Record& record, std::string_view pattern,
                                            const Core::Culture& culture);
    // The text of a non-date column: the type name or a cell, "" otherwise.
    static std::string_view FieldValue(const Record& record, std::string_view columnId);
};

}  // namespace Ulzo::Records
