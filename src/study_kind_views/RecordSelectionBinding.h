#pragma once

#include <QObject>

namespace Ulzo::StudyViews {
class RecordsDataGrid;
}  // namespace Ulzo::StudyViews

namespace Ulzo::StudyViewModels {
class EphemeridesStudyViewModel;
}  // namespace Ulzo::StudyViewModels

namespace Ulzo::StudyKindViews {

// The grid's selected row and the study's selected record, two-way: a row the
// user selects becomes the study's record, and a record the study selects is
// selected and brought into view. Neither side echoes a change back to the
// one it came from. Lives as long as the grid or until deleted.
class RecordSelectionBinding final : public QObject {
public:
    RecordSelectionBinding(Ulzo::StudyViews::RecordsDataGrid& grid,
                           Ulzo::StudyViewModels::EphemeridesStudyViewModel& study);

private:
    void WriteToStudy();
    void ReadFromStudy();
    int RowOfStudysRecord() const;

    Ulzo::StudyViews::RecordsDataGrid& grid_;
    Ulzo::StudyViewModels::EphemeridesStudyViewModel& study_;
    bool updating_ = false;
};

}  // namespace Ulzo::StudyKindViews
