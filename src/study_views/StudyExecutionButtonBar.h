#pragma once

#include <QKeySequence>
#include <QPointer>
#include <QWidget>

#include "study_viewmodels/IStudyResultsViewModel.h"
#include "study_views/ISearchableRecordsGrid.h"

class QPushButton;

namespace Ulzo::Controls {
class MaskedDatePicker;
}
namespace Ulzo::Controls {
class ProgressIndicator;
}

namespace Ulzo::StudyViews {

class CommandButtonBinding;

// Run, Cancel and Unlock of a study with the run's progress, and, once a run
// is complete, Export and the search for the record nearest to a date. Every
// element follows the study's IsLocked, IsRunning and IsRunComplete.
class StudyExecutionButtonBar : public QWidget {
    Q_OBJECT
public:
    using IStudyResultsViewModel = Ulzo::StudyViewModels::IStudyResultsViewModel;
    using ISearchableRecordsGrid = StudyViews::ISearchableRecordsGrid;

    // The keys of the window that press Run, Export and Unlock of the study
    // shown; each button names its key in its tooltip.
    inline static const QKeySequence RunShortcut{Qt::Key_F5};
    inline static const QKeySequence ExportShortcut{Qt::CTRL | Qt::Key_E};
    inline static const QKeySequence UnlockShortcut{Qt::CTRL | Qt::Key_U};

    explicit StudyExecutionButtonBar(QWidget* parent = nullptr);
    ~StudyExecutionButtonBar() override;

    // The study; none leaves every element in its editable-state look.
    void setViewModel(IStudyResultsViewModel* study);
    IStudyResultsViewModel* viewModel() const { return study_; }

    ISearchableRecordsGrid* RecordsGrid() const { return grid_; }
    void SetRecordsGrid(ISearchableRecordsGrid* grid);

    bool AreRecordToolsVisible() const { return areRecordToolsVisible_; }
    void SetAreRecordToolsVisible(bool visible);

    QPushButton* RunButton() const { return runButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    Controls::ProgressIndicator* GenerationProgressIndicator() const { return progress_; }
    Controls::MaskedDatePicker* FindDatePicker() const { return findDatePicker_; }
    QPushButton* FindButton() const { return findButton_; }
    QPushButton* ExportButton() const { return exportButton_; }
    QPushButton* UnlockButton() const { return unlockButton_; }

    void ExportButton_OnClick();

private:
    void Refresh();
    void DetachStudy();
    void TakeSearchDateFromGrid();

    IStudyResultsViewModel* study_ = nullptr;
    QMetaObject::Connection studyConnection_;
    ISearchableRecordsGrid* grid_ = nullptr;
    QMetaObject::Connection gridConnection_;
    bool areRecordToolsVisible_ = true;

    QPushButton* runButton_;
    QPushButton* cancelButton_;
    Controls::ProgressIndicator* progress_;
    Controls::MaskedDatePicker* findDatePicker_;
    QPushButton* findButton_;
    QPushButton* exportButton_;
    QPushButton* unlockButton_;
    CommandButtonBinding* runBinding_;
    CommandButtonBinding* cancelBinding_;
    CommandButtonBinding* findBinding_;
    CommandButtonBinding* unlockBinding_;
};

}  // namespace Ulzo::StudyViews
