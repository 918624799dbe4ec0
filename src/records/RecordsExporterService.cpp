#include "Vantel/RecordGenerators/Export/RecordsExporterService.h"

#include <functional>
#include <stdexcept>

#include "Vantel/Culture.h"
#include "Vantel/Infrastructure/AtomicFileWriter.h"
#include "Vantel/Library/CsvFormatter.h"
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

void AppendQuoted(std::string& out, std::string_view field) {
    out += '"';
    out += Library::CsvFormatter::EscapeField(field);
    out += '"';
}

// The date as the CSV shows it: the culture's long pattern, English months.
std::string CsvDate(const Record& record) {
    return RecordRowFormatter::FormatDateTime(record.DateTime(), Library::Localization::LongDateTimeFormat(),
                                              Culture::Invariant());
}

void WriteAtomically(const std::filesystem::path& filePath, const std::string& content) {
    Infrastructure::AtomicFileWriter::WriteAsync(std::filesystem::absolute(filePath),
                                                 [&](std::ostream& stream) { stream << content; });
}

}  // namespace

std::string RecordsExporterService::StudyFormCsv(const std::vector<RecordMetric>& recordMetrics,
                                                 const std::vector<Record>& records,
                                                 SwissEphemeris::ReferencePlane referencePlane) {
    std::vector<size_t> exported;
    for (size_t i = 0; i < recordMetrics.size(); ++i) {
        const bool emptySign = recordMetrics[i].Type == RecordMetricType::SignCoordinate &&
                               referencePlane == SwissEphemeris::ReferencePlane::Equatorial;
        if (!emptySign) exported.push_back(i);
    }
    std::string out;
    AppendQuoted(out, "Date Time");
    for (size_t i : exported) {
        out += ',';
        AppendQuoted(out, recordMetrics[i].Header);
    }
    for (const Record& record : records) {
        const auto& cells = record.RecordMetrics();
        if (cells.size() < recordMetrics.size()) {
            throw std::runtime_error("A record has " + std::to_string(cells.size()) + " values where the study has " +
                                     std::to_string(recordMetrics.size()) + " columns; run the study again.");
        }
        out += "\r\n";
        AppendQuoted(out, CsvDate(record));
        for (size_t i : exported) {
            out += ',';
            AppendQuoted(out, cells[i]);
        }
    }
    return out;
}

std::string RecordsExporterService::GridFormCsv(const std::vector<ExportColumn>& columns,
                                                const std::vector<Record>& records) {
    std::string out;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i) out += ',';
        AppendQuoted(out, columns[i].Header);
    }
    out += "\r\n";
    for (const Record& record : records) {
        for (size_t i = 0; i < columns.size(); ++i) {
            if (i) out += ',';
            if (columns[i].Id == RecordColumnIds::DateTime) {
                AppendQuoted(out, CsvDate(record));
            } else {
                AppendQuoted(out, RecordRowFormatter::FieldValue(record, columns[i].Id));
            }
        }
        out += "\r\n";
    }
    return out;
}

void RecordsExporterService::ExportToCsv(const std::filesystem::path& filePath,
                                         const std::vector<RecordMetric>& recordMetrics,
                                         const std::vector<Record>& records,
                                         SwissEphemeris::ReferencePlane referencePlane) {
    WriteAtomically(filePath, StudyFormCsv(recordMetrics, records, referencePlane));
}

void RecordsExporterService::ExportToCsv(const std::filesystem::path& filePath,
                                         const std::vector<ExportColumn>& columns, const std::vector<Record>& records) {
    WriteAtomically(filePath, GridFormCsv(columns, records));
}

}  // namespace Vantel::RecordGenerators::Export
