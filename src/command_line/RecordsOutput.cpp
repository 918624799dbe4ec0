#include "command_line/RecordsOutput.h"

#include <algorithm>

#include "core/Culture.h"
#include "records/CopiedRecordsText.h"
#include "records/ExportHeader.h"
#include "records/RecordColumnIds.h"
#include "records/Studies.h"
#include "study_viewmodels/StudySelectionPart.h"

namespace Ulzo::CommandLine {

using Ulzo::Records::CopiedRecordsText;
using Ulzo::Records::ExportColumn;
using Ulzo::Records::Record;

namespace {

bool IsTicked(const Ulzo::Records::EphemeridesStudy& study, Ulzo::Records::RecordMetricType type) {
    const auto metric = StudyViewModels::StudySelectionPart::ToEphemerisMetric(type);
    return std::find(study.Metrics.begin(), study.Metrics.end(), metric) != study.Metrics.end();
}

// The exported CSV: the grid's columns, every field quoted, CR LF.
class CsvOutput final : public RecordsOutput {
public:
    CsvOutput(std::ostream& stream, std::vector<ExportColumn> columns, std::string preamble)
        : csv_(stream, std::move(columns), preamble) {}
    void Write(const std::vector<Record>& records) override { csv_.Write(records); }
    void Finish() override { csv_.Finish(); }

private:
    Ulzo::Records::GridCsvStream csv_;
};

// A copy of the grid's rows, tab-delimited or as a Markdown table, in the
// user's culture; handed to the stream in pieces of about a mebibyte.
class CopiedOutput final : public RecordsOutput {
public:
    CopiedOutput(std::ostream& stream, CopiedRecordsText::Form form, const std::vector<ExportColumn>& columns,
                 std::string preamble)
        : stream_(stream), text_(form, IdsOf(columns), HeadersOf(columns), *Core::Culture::Current()) {
        text_.SetPreamble(std::move(preamble));
        text_.AppendHeader(buffer_);
    }

    void Write(const std::vector<Record>& records) override {
        for (const Record& record : records) {
            text_.AppendRecord(buffer_, record);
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

    std::ostream& stream_;
    CopiedRecordsText text_;
    std::string buffer_;
};

}  // namespace

std::vector<ExportColumn> ShownColumns(Ulzo::Records::EphemeridesStudy& study) {
    using Ulzo::Records::RecordColumnIds;
    std::vector<ExportColumn> columns{{std::string(RecordColumnIds::DateTime), "Date Time", 0}};
    const auto spec = study.BuildRecordMetricSpec();
    for (size_t i = 0; i < spec.size(); ++i) {
        const bool emptySign = spec[i].Type == Ulzo::Records::RecordMetricType::SignCoordinate &&
                               study.ReferencePlane != EphemerisEngine::ReferencePlane::Ecliptic;
        if (emptySign || !IsTicked(study, spec[i].Type)) continue;
        columns.push_back(
            {RecordColumnIds::Compose(static_cast<int>(i)), spec[i].Header, static_cast<int>(columns.size())});
    }
    return columns;
}

std::unique_ptr<RecordsOutput> OpenRecordsOutput(OutputForm form, std::ostream& stream,
                                                 Ulzo::Records::EphemeridesStudy& study, bool withHeader) {
    using namespace Ulzo::Records;
    const ExportHeaderFields fields = withHeader ? DescribeRun(study) : ExportHeaderFields{};
    switch (form) {
        case OutputForm::Csv:
            return std::make_unique<CsvOutput>(stream, ShownColumns(study), withHeader ? CsvHeaderLines(fields) : "");
        case OutputForm::Markdown:
            return std::make_unique<CopiedOutput>(stream, CopiedRecordsText::Form::Markdown, ShownColumns(study),
                                                  withHeader ? MarkdownHeaderBlock(fields) : "");
        case OutputForm::Tab:
            break;
    }
    return std::make_unique<CopiedOutput>(stream, CopiedRecordsText::Form::TabDelimited, ShownColumns(study),
                                          withHeader ? CsvHeaderLines(fields) : "");
}

}  // namespace Ulzo::CommandLine
