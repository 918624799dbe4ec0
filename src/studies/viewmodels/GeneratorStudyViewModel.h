#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "presets/RecordStudyCapabilities.h"
#include "studies/viewmodels/EphemerisGeneratorStudyViewModel.h"
#include "studies/viewmodels/ViewModelServices.h"
#include "library/PerformantCollection.h"
#include "records/Record.h"

namespace Vantel::Controls::SwissEph::ViewModels {

// The records layer: the records the grid shows, the selected record and
// the copying of a record's date to the clipboard.
class GeneratorStudyViewModel : public EphemerisGeneratorStudyViewModel {
    Q_OBJECT
    Q_PROPERTY(std::optional<Vantel::RecordGenerators::Records::Record> SelectedRecord READ SelectedRecord WRITE
                   SetSelectedRecord NOTIFY SelectedRecordChanged)
    Q_PROPERTY(std::string RecordCount READ RecordCount WRITE SetRecordCount NOTIFY RecordCountChanged)

public:
    using Record = RecordGenerators::Records::Record;
    using EphemerisGeneratorStudyViewModel::Dispose;

    GeneratorStudyViewModel(std::shared_ptr<RecordGenerators::Studies::GeneratorStudy> study,
                            const std::shared_ptr<ViewModelServices>& services);

    RecordGenerators::Studies::GeneratorStudy& GeneratorStudy() const { return Model(); }
    using RecordCollection = Library::Collections::PerformantCollection<Record>;
    RecordCollection& Records() { return *records_; }
    const RecordCollection& Records() const { return *records_; }
    // For a grid that shows the records: it shares the list, so the two may
    // go away in either order.
    const std::shared_ptr<RecordCollection>& RecordsPtr() const { return records_; }

    const std::optional<Record>& SelectedRecord() const { return selectedRecord_.Value; }
    // A grid that drops its selection while it refreshes does not clear it.
    void SetSelectedRecord(std::optional<Record> value);

    const std::string& RecordCount() const { return recordCount_; }
    void SetRecordCount(std::string value) {
        ObjectModel::AssignProperty(this, recordCount_, std::move(value), &GeneratorStudyViewModel::RecordCountChanged);
    }

    // Parameter: the record to copy from, or none.
    using RecordCommand = ObjectModel::AsyncRelayCommandOf<std::optional<Record>>;
    RecordCommand& CopyRecordDateCmd() { return *copyRecordDateCmd_; }
    RecordCommand& CopyRecordDateTimeCmd() { return *copyRecordDateTimeCmd_; }
    bool CanExecuteCopyRecordDateCmd(const Record* record) const { return IsRunComplete() && record != nullptr; }

    void ClearResults() override;
    // Shows the number of records, on the UI thread after what it is doing
    // now; `then` runs right after.
    void UpdateStats(std::function<void()> then = {});

    // "#,##0": digit groups of three, parted by the culture's group mark; no decimals.
    static std::string FormatRecordCount(std::size_t count);

signals:
    void SelectedRecordChanged();
    void RecordCountChanged();

protected:
    void ExecuteCopyRecordDateCmd(const Record* record);
    void ExecuteCopyRecordDateTimeCmd(const Record* record);
    void OnRunCompleteChanged() override;
    void Dispose(bool disposing) override;

    const std::shared_ptr<RecordGenerators::Export::IRecordsExporterService>& RecordsExporter() const {
        return recordsExporterService_;
    }
    const AppServices::SwissEph::RecordStudyCapabilities& Capabilities() const { return capabilities_; }

private:
    // Fewer records than this leave too little freed heap to be worth a walk
    // of every arena.
    static constexpr std::size_t LargeRelease = 10'000;

    // Empties the model's list, its storage included.
    void ReleaseModelRecords();
    // After a large study's records went: what they left in the heap goes
    // back to the system, on a background thread.
    void ReturnFreedHeap(std::size_t releasedRecords) const;
    void CopyRecordText(const Record* record, const std::string& format, const std::string& failurePrefix,
                        const std::string& operation);

    std::shared_ptr<RecordGenerators::Export::IRecordsExporterService> recordsExporterService_;
    AppServices::SwissEph::RecordStudyCapabilities capabilities_;
    std::shared_ptr<RecordCollection> records_ = std::make_shared<RecordCollection>();
    // Records have no equality of their own; the same time and cells is the
    // same row.
    struct RecordSelection {
        std::optional<Record> Value;
        bool operator==(const RecordSelection& other) const;
    };
    RecordSelection selectedRecord_;
    std::string recordCount_;
    std::unique_ptr<RecordCommand> copyRecordDateCmd_;
    std::unique_ptr<RecordCommand> copyRecordDateTimeCmd_;
};

}  // namespace Vantel::Controls::SwissEph::ViewModels
