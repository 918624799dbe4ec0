// A study's records are gone once nothing shows or holds them: after Unlock,
// after a run again, after Delete and after New, on the real main window with
// the study's grid showing them and a row selected. Counted by the record
// blocks alive in the process.
#include <QPushButton>

#include "MainWindowTestSupport.h"
#include "controls/MaskedDatePicker.h"
#include "study_kind_views/EphemeridesStudyView.h"
#include "study_kind_views/StudyViewHost.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"
#include "study_views/EphemerisDateRangePanel.h"
#include "study_views/RecordsDataGrid.h"
#include "study_views/StudyExecutionButtonBar.h"

namespace {

using Ulzo::Records::Record;

class RecordReleaseTest : public MainWindowTest {
protected:
    // Adds a study of two months of daily Sun longitudes and shows it.
    Ulzo::StudyKindViews::EphemeridesStudyView& AddStudy() {
        AddGeocentricStudy();
        auto* view =
            qobject_cast<Ulzo::StudyKindViews::EphemeridesStudyView*>(Window().StudyContentControl()->CurrentView());
        EXPECT_NE(view, nullptr);
        view->EphemerisDateRangePanel->StartDatePicker()->SetDate(QDate(2024, 1, 1));
        view->EphemerisDateRangePanel->EndDatePicker()->SetDate(QDate(2024, 3, 1));
        for (const auto& body : view->viewModel()->Bodies().Items())
            if (body->Body().Name() == "Sun") body->SetIsSelected(true);
        return *view;
    }

    // Runs the study from its Run button, or through its command while the
    // bar hides the button over a finished run; then selects a row of its grid.
    static std::size_t RunAndSelect(Ulzo::StudyKindViews::EphemeridesStudyView& view) {
        QPushButton* run = view.StudyExecutionButtonBar->RunButton();
        if (run->isVisibleTo(&view)) {
            EXPECT_TRUE(WaitUntil([&] { return run->isEnabled(); }));
            run->click();
        } else {
            view.viewModel()->GenerateCmd().Execute();
        }
        EXPECT_TRUE(WaitUntil([&] { return view.viewModel()->IsRunComplete() && !view.viewModel()->IsRunning(); }, 30000));
        const auto count = view.viewModel()->Records().Count();
        EXPECT_TRUE(WaitUntil([&] { return view.RecordsDataGrid->model()->rowCount() == static_cast<int>(count); }));
        view.RecordsDataGrid->SelectRow(5);
        EXPECT_TRUE(view.viewModel()->SelectedRecord().has_value());
        return count;
    }

    // Lets queued work, deferred deletions and finished workers settle.
    static void Settle() {
        for (int turn = 0; turn < 5; ++turn) {
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }
};

TEST_F(RecordReleaseTest, UnlockRerunDeleteAndNewLeaveNoRecordOfTheRunsBefore) {
    Start();
    Window().show();
    Settle();
    const std::size_t before = Record::LiveBlockCount();
    auto& view = AddStudy();

    const std::size_t count = RunAndSelect(view);
    ASSERT_EQ(count, 60u);
    EXPECT_EQ(Record::LiveBlockCount(), before + count);
    {
        DialogCloser yes(QStringLiteral("Yes"));
        view.StudyExecutionButtonBar->UnlockButton()->click();
        ASSERT_TRUE(WaitUntil([&] { return !view.viewModel()->IsLocked(); }));
    }
    Settle();
    EXPECT_EQ(Record::LiveBlockCount(), before) << "after Unlock";

    RunAndSelect(view);
    RunAndSelect(view);
    Settle();
    EXPECT_EQ(Record::LiveBlockCount(), before + count) << "after a run again";

    {
        DialogCloser yes(QStringLiteral("Yes"));
        Action("DeleteStudyMenuItem")->trigger();
        ASSERT_TRUE(WaitUntil([&] { return Workspace().StudyViewModels().Empty(); }));
    }
    Settle();
    EXPECT_EQ(Record::LiveBlockCount(), before) << "after Delete";

    RunAndSelect(AddStudy());
    EXPECT_EQ(Record::LiveBlockCount(), before + count);
    {
        DialogCloser discard(QStringLiteral("No"));
        Action("NewWorkspaceMenuItem")->trigger();
        ASSERT_TRUE(WaitUntil([&] { return Workspace().StudyViewModels().Empty(); }));
    }
    Settle();
    EXPECT_EQ(Record::LiveBlockCount(), before) << "after New";
}

}  // namespace
