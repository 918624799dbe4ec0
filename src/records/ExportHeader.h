#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Ulzo::Records {
class EphemeridesStudy;
}

namespace Ulzo::Records {

// What a self-describing export says of the run it heads, as named fields in
// a fixed order: enough to recompute its rows with another program (the
// versions, the ephemeris, the observer, the time scale, the frame, the
// ayanamsa, the dates and step, the units and how values are cut).
using ExportHeaderFields = std::vector<std::pair<std::string, std::string>>;

ExportHeaderFields DescribeRun(const EphemeridesStudy& study);

// The fields as a CSV for spreadsheets with a decimal comma heads its rows:
// a point between two digits becomes a comma, except in the versions and in
// names the user gave (the study's, the place's).
ExportHeaderFields WithDecimalCommas(ExportHeaderFields fields);

// "# Name: value" lines, CR LF, for the top of a CSV file; a spreadsheet
// shows them as text, and readers that take "#" for a comment skip them.
std::string CsvHeaderLines(const ExportHeaderFields& fields);
// A Markdown block of the same fields, ending in a blank line, for the top of
// a Markdown table.
std::string MarkdownHeaderBlock(const ExportHeaderFields& fields);
// The fields of a CSV header read back: the leading "# Name: value" lines.
ExportHeaderFields ReadCsvHeader(const std::string& text);

}  // namespace Ulzo::Records
