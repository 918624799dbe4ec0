/*
 * Writes records as text in one of three forms behind one interface. OpenRecordsOutput picks the
 * class and builds the optional descriptive preamble; the caller then hands over records with
 * Write and ends with Finish. The CSV form passes records on to a GridCsvStream, while the two
 * copied forms gather text in a buffer that goes to the stream when it is large enough and once
 * more at Finish.
 */
#include "command_line/RecordsOutput.h"

#include "core/Culture.h"
#include "records/CopiedRecordsText.h"
#include "records/ExportHeader.h"
#include "records/Studies.h"

namespace Ulzo::CommandLine {

using Ulzo::Records::CopiedRecordsText;
using Ulzo::Records::ExportColumn;
using Ulzo::Records::Record;

namespace {

// The exported CSV: the grid's columns, every field quoted, CR LF.
class CsvOutput final : public RecordsOutput {
public:
    CsvOutput(std::ostream& stream, std::vector<ExportColumn> columns, std::string preamble,
              Ulzo::Records::CsvDialect dialect)
        : csv_(stream, std::move(columns), preamble, dialect) {}
    void Write(const std::vector<Record>& records) override { csv_.Write(records); }
    void Finish() override { csv_.Finish(); }

private:
    Ulzo::Records::GridCsvStream csv_;
};

// A copy of the grid's rows, tab-delimited or as a Markdown table, in the
// user's culture; handed to the stream in pieces of about a mebibyte.
class CopiedOutput final : public RecordsOutput {
public:
    // The column header only enters the buffer here, after the preamble has been set. Nothing
    // reaches the stream until a flush, so a run without records still yields its header at
    // Finish.
    CopiedOutput(std::ostream& stream, CopiedRecordsText::Form form, const std::vector<ExportColumn>& columns,
                 std::string preamble)
        : stream_(stream), text_(form, IdsOf(columns), HeadersOf(columns), *Core::Culture::Current()) {
        text_.SetPreamble(std::move(preamble));
        text_.AppendHeader(buffer_);
    }

    void Write(const std::vector<Record>& records) override {
        for (const Record& record : records) {
            text_.AppendRecord(buffer_, record);
            // Checked after a whole record, so a piece can exceed PieceSize by part of one record,
            // and no record is split between two pieces.
            if (buffer_.size() >= CopiedRecordsText::PieceSize) Flush();
        }
    }

    void Finish() override { Flush(); }

private:
    static std::vector<std::string> IdsOf(const std::vector<ExportColumn>& columns) {
        std::vector<std::string> ids;
        for (const auto& column : columns) ids.push_back(column.Id);
        return ids;
    }
    static std::vector<std::string> HeadersOf(const std::vector<ExportColumn>& columns) {
        std::vector<std::string> headers;
        for (const auto& column : columns) headers.push_back(column.Header);
        return headers;
    }
    void Flush() {
        stream_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }

    // Borrowed, so the stream has to outlive this object.
    std::ostream& stream_;
    CopiedRecordsText text_;
    std::string buffer_;
};

}  // namespace

std::unique_ptr<RecordsOutput> OpenRecordsOutput(OutputForm form, std::ostream& stream,
                                                 Ulzo::Records::EphemeridesStudy& study,
                                                 const std::vector<Ulzo::Records::ExportColumn>& columns,
                                                 const TextChoices& choices) {
    using namespace Ulzo::Records;
    const bool withHeader = choices.WithHeader;
    // Read when the output is opened, which RunStudiesTo does before the run, so later changes to
    // the study do not reach the header.
    const ExportHeaderFields fields = withHeader ? DescribeRun(study) : ExportHeaderFields{};
    switch (form) {
        case OutputForm::Csv: {
            // The header fields are converted along with the dialect, so that the header and the
            // cells below it agree on the decimal sign.
            const bool commas = choices.Dialect == CsvDialect::SemicolonDecimalComma;
            return std::make_unique<CsvOutput>(
                stream, columns, withHeader ? CsvHeaderLines(commas ? WithDecimalCommas(fields) : fields) : "",
                choices.Dialect);
        }
        case OutputForm::Markdown:
            return std::make_unique<CopiedOutput>(stream, CopiedRecordsText::Form::Markdown, columns,
                                                  withHeader ? MarkdownHeaderBlock(fields) : "");
        case OutputForm::Tab:
            // The tab form is returned after the switch, which gives the function a result on
            // every path. It takes the CSV's header lines, without the change to decimal commas.
            break;
    }
    return std::make_unique<CopiedOutput>(stream, CopiedRecordsText::Form::TabDelimited, columns,
                                          withHeader ? CsvHeaderLines(fields) : "");
}

}  // namespace Ulzo::CommandLine
