#include "records/RecordRowFormatter.h"

#include <chrono>

#include "records/RecordColumnIds.h"

namespace Vantel::RecordGenerators::Records {
namespace {

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return std::string(text.substr(first, last - first + 1));
}

std::string EscapePipes(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '|') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

template <class Cells>
void AppendMarkdownLine(std::string& out, const Cells& cells) {
    out += "| ";
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i) out += " | ";
        out += cells[i];
    }
    out += " |\r\n";
}

// A cell with the date pattern worked out once for all rows.
std::string CellText(const Record& record, std::string_view columnId, std::string_view datePattern,
                     const Culture& culture) {
    if (columnId == RecordColumnIds::DateTime) {
        return RecordRowFormatter::FormatDateTime(record.DateTime(), datePattern, culture);
    }
    return std::string(RecordRowFormatter::FieldValue(record, columnId));
}

}  // namespace

std::string RecordRowFormatter::FormatDateTime(SwissEphemeris::LocalDateTime value, std::string_view pattern,
                                               const Culture& culture) {
    std::string out;
    AppendDateTime(out, value, pattern, culture);
    return out;
}

void RecordRowFormatter::AppendDateTime(std::string& out, SwissEphemeris::LocalDateTime value, std::string_view pattern,
                                        const Culture& culture) {
    using namespace std::chrono;
    const auto day = floor<days>(value);
    const year_month_day date{day};
    const hh_mm_ss time{floor<seconds>(value - day)};
    Vantel::AppendDateTime(out, static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                           static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(time.hours().count()),
                           static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()), pattern,
                           culture);
}

std::string_view RecordRowFormatter::FieldValue(const Record& record, std::string_view columnId) {
    if (columnId == RecordColumnIds::RecordTypeName) return record.RecordTypeName();
    if (const auto cell = RecordColumnIds::CellIndex(columnId, record.RecordMetrics().size())) {
        return record.RecordMetrics()[*cell];
    }
    return {};
}

std::string RecordRowFormatter::GetValue(const Record& record, std::string_view columnId, const Culture& culture) {
    return CellText(record, columnId, culture.GeneralDateTimePattern(), culture);
}

std::string RecordRowFormatter::ToTabDelimited(const std::vector<std::string>& columnIds,
                                               const std::vector<std::string>& headers,
                                               const std::vector<Record>& records, const Culture& culture) {
    const std::string datePattern = culture.GeneralDateTimePattern();
    std::string out;
    for (size_t i = 0; i < headers.size(); ++i) {
        if (i) out += '\t';
        out += headers[i];
    }
    out += "\r\n";
    for (const Record& record : records) {
        for (size_t i = 0; i < columnIds.size(); ++i) {
            if (i) out += '\t';
            out += CellText(record, columnIds[i], datePattern, culture);
        }
        out += "\r\n";
    }
    return out;
}

std::string RecordRowFormatter::ToMarkdown(const std::vector<std::string>& columnIds,
                                           const std::vector<std::string>& headers, const std::vector<Record>& records,
                                           const Culture& culture) {
    const std::string datePattern = culture.GeneralDateTimePattern();
    std::string out;
    std::vector<std::string> cells;
    // The header of a column takes its id from the same position.
    for (size_t i = 0; i < headers.size(); ++i) {
        const bool isDate = i < columnIds.size() && columnIds[i] == RecordColumnIds::DateTime;
        cells.push_back(isDate ? headers[i] + "   " : headers[i]);
    }
    AppendMarkdownLine(out, cells);

    cells.clear();
    for (const auto& id : columnIds) cells.emplace_back(id == RecordColumnIds::DateTime ? "------" : "---");
    AppendMarkdownLine(out, cells);

    for (const Record& record : records) {
        cells.clear();
        for (const auto& id : columnIds) cells.push_back(Trim(EscapePipes(CellText(record, id, datePattern, culture))));
        AppendMarkdownLine(out, cells);
    }
    return out;
}

}  // namespace Vantel::RecordGenerators::Records
