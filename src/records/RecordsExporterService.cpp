/*
 * Turns records into CSV in two forms, written to a stream, a string or a file. The study form
 * takes its columns from the study's metrics, while the grid form takes the columns the caller
 * names and can receive its records in portions through GridCsvStream. Both choose the dialect
 * once, as a template argument, and send their text through a CsvChunkWriter that must be finished
 * after the last record. The string and file exports wrap the same two writers, so the layout is
 * decided in one place.
 */
#include "records/RecordsExporterService.h"

#include <functional>
#include <sstream>
#include <stdexcept>

#include "CsvChunkWriter.h"
#include "core/Culture.h"
#include "library/Localization.h"
#include "records/RecordColumnIds.h"
#include "services/AtomicFileWriter.h"

namespace Ulzo::Records {

namespace {

// Dates as the CSV shows them: the culture's long pattern, English months.
struct CsvDates {
    // Both references are fetched when the struct is built, so one CsvDates serves a whole export.
    const std::string& Pattern = Library::Localization::LongDateTimeFormat();
    const Core::Culture& Invariant = Core::Culture::Invariant();
};

// The path is made absolute first, so a relative one is resolved against the working directory
// before the writer is called.
void WriteAtomically(const std::filesystem::path& filePath, const std::function<void(std::ostream&)>& write) {
    Ulzo::Services::AtomicFileWriter::Write(std::filesystem::absolute(filePath), write);
}

// What a grid column reads from each record, worked out once per export
// rather than from the column's id for every record.
struct GridField {
    enum { DateTime, TypeName, Cell, Empty } Kind;
    size_t CellIndex = 0;
};

// The plan has one entry for each column, in the same order. An id that matches nothing still gets
// an Empty entry, as dropping it would shift the later fields of each row away from their headers.
// A parsed index is checked against the record's cells only when a row is written.
std::vector<GridField> PlanGridFields(const std::vector<ExportColumn>& columns) {
    std::vector<GridField> fields;
    fields.reserve(columns.size());
    for (const auto& column : columns) {
        int cell = 0;
        if (column.Id == RecordColumnIds::DateTime) {
            fields.push_back({GridField::DateTime});
        } else if (column.Id == RecordColumnIds::RecordTypeName) {
            fields.push_back({GridField::TypeName});
        } else if (RecordColumnIds::TryParseMetricIndex(column.Id, cell)) {
            fields.push_back({GridField::Cell, static_cast<size_t>(cell)});
        } else {
            fields.push_back({GridField::Empty});
        }
    }
    return fields;
}

template <class Write>
std::string ToText(Write write) {
    std::ostringstream text;
    write(text);
    // Calling str() on an rvalue stream can hand over its buffer rather than copy the whole text.
    return std::move(text).str();
}

// The plain form: commas between fields, cells as they are.
struct CommaFields {
    static constexpr char Separator = ',';
    static void Cell(CsvChunkWriter& out, std::string_view cell) { out.Quoted(cell); }
    static void SeparatedCells(CsvChunkWriter& out, const RecordCells& cells, const std::vector<size_t>& columns) {
        out.CommaQuotedCells(cells, columns);
    }
};

// Semicolons between fields and decimal commas in the cells.
struct SemicolonDecimalCommaFields {
    static constexpr char Separator = ';';
    // Only metric cells pass through here; headers, dates and type names are written with Quoted,
    // so their commas stay.
    static void Cell(CsvChunkWriter& out, std::string_view cell) { out.QuotedDecimalComma(cell); }
    static void SeparatedCells(CsvChunkWriter& out, const RecordCells& cells, const std::vector<size_t>& columns) {
        for (const size_t column : columns) {
            // The separator comes before each cell, since the date-time already stands at the
            // start of the row.
            out.Raw(Separator);
            Cell(out, cells[column]);
        }
    }
};

template <class Fields>
void WriteStudyFormAs(std::ostream& stream, const std::vector<RecordMetric>& recordMetrics,
                      const std::vector<Record>& records, EphemerisEngine::ReferencePlane referencePlane,
                      std::string_view preamble) {
    // Indexes into the metrics, which serve as indexes into each record's cells too. With three
    // metrics of which the second is a SignCoordinate, an equatorial study exports 0 and 2, and
    // header and rows both follow that list.
    std::vector<size_t> exported;
    for (size_t i = 0; i < recordMetrics.size(); ++i) {
        const bool emptySign = recordMetrics[i].Type == RecordMetricType::SignCoordinate &&
                               referencePlane == EphemerisEngine::ReferencePlane::Equatorial;
        if (!emptySign) exported.push_back(i);
    }
    const CsvDates dates;
    CsvChunkWriter out(stream);
    out.Raw(preamble);
    out.Quoted("Date Time");
    for (size_t i : exported) {
        out.Raw(Fields::Separator);
        out.Quoted(recordMetrics[i].Header);
    }
    for (const Record& record : records) {
        const auto& cells = record.RecordMetrics();
        // The semicolon form indexes the cells unchecked, so a short record has to stop the export
        // here. The count is compared with all the metrics, left-out sign columns included, and
        // extra cells are ignored. Earlier rows may already have reached the stream when this
        // throws.
        if (cells.size() < recordMetrics.size()) {
            throw std::runtime_error("A record has " + std::to_string(cells.size()) + " values where the study has " +
                                     std::to_string(recordMetrics.size()) + " columns; run the study again.");
        }
        // The break goes before each record, so none is written here after the last one; the grid
        // form instead ends each row, the header included, with a break.
        out.Raw("\r\n");
        out.QuotedDateTime(record, dates.Pattern, dates.Invariant);
        Fields::SeparatedCells(out, cells, exported);
        out.EndRecord();
    }
    out.Finish();
}

}  // namespace

void RecordsExporterService::WriteStudyForm(std::ostream& stream, const std::vector<RecordMetric>& recordMetrics,
                                            const std::vector<Record>& records,
                                            EphemerisEngine::ReferencePlane referencePlane, std::string_view preamble,
                                            CsvDialect dialect) {
    if (dialect == CsvDialect::SemicolonDecimalComma)
        WriteStudyFormAs<SemicolonDecimalCommaFields>(stream, recordMetrics, records, referencePlane, preamble);
    else
        WriteStudyFormAs<CommaFields>(stream, recordMetrics, records, referencePlane, preamble);
}

// Hides the dialect's template argument behind virtual calls, made once per portion rather than
// per cell.
class GridCsvStream::Rows {
public:
    virtual ~Rows() = default;
    virtual void Write(const std::vector<Record>& records) = 0;
    virtual void Finish() = 0;
};

namespace {

template <class Fields>
class GridFormRows final : public GridCsvStream::Rows {
public:
    // The header goes to the writer during construction, so it is there even if no record follows.
    // Only the field plan is kept: the column list may go away afterwards, but the stream must
    // outlive this object.
    GridFormRows(std::ostream& stream, const std::vector<ExportColumn>& columns, std::string_view preamble)
        : out_(stream), fields_(PlanGridFields(columns)) {
        out_.Raw(preamble);
        for (size_t i = 0; i < columns.size(); ++i) {
            if (i) out_.Raw(Fields::Separator);
            out_.Quoted(columns[i].Header);
        }
        out_.Raw("\r\n");
    }

    void Write(const std::vector<Record>& records) override {
        for (const Record& record : records) {
            const auto cells = record.RecordMetrics();
            for (size_t i = 0; i < fields_.size(); ++i) {
                if (i) out_.Raw(Fields::Separator);
                switch (fields_[i].Kind) {
                    case GridField::DateTime:
                        out_.QuotedDateTime(record, dates_.Pattern, dates_.Invariant);
                        break;
                    case GridField::TypeName:
                        out_.Quoted(record.RecordTypeName());
                        break;
                    case GridField::Cell:
                        // A record with too few cells gives an empty field here, where the study
                        // form throws. Index 12 in a record of 10 cells writes an empty field, and
                        // the row keeps its width.
                        Fields::Cell(out_, fields_[i].CellIndex < cells.size() ? cells[fields_[i].CellIndex]
                                                                               : std::string_view());
                        break;
                    case GridField::Empty:
                        out_.Quoted({});
                        break;
                }
            }
            out_.Raw("\r\n");
            out_.EndRecord();
        }
    }

    void Finish() override { out_.Finish(); }

private:
    const CsvDates dates_;
    CsvChunkWriter out_;
    const std::vector<GridField> fields_;
};

}  // namespace

GridCsvStream::GridCsvStream(std::ostream& stream, std::vector<ExportColumn> columns, std::string_view preamble,
                             CsvDialect dialect) {
    if (dialect == CsvDialect::SemicolonDecimalComma)
        rows_ = std::make_unique<GridFormRows<SemicolonDecimalCommaFields>>(stream, columns, preamble);
    else
        rows_ = std::make_unique<GridFormRows<CommaFields>>(stream, columns, preamble);
}

// Defined here, where Rows is complete, because unique_ptr needs the full type to delete it.
GridCsvStream::~GridCsvStream() = default;

void GridCsvStream::Write(const std::vector<Record>& records) { rows_->Write(records); }

// The destructor above does not call this, so the caller has to, after the last portion.
void GridCsvStream::Finish() { rows_->Finish(); }

void RecordsExporterService::WriteGridForm(std::ostream& stream, const std::vector<ExportColumn>& columns,
                                           const std::vector<Record>& records, std::string_view preamble,
                                           CsvDialect dialect) {
    GridCsvStream csv(stream, columns, preamble, dialect);
    csv.Write(records);
    csv.Finish();
}

std::string RecordsExporterService::StudyFormCsv(const std::vector<RecordMetric>& recordMetrics,
                                                 const std::vector<Record>& records,
                                                 EphemerisEngine::ReferencePlane referencePlane) {
    // No preamble or dialect is passed, so the text is in the comma form and starts with the
    // column headers.
    return ToText([&](std::ostream& text) { WriteStudyForm(text, recordMetrics, records, referencePlane); });
}

std::string RecordsExporterService::GridFormCsv(const std::vector<ExportColumn>& columns,
                                                const std::vector<Record>& records) {
    return ToText([&](std::ostream& text) { WriteGridForm(text, columns, records); });
}

void RecordsExporterService::ExportToCsv(const std::filesystem::path& filePath,
                                         const std::vector<RecordMetric>& recordMetrics,
                                         const std::vector<Record>& records,
                                         EphemerisEngine::ReferencePlane referencePlane, std::string_view preamble,
                                         CsvDialect dialect) {
    WriteAtomically(filePath, [&](std::ostream& stream) {
        WriteStudyForm(stream, recordMetrics, records, referencePlane, preamble, dialect);
    });
}

void RecordsExporterService::ExportToCsv(const std::filesystem::path& filePath,
                                         const std::vector<ExportColumn>& columns, const std::vector<Record>& records,
                                         std::string_view preamble, CsvDialect dialect) {
    WriteAtomically(filePath,
                    [&](std::ostream& stream) { WriteGridForm(stream, columns, records, preamble, dialect); });
}

}  // namespace Ulzo::Records
