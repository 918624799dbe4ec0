#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "objectmodel/AsyncRelayCommand.h"
#include "records/Record.h"
#include "records/RecordsExporterService.h"
#include "services/ExportSettingsService.h"

namespace Ulzo::StudyViewModels {

class EphemeridesStudyViewModel;

// The export part of a study: the records a run made, written to a CSV file
// or a record's date copied to the clipboard, and their release when the
// study clears or goes.
class StudyExportPart final {
public:
    using Record = Ulzo::Records::Record;
    using ExportColumns = std::vector<Ulzo::Records::ExportColumn>;
    using Completion = ObjectModel::AsyncRelayCommand::Completion;

    // Without export settings every export is plain CSV.
    StudyExportPart(EphemeridesStudyViewModel& study, std::shared_ptr<Ulzo::Records::IRecordsExporterService> exporter,
                    std::shared_ptr<Ulzo::Services::IExportSettingsService> exportSettings = nullptr);

    // Asks for a file and writes the records there on a pool thread.
    void ExportToCsv(const ExportColumns& columns, Completion done);
    void CopyRecordDate(const Record* record);
    void CopyRecordDateTime(const Record* record);

    // Empties the grid and the model's records.
    void ClearResults();
    // The records go with the study; a run in flight keeps the model's.
    void Release(bool runInFlight);

    // The header lines a copy starts with (a Markdown block for a Markdown
    // copy), when the user asked exports to carry them; else nothing.
    std::string CopiedRecordsPreamble(bool markdown) const;
    // The field separator and decimal mark every CSV export uses, as the
    // user last chose them.
    Ulzo::Records::CsvDialect ChosenDialect() const;

    static std::string FormatRecordCount(std::size_t count);

private:
    // Fewer records than this leave too little freed heap to be worth a walk
    // of every arena.
    static constexpr std::size_t LargeRelease = 10'000;

    // How the file is written: the header lines (if asked for) and the
    // field separator, as the user last chose them.
    struct CsvForm {
        std::string Preamble;
        Ulzo::Records::CsvDialect Dialect = Ulzo::Records::CsvDialect::Comma;
    };

    Ulzo::Services::ExportSettings ChosenSettings() const;
    CsvForm ChosenCsvForm() const;
    void ExportToPickedFile(const std::optional<std::string>& path, const ExportColumns& columns, Completion done);
    // Shows the failure, or logs it should the reporter fail too.
    void ReportExportFailure(std::exception_ptr error) const;
    // Writes the CSV file on a pool thread; `done` runs on the UI thread with
    // the error, if any.
    void WriteCsv(const std::string& filePath, const ExportColumns& columns, CsvForm form,
                  std::function<void(std::exception_ptr)> done);
    // Empties the model's list, its storage included.
    void ReleaseModelRecords();
    // After a large study's records went: what they left in the heap goes
    // back to the system, on a background thread.
    void ReturnFreedHeap(std::size_t releasedRecords) const;
    // `withOffset`: a time the zone repeats is copied with its offset, as the grid shows it.
    void CopyRecordText(const Record* record, const std::string& format, bool withOffset,
                        const std::string& failurePrefix, const std::string& operation);

    EphemeridesStudyViewModel& study_;
    std::shared_ptr<Ulzo::Records::IRecordsExporterService> exporter_;
    std::shared_ptr<Ulzo::Services::IExportSettingsService> exportSettings_;
    // How often the records were cleared: an export copying them over several
    // turns stops when they go meanwhile.
    std::uint64_t clears_ = 0;
};

}  // namespace Ulzo::StudyViewModels
