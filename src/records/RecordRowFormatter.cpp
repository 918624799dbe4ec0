/*
 * Turns a record's fields into text by column id. The date column is formatted with a pattern and
 * a culture, while other ids go through FieldValue, which gives empty text for an id it does not
 * know. The Append functions do the date work on the caller's string, and the Format functions
 * wrap them with a new one. Whole tables are handed to CopiedRecordsText.
 */
#include "records/RecordRowFormatter.h"

#include <chrono>

#include "records/CopiedRecordsText.h"
#include "records/RecordColumnIds.h"

namespace Ulzo::Records {
namespace {

// A cell with the date pattern worked out once for all rows.
std::string CellText(const Record& record, std::string_view columnId, std::string_view datePattern,
                     const Core::Culture& culture) {
    // The date has to be caught here, since FieldValue does not know this id and would return
    // empty text.
    if (columnId == RecordColumnIds::DateTime) {
        return RecordRowFormatter::FormatRecordDateTime(record, datePattern, culture);
    }
    return std::string(RecordRowFormatter::FieldValue(record, columnId));
}

}  // namespace

std::string RecordRowFormatter::FormatDateTime(EphemerisEngine::LocalDateTime value, std::string_view pattern,
                                               const Core::Culture& culture) {
    std::string out;
    AppendDateTime(out, value, pattern, culture);
    return out;
}

void RecordRowFormatter::AppendDateTime(std::string& out, EphemerisEngine::LocalDateTime value,
                                        std::string_view pattern, const Core::Culture& culture) {
    using namespace std::chrono;
    // Rounding down, not toward zero, keeps the time of day positive before 1970: one second
    // before the epoch is 23:59:59 of the previous day.
    const auto day = floor<days>(value);
    const year_month_day date{day};
    // Fractions of a second are cut, so 23:59:59.9 stays on its day instead of becoming 24:00:00.
    const hh_mm_ss time{floor<seconds>(value - day)};
    Ulzo::Core::AppendDateTime(
        out, static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
        static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(time.hours().count()),
        static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()), pattern, culture);
}

void RecordRowFormatter::AppendRecordDateTime(std::string& out, const Record& record, std::string_view pattern,
                                              const Core::Culture& culture) {
    AppendDateTime(out, record.DateTime(), pattern, culture);
    if (!record.ShowsOffset()) return;
    const int offset = record.OffsetMinutes();
    // The sign is written apart from the digits, because -30 / 60 is 0 and would lose it. An
    // offset of -210 becomes 210, then " -03:30"; zero gives " +00:00".
    const int size = offset < 0 ? -offset : offset;
    const auto twoDigits = [&out](int value) {
        out += static_cast<char>('0' + value / 10 % 10);
        out += static_cast<char>('0' + value % 10);
    };
    out += offset < 0 ? " -" : " +";
    twoDigits(size / 60);
    out += ':';
    twoDigits(size % 60);
}

std::string RecordRowFormatter::FormatRecordDateTime(const Record& record, std::string_view pattern,
                                                     const Core::Culture& culture) {
    std::string out;
    AppendRecordDateTime(out, record, pattern, culture);
    return out;
}

std::string_view RecordRowFormatter::FieldValue(const Record& record, std::string_view columnId) {
    if (columnId == RecordColumnIds::RecordTypeName) return record.RecordTypeName();
    // CellIndex has already compared the index with the row's size, so "RecordMetrics[5]" on a row
    // of five cells falls through to the empty result.
    if (const auto cell = RecordColumnIds::CellIndex(columnId, record.RecordMetrics().size())) {
        return record.RecordMetrics()[*cell];
    }
    return {};
}

std::string RecordRowFormatter::GetValue(const Record& record, std::string_view columnId,
                                         const Core::Culture& culture) {
    // The pattern is fetched from the culture on each call.
    return CellText(record, columnId, culture.GeneralDateTimePattern(), culture);
}

std::string RecordRowFormatter::ToTabDelimited(const std::vector<std::string>& columnIds,
                                               const std::vector<std::string>& headers,
                                               const std::vector<Record>& records, const Core::Culture& culture) {
    return CopiedRecordsText(CopiedRecordsText::Form::TabDelimited, columnIds, headers, culture).ToString(records);
}

std::string RecordRowFormatter::ToMarkdown(const std::vector<std::string>& columnIds,
                                           const std::vector<std::string>& headers, const std::vector<Record>& records,
                                           const Core::Culture& culture) {
    return CopiedRecordsText(CopiedRecordsText::Form::Markdown, columnIds, headers, culture).ToString(records);
}

}  // namespace Ulzo::Records
