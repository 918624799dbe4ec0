#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "records/Record.h"
#include "records/RecordsExporterService.h"

namespace Ulzo::Records {
class EphemeridesStudy;
}

namespace Ulzo::CommandLine {

// The texts a study's records leave the window as: the exported CSV file and
// the two copies of the grid's rows.
enum class OutputForm { Csv, Markdown, Tab };

// How the texts are written beyond their form: headed by the lines naming
// the run (the window's "Export with a Descriptive Header"), and the CSV's
// separators (its "Export with Semicolons and Decimal Commas").
struct TextChoices {
    bool WithHeader = false;
    Ulzo::Records::CsvDialect Dialect = Ulzo::Records::CsvDialect::Comma;
};

// One study's records written as one of those texts, in portions as a run
// makes them; the bytes are those of the whole text written at once.
class RecordsOutput {
public:
    virtual ~RecordsOutput() = default;
    virtual void Write(const std::vector<Ulzo::Records::Record>& records) = 0;
    // Hands the last bytes to the stream.
    virtual void Finish() = 0;
};

// Each text holds `columns`, those the study's grid shows on opening (see
// GridColumns). The dialect applies to the CSV alone: the copies are the
// grid's cells in the user's culture, as the window copies them.
std::unique_ptr<RecordsOutput> OpenRecordsOutput(OutputForm form, std::ostream& stream,
                                                 Ulzo::Records::EphemeridesStudy& study,
                                                 const std::vector<Ulzo::Records::ExportColumn>& columns,
                                                 const TextChoices& choices);

}  // namespace Ulzo::CommandLine
