// The study view of an opened workspace comes on screen over the turns after
// the open's completion; once they have passed it is the study's, shown as a
// view shown at once would be, and the keyboard is where it was.
#include <QApplication>
#include <QHeaderView>
#include <QListView>

#include "MainWindowTestSupport.h"
#include "study_kind_views/EphemeridesStudyView.h"
#include "study_kind_views/StudyViewHost.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"
#include "study_views/RecordsDataGrid.h"

namespace {

using Ulzo::StudyKindViews::EphemeridesStudyView;

// Each visible column's header text and width, in display order.
std::vector<std::pair<QString, int>> ShownColumns(const Ulzo::StudyViews::RecordsDataGrid& grid) {
    std::vector<std::pair<QString, int>> columns;
    for (int column : grid.VisibleColumnsInDisplayOrder())
        columns.emplace_back(grid.ColumnHeader(column), grid.horizontalHeader()->sectionSize(column));
    return columns;
}

TEST_F(MainWindowTest, AnOpenedStudysViewArrivesAfterTheOpenAsTheStudysOwnWithTheFocusLeftAlone) {
    Start();
    AddGeocentricStudy();
    auto* host = Window().StudyContentControl();
    auto* shownAtOnce = qobject_cast<EphemeridesStudyView*>(host->CurrentView());
    ASSERT_NE(shownAtOnce, nullptr);
    for (const auto& body : shownAtOnce->viewModel()->Bodies().Items())
        if (body->Body().Name() == "Sun" || body->Body().Name() == "Moon") body->SetIsSelected(true);
    const auto columns = ShownColumns(*shownAtOnce->RecordsDataGrid);
    ASSERT_GT(columns.size(), 1u);

    const auto file = folder / "Opened.ulzo";
    picker->paths.push_back(file.string());
    Action("SaveWorkspaceAsMenuItem")->trigger();
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(file) && !Workspace().IsLocked(); }));
    Action("NewWorkspaceMenuItem")->trigger();
    QApplication::processEvents();
    QWidget* focused = Window().focusWidget();
    ASSERT_NE(focused, nullptr);

    picker->paths.push_back(file.string());
    Action("OpenWorkspaceMenuItem")->trigger();
    QListView* list = Window().StudiesListBox();
    ASSERT_TRUE(WaitUntil([&] { return list->model()->rowCount() == 1 && !Workspace().IsLocked(); }));
    auto* view = qobject_cast<EphemeridesStudyView*>(host->CurrentView());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return !view->isHidden(); }));

    EXPECT_EQ(view->parentWidget(), host);
    const auto study = std::dynamic_pointer_cast<EphemeridesStudyView::StudyViewModel>(Workspace().SelectedStudyViewModel());
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(view->viewModel(), study.get());
    EXPECT_EQ(ShownColumns(*view->RecordsDataGrid), columns);
    EXPECT_EQ(view->geometry(), host->rect());
    EXPECT_FALSE(Window().Watermark()->isVisibleTo(&Window()));
    EXPECT_EQ(Window().focusWidget(), focused);
}

}  // namespace
