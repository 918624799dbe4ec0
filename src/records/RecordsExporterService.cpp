#include "Vantel/RecordGenerators/Export/RecordsExporterService.h"

#include <functional>
#include <sstream>
#include <stdexcept>

#include "CsvChunkWriter.h"
#include "Vantel/Culture.h"
#include "Vantel/Infrastructure/AtomicFileWriter.h"
#include "Vantel/Library/Localization.h"
#include "Vantel/RecordGenerators/Records/RecordColumnIds.h"
#include "Vantel/RecordGenerators/Records/RecordRowFormatter.h"

namespace Vantel::RecordGenerators::Export {

using Factories::RecordMetric;
using Factories::RecordMetricType;
using Records::Record;
using Records::RecordColumnIds;
using Records::RecordRowFormatter;

namespace {

// Dates as the CSV shows them: the culture's long pattern, English months.
struct CsvDates {
    const std::string& Pattern = Library::Localization::LongDateTimeFormat();
    const Culture& Invariant = Culture::Invariant();
};

void WriteAtomically(const std::filesystem::path& filePath, const std::function<void(std::ostream&)>& write) {
    Infrastructure::AtomicFileWriter::WriteAsync(std::filesystem::absolute(filePath), write);
}

template <class Write>
std::string ToText(Write write) {
    std::ostringstream text;
    write(text);
    return std::move(text).str();
}

}  // namespace

void RecordsExporterService::WriteStudyForm(std::ostream& stream, const std::vector<RecordMetric>& recordMetrics,
                                            const std::vector<Record>& records,
                                            SwissEphemeris::ReferencePlane referencePlane) {
    std::vector<size_t> exported;
    for (size_t i = 0; i < recordMetrics.size(); ++i) {
        const bool emptySign = recordMetrics[i].Type == RecordMetricType::SignCoordinate &&
                               referencePlane == SwissEphemeris::ReferencePlane::Equatorial;
        if (!emptySign) exported.push_back(i);
    }
    const CsvDates dates;
    CsvChunkWriter out(stream);
    out.Quoted("Date Time");
    for (size_t i : exported) {
        out.Raw(",");
        out.Quoted(recordMetrics[i].Header);
    }
    for (const Record& record : records) {
        const auto& cells = record.RecordMetrics();
        if (cells.size() < recordMetrics.size()) {
            throw std::runtime_error("A record has " + std::to_string(cells.size()) + " values where the study has " +
                                     std::to_string(recordMetrics.size()) + " columns; run the study again.");
        }
        out.Raw("\r\n");
        out.QuotedDateTime(record.DateTime(), dates.Pattern, dates.Invariant);
        for (size_t i : exported) {
            out.Raw(",");
            out.Quoted(cells[i]);
        }
        out.EndRecord();
    }
    out.Finish();
}

void RecordsExporterService::WriteGridForm(std::ostream& stream, const std::vector<ExportColumn>& columns,
                                           const std::vector<Record>& records) {
    const CsvDates dates;
    CsvChunkWriter out(stream);
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i) out.Raw(",");
        out.Quoted(columns[i].Header);
    }
    out.Raw("\r\n");
    for (const Record& record : records) {
        for (size_t i = 0; i < columns.size(); ++i) {
            if (i) out.Raw(",");
            if (columns[i].Id == RecordColumnIds::DateTime) {
                out.QuotedDateTime(record.DateTime(), dates.Pattern, dates.Invariant);
            } else {
                out.Quoted(RecordRowFormatter::FieldValue(record, columns[i].Id));
            }
        }
        out.Raw("\r\n");
        out.EndRecord();
    }
    out.Finish();
}

std::string RecordsExporterService::StudyFormCsv(const std::vector<RecordMetric>& recordMetrics,
                                                 const std::vector<Record>& records,
                                                 SwissEphemeris::ReferencePlane referencePlane) {
    return ToText([&](std::ostream& text) { WriteStudyForm(text, recordMetrics, records, referencePlane); });
}

std::string RecordsExporterService::GridFormCsv(const std::vector<ExportColumn>& columns,
                                                const std::vector<Record>& records) {
    return ToText([&](std::ostream& text) { WriteGridForm(text, columns, records); });
}

void RecordsExporterService::ExportToCsv(const std::filesystem::path& filePath,
                                         const std::vector<RecordMetric>& recordMetrics,
                                         const std::vector<Record>& records,
                                         SwissEphemeris::ReferencePlane referencePlane) {
    WriteAtomically(filePath,
                    [&](std::ostream& stream) { WriteStudyForm(stream, recordMetrics, records, referencePlane); });
}

void RecordsExporterService::ExportToCsv(const std::filesystem::path& filePath,
                                         const std::vector<ExportColumn>& columns, const std::vector<Record>& records) {
    WriteAtomically(filePath, [&](std::ostream& stream) { WriteGridForm(stream, columns, records); });
}

}  // namespace Vantel::RecordGenerators::Export
