/*
 * Keeps the grid's selected row and the study's selected record the same in both directions. A
 * change in the grid goes out through WriteToStudy, and one in the study comes in through
 * ReadFromStudy, which finds the row by comparing contents. Both hold updating_ while they write,
 * so the signal their own write causes is not answered.
 */
#include "RecordSelectionBinding.h"

#include "controls/DataGridScrolling.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"
#include "study_views/RecordsDataGrid.h"

namespace Ulzo::StudyKindViews {

namespace {

using Ulzo::Records::Record;

// Records carry no identity; the same instant and the same cells are the same row.
bool SameRecord(const Record& a, const Record& b) {
    return a.DateTimeUtc() == b.DateTimeUtc() && a.DateTime() == b.DateTime() && a.Type() == b.Type() &&
           a.RecordMetrics() == b.RecordMetrics();
}

}  // namespace

RecordSelectionBinding::RecordSelectionBinding(Ulzo::StudyViews::RecordsDataGrid& grid,
                                               Ulzo::StudyViewModels::EphemeridesStudyViewModel& study)
    : QObject(&grid), grid_(grid), study_(study) {
    connect(&grid_, &Ulzo::StudyViews::RecordsDataGridBase::SelectedRecordChanged, this, [this] { WriteToStudy(); });
    connect(&study_, &Ulzo::StudyViewModels::EphemeridesStudyViewModel::SelectedRecordChanged, this,
            [this] { ReadFromStudy(); });
    ReadFromStudy();
}

void RecordSelectionBinding::WriteToStudy() {
    if (updating_) return;
    updating_ = true;
    const Record* selected = grid_.SelectedRecord();
    // Passes a copy of the record, not the grid's pointer.
    study_.SetSelectedRecord(selected ? std::optional<Record>(*selected) : std::nullopt);
    updating_ = false;
}

// The first of several equal rows wins; -1 means no record is chosen or it is not in the grid.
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
    // Returning here also avoids scrolling when the right row is already selected.
    if (shown && wanted && SameRecord(*shown, *wanted)) return;
    if (!shown && !wanted) return;
    updating_ = true;
    const int row = RowOfStudysRecord();
    // A row of -1 is passed on when the record is not found. The study still keeps its record,
    // because updating_ blocks the write back.
    grid_.SelectRow(row);
    if (row >= 0) Ulzo::Controls::DataGridScrolling::CenterOnRow(grid_, row);
    updating_ = false;
}

}  // namespace Ulzo::StudyKindViews
