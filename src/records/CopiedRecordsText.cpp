/*
 * Renders records as tab-delimited text or a Markdown table, for copying. The constructor resolves
 * the column ids once into kinds and cell numbers, so that each row only switches on them.
 * AppendHeader and AppendRecord produce the text, and the other methods build on these two: Write
 * hands it out in pieces with progress and cancellation, ToString returns it whole, and
 * EstimateSize predicts its length from a sample.
 */
#include "records/CopiedRecordsText.h"

#include <algorithm>

#include "records/RecordColumnIds.h"
#include "records/RecordRowFormatter.h"

namespace Ulzo::Records {
namespace {

constexpr std::string_view Spaces = " \t\r\n\f\v";
// How many records pass between two looks at the cancellation token.
constexpr std::size_t RecordsPerCancellationCheck = 256;

// Text of nothing but white space gives an empty view; without that check the substr below would
// start at npos and throw.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(Spaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Spaces) - first + 1);
}

// A Markdown cell: a pipe would end it, so it is escaped.
void AppendEscapingPipes(std::string& out, std::string_view text) {
    for (std::size_t from = 0;;) {
        const auto pipe = text.find('|', from);
        // After the last pipe the count is huge, and substr cuts it to what remains, so the tail
        // is appended before the return.
        out.append(text.substr(from, pipe - from));
        if (pipe == std::string_view::npos) return;
        out += "\\|";
        from = pipe + 1;
    }
}

// A template because the header cells are strings while the record cells need no copying into such
// a list.
template <class Cells>
void AppendMarkdownLine(std::string& out, const Cells& cells) {
    out += "| ";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) out += " | ";
        out += cells[i];
    }
    out += " |\r\n";
}

}  // namespace

CopiedRecordsText::CopiedRecordsText(Form form, std::vector<std::string> columnIds, std::vector<std::string> headers,
                                     const Core::Culture& culture)
    : form_(form),
      columnIds_(std::move(columnIds)),
      headers_(std::move(headers)),
      culture_(culture),
      datePattern_(culture.GeneralDateTimePattern()) {
    columns_.reserve(columnIds_.size());
    for (const std::string& id : columnIds_) {
        Column column;
        int cell = 0;
        if (id == RecordColumnIds::DateTime) {
            column.kind = Column::Kind::DateTime;
        } else if (id == RecordColumnIds::RecordTypeName) {
            column.kind = Column::Kind::TypeName;
        } else if (RecordColumnIds::TryParseMetricIndex(id, cell)) {
            column.kind = Column::Kind::Cell;
            column.cell = static_cast<std::size_t>(cell);
        }
        // Added for each id, matched or not, so columns_ stays in step with columnIds_.
        columns_.push_back(column);
    }
}

void CopiedRecordsText::AppendHeader(std::string& out) const {
    out += preamble_;
    if (form_ == Form::TabDelimited) {
        for (std::size_t i = 0; i < headers_.size(); ++i) {
            if (i) out += '\t';
            out += headers_[i];
        }
        out += "\r\n";
        return;
    }
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < headers_.size(); ++i) {
        // The bound matters when there are more headers than column ids.
        const bool isDate = i < columnIds_.size() && columnIds_[i] == RecordColumnIds::DateTime;
        cells.push_back(isDate ? headers_[i] + "   " : headers_[i]);
    }
    AppendMarkdownLine(out, cells);
    cells.clear();
    // The rule row follows the column ids, not the headers; the date column gets six dashes
    // instead of three.
    for (const auto& id : columnIds_) cells.emplace_back(id == RecordColumnIds::DateTime ? "------" : "---");
    AppendMarkdownLine(out, cells);
}

void CopiedRecordsText::AppendRecord(std::string& out, const Record& record) const {
    if (form_ == Form::TabDelimited)
        AppendTabDelimitedRecord(out, record);
    else
        AppendMarkdownRecord(out, record);
}

void CopiedRecordsText::AppendTabDelimitedRecord(std::string& out, const Record& record) const {
    const RecordCells cells = record.RecordMetrics();
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (i) out += '\t';
        const Column& column = columns_[i];
        switch (column.kind) {
            case Column::Kind::DateTime:
                RecordRowFormatter::AppendRecordDateTime(out, record, datePattern_, culture_);
                break;
            case Column::Kind::TypeName:
                out += record.RecordTypeName();
                break;
            case Column::Kind::Cell:
                // A record with fewer cells than the column asks for leaves the field empty, while
                // its tab is still written, so later columns keep their place.
                if (column.cell < cells.size()) out += cells[column.cell];
                break;
            case Column::Kind::Nothing:
                break;
        }
    }
    out += "\r\n";
}

void CopiedRecordsText::AppendMarkdownRecord(std::string& out, const Record& record) const {
    const RecordCells cells = record.RecordMetrics();
    // Declared outside the loop because text may be a view of it; clearing it per use also keeps
    // its capacity.
    std::string date;
    out += "| ";
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (i) out += " | ";
        const Column& column = columns_[i];
        std::string_view text;
        switch (column.kind) {
            case Column::Kind::DateTime:
                date.clear();
                RecordRowFormatter::AppendRecordDateTime(date, record, datePattern_, culture_);
                text = date;
                break;
            case Column::Kind::TypeName:
                text = record.RecordTypeName();
                break;
            case Column::Kind::Cell:
                if (column.cell < cells.size()) text = cells[column.cell];
                break;
            case Column::Kind::Nothing:
                break;
        }
        // Escaping puts a backslash before each pipe, never white space, so
        // trimming first leaves the same text as trimming the escaped one.
        AppendEscapingPipes(out, Trimmed(text));
    }
    out += " |\r\n";
}

std::size_t CopiedRecordsText::EstimateSize(std::size_t count,
                                            const std::function<const Record&(std::size_t)>& at) const {
    std::string line;
    AppendHeader(line);
    const std::size_t header = line.size();
    // Returning here also keeps the divisions below from dividing by zero.
    if (count == 0) return header;
    const std::size_t sampled = std::min(count, SampledRecords);
    std::size_t sampledBytes = 0;
    for (std::size_t k = 0; k < sampled; ++k) {
        line.clear();
        // Spreads the samples over the list: 10 records and 4 samples would take records 0, 2, 5
        // and 7.
        AppendRecord(line, at(k * count / sampled));
        sampledBytes += line.size();
    }
    // Rounded up, so a list of equal lines is never judged smaller than it is.
    return header + (sampledBytes * count + sampled - 1) / sampled;
}

void CopiedRecordsText::Write(const std::vector<Record>& records, const std::function<void(std::string_view)>& piece,
                              const std::function<void(int)>& progress, const Core::CancellationToken& token) const {
    std::string buffer;
    // The buffer is handed on only after a record has taken it to PieceSize or beyond, so the
    // extra quarter leaves room for that last record.
    buffer.reserve(PieceSize + PieceSize / 4);
    AppendHeader(buffer);
    const std::size_t count = records.size();
    // Starts below zero so that 0 percent is reported too.
    int reported = -1;
    for (std::size_t i = 0; i < count; ++i) {
        if (i % RecordsPerCancellationCheck == 0) {
            token.ThrowIfCancellationRequested();
            // With 1000 records the looks fall at 0, 256, 512 and 768 and report 0, 25, 51 and 76;
            // a percentage already reported is not repeated.
            const int percent = static_cast<int>(i * 100 / count);
            if (progress && percent > reported) progress(reported = percent);
        }
        AppendRecord(buffer, records[i]);
        if (buffer.size() >= PieceSize) {
            // The view points into the buffer, which is cleared next, so the receiver must use or
            // copy the text before it returns. Pieces end between records, never inside one.
            piece(buffer);
            buffer.clear();
        }
    }
    // A cancellation here holds back the last piece, but pieces handed over earlier stay with the
    // receiver.
    token.ThrowIfCancellationRequested();
    if (!buffer.empty()) piece(buffer);
    // Reported only once the last piece has been taken, and for an empty list as well.
    if (progress) progress(100);
}

// Gives the same text as the pieces of Write joined together, without progress or a way to cancel.
std::string CopiedRecordsText::ToString(const std::vector<Record>& records) const {
    std::string out;
    AppendHeader(out);
    for (const Record& record : records) AppendRecord(out, record);
    return out;
}

}  // namespace Ulzo::Records
