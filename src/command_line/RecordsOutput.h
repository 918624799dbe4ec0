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

// One study's records written as one of those texts, in portions as a run
// makes them; the bytes are those of the whole text written at once.
class RecordsOutput {
public:
    virtual ~RecordsOutput() = default;
    virtual void Write(const std::vector<Ulzo::Records::Record>& records) = 0;
    // Hands the last bytes to the stream.
    virtual void Finish() = 0;
};

// The columns a study's grid shows before the user moves or hides any: the
// date, then every cell of the ticked metrics, in body order, but the signs
// off the ecliptic, which hold nothing there.
std::vector<Ulzo::Records::ExportColumn> ShownColumns(Ulzo::Records::EphemeridesStudy& study);

// `withHeader` heads the text with the lines naming the run, as the window's
// "Export with a Descriptive Header" does.
std::unique_ptr<RecordsOutput> OpenRecordsOutput(OutputForm form, std::ostream& stream,
                                                 Ulzo::Records::EphemeridesStudy& study, bool withHeader);

}  // namespace Ulzo::CommandLine
