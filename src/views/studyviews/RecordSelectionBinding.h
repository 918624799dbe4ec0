#pragma once

#include <QObject>

namespace Vantel::Controls::SwissEph {
class RecordsDataGrid;
namespace ViewModels {
class EphemeridesStudyViewModelBase;
}
}  // namespace Vantel::Controls::SwissEph

namespace Ulzo::Views {

// The grid's selected row and the study's selected record, two-way: a row the
// user selects becomes the study's record, and a record the study selects is
// selected and brought into view. Neither side echoes a change back to the
// one it came from. Lives as long as the grid or until deleted.
class RecordSelectionBinding final : public QObject {
public:
    RecordSelectionBinding(Vantel::Controls::SwissEph::RecordsDataGrid& grid,
                           Vantel::Controls::SwissEph::ViewModels::EphemeridesStudyViewModelBase& study);

private:
    void WriteToStudy();
    void ReadFromStudy();
    int RowOfStudysRecord() const;

    Vantel::Controls::SwissEph::RecordsDataGrid& grid_;
    Vantel::Controls::SwissEph::ViewModels::EphemeridesStudyViewModelBase& study_;
    bool updating_ = false;
};

}  // namespace Ulzo::Views
