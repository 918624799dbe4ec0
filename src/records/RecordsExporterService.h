#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "records/Record.h"
#include "records/RecordFactories.h"

namespace Ulzo::Records {

// How a CSV file separates its fields and writes its numbers: the plain form,
// or the one spreadsheets whose decimal separator is a comma read (";"
// between fields, "," in numbers; dates and names as they are).
enum class CsvDialect { Comma, SemicolonDecimalComma };

// A grid column chosen for export.
struct ExportColumn {
    std::string Id;
    std::string Header;
    int DisplayIndex = 0;
};

// The CSV of chosen grid columns (as ExportToCsv writes them) for records
// that arrive in portions: the header goes out at once, each portion's rows
// as it comes, so a run need not be held whole. The bytes are those of one
// export of all the portions' records.
class GridCsvStream {
public:
    GridCsvStream(std::ostream& stream, std::vector<ExportColumn> columns, std::string_view preamble = {},
                  CsvDialect dialect = CsvDialect::Comma);
    ~GridCsvStream();
    GridCsvStream(const GridCsvStream&) = delete;
    GridCsvStream& operator=(const GridCsvStream&) = delete;

    void Write(const std::vector<Ulzo::Records::Record>& records);
    // Hands the last rows to the stream.
    void Finish();

    class Rows;

private:
    std::unique_ptr<Rows> rows_;
};

class IRecordsExporterService {
public:
    virtual ~IRecordsExporterService() = default;
    // All columns of a study; the empty sign columns of equatorial studies are
    // left out. `preamble` (a self-describing export's header lines) comes
    // first, as given.
    virtual void ExportToCsv(const std::filesystem::path& filePath, const std::vector<RecordMetric>& recordMetrics,
                             const std::vector<Ulzo::Records::Record>& records,
                             EphemerisEngine::ReferencePlane referencePlane, std::string_view preamble = {},
                             CsvDialect dialect = CsvDialect::Comma) = 0;
    // Exactly the given columns, in the given order.
    virtual void ExportToCsv(const std::filesystem::path& filePath, const std::vector<ExportColumn>& columns,
                             const std::vector<Ulzo::Records::Record>& records, std::string_view preamble = {},
                             CsvDialect dialect = CsvDialect::Comma) = 0;
};

// Writes records as CSV: UTF-8 without byte-order mark, every field quoted.
// The file is written beside the target and renamed over it, so a failure
// leaves the user's earlier file as it was. Blocks until written: callers on
// the UI thread run it on a worker.
class RecordsExporterService final : public IRecordsExporterService {
public:
    void ExportToCsv(const std::filesystem::path& filePath, const std::vector<RecordMetric>& recordMetrics,
                     const std::vector<Ulzo::Records::Record>& records, EphemerisEngine::ReferencePlane referencePlane,
                     std::string_view preamble = {}, CsvDialect dialect = CsvDialect::Comma) override;
    void ExportToCsv(const std::filesystem::path& filePath, const std::vector<ExportColumn>& columns,
                     const std::vector<Ulzo::Records::Record>& records, std::string_view preamble = {},
                     CsvDialect dialect = CsvDialect::Comma) override;

    // The CSV written to a stream in large blocks from one reused buffer,
    // after `preamble` (a self-describing export's header lines), if any.
    static void WriteStudyForm(std::ostream& stream, const std::vector<RecordMetric>& recordMetrics,
                               const std::vector<Ulzo::Records::Record>& records,
                               EphemerisEngine::ReferencePlane referencePlane, std::string_view preamble = {},
                               CsvDialect dialect = CsvDialect::Comma);
    static void WriteGridForm(std::ostream& stream, const std::vector<ExportColumn>& columns,
                              const std::vector<Ulzo::Records::Record>& records, std::string_view preamble = {},
                              CsvDialect dialect = CsvDialect::Comma);
    // The same CSV as one text.
    static std::string StudyFormCsv(const std::vector<RecordMetric>& recordMetrics,
                                    const std::vector<Ulzo::Records::Record>& records,
                                    EphemerisEngine::ReferencePlane referencePlane);
    static std::string GridFormCsv(const std::vector<ExportColumn>& columns,
                                   const std::vector<Ulzo::Records::Record>& records);
};

}  // namespace Ulzo::Records
