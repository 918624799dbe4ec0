/*
 * Keeps the grid's selected row and the study's selected record in step. Each side's change signal
 * leads to one method, WriteToStudy or ReadFromStudy, and both hold updating_ while they write, so
 * the signal this causes on the other side is ignored. The study must outlive the binding, which
 * keeps a plain reference to it.
 */
#include "RecordSelectionBinding.h"

#include "controls/Views/DataGridScrolling.h"
#include "studies/viewmodels/EphemeridesStudyViewModelBase.h"
#include "studies/views/RecordsDataGrid.h"

namespace Ulzo::Views {

namespace {

using Vantel::RecordGenerators::Records::Record;

// Records carry no identity; the same instant and the same cells are the same row.
bool SameRecord(const Record& a, const Record& b) {
    return a.DateTimeUtc() == b.DateTimeUtc() && a.DateTime() == b.DateTime() && a.Type() == b.Type() &&
           a.RecordMetrics() == b.RecordMetrics();
}

}  // namespace

RecordSelectionBinding::RecordSelectionBinding(
    Vantel::Controls::SwissEph::RecordsDataGrid& grid,
    Vantel::Controls::SwissEph::ViewModels::EphemeridesStudyViewModelBase& study)
    : QObject(&grid), grid_(grid), study_(study) {
    connect(&grid_, &Vantel::Controls::SwissEph::RecordsDataGridBase::SelectedRecordChanged, this,
            [this] { WriteToStudy(); });
    connect(&study_, &Vantel::Controls::SwissEph::ViewModels::EphemeridesStudyViewModelBase::SelectedRecordChanged,
            this, [this] { ReadFromStudy(); });
    // At the start the study's selection wins over the grid's.
    ReadFromStudy();
}

void RecordSelectionBinding::WriteToStudy() {
    if (updating_) return;
    updating_ = true;
    const Record* selected = grid_.SelectedRecord();
    // The study receives a copy of the record, not a pointer into the grid's rows.
    study_.SetSelectedRecord(selected ? std::optional<Record>(*selected) : std::nullopt);
    updating_ = false;
}

// Searches from the top, so among identical records the first row is found; -1 means no record or
// no match.
int RecordSelectionBinding::RowOfStudysRecord() const {
    const auto& wanted = study_.SelectedRecord();
    if (!wanted) return -1;
    const auto& records = grid_.Records();
    for (int row = 0; row < records.rowCount(); ++row)
        if (const Record* record = records.RecordAt(row); record && SameRecord(*record, *wanted)) return row;
    return -1;
}

void RecordSelectionBinding::ReadFromStudy() {
    if (updating_) return;
    const Record* shown = grid_.SelectedRecord();
    const auto& wanted = study_.SelectedRecord();
    // Leaves the current row alone, even if an identical record stands higher up, and avoids
    // scrolling.
    if (shown && wanted && SameRecord(*shown, *wanted)) return;
    if (!shown && !wanted) return;
    updating_ = true;
    const int row = RowOfStudysRecord();
    // For a record the grid lacks this passes -1, and updating_ keeps the study's own selection
    // from being overwritten.
    grid_.SelectRow(row);
    if (row >= 0) Vantel::Controls::Views::DataGridScrolling::CenterOnRow(grid_, row);
    updating_ = false;
}

}  // namespace Ulzo::Views
