// The Study menu names the keys of the shown study's Run, Export and Unlock
// and does what those buttons do, on the real main window.
#include <QMenu>
#include <QPushButton>
#include <filesystem>

#include "MainWindowTestSupport.h"
#include "controls/Input/MaskedDatePicker.h"
#include "views/studyviews/StudyViewHost.h"
#include "studies/viewmodels/EphemeridesStudyViewModelBase.h"
#include "studies/views/EphemerisDateRangePanel.h"
#include "studies/views/StudyExecutionButtonBar.h"
#include "views/studyviews/EphemeridesStudyView.h"

namespace {

class StudyMenuTest : public MainWindowTest {
protected:
    // Which of Run, Export and Unlock the menu offers as it opens.
    std::vector<bool> Offered() const {
        auto* menu = Find<QMenu>("StudyMenuItem");
        emit menu->aboutToShow();
        return {Action("RunStudyMenuItem")->isEnabled(), Action("ExportRecordsMenuItem")->isEnabled(),
                Action("UnlockStudyMenuItem")->isEnabled()};
    }
};

TEST_F(StudyMenuTest, ItNamesTheButtonsKeysAndPressesTheShownStudysButtons) {
    Start();
    Window().show();
    auto* menu = Find<QMenu>("StudyMenuItem");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "&Study");
    std::vector<std::string> texts;
    for (const QAction* item : menu->actions()) {
        texts.push_back(item->text().toStdString());
        // Shown only: the buttons answer the keys, and a second binding would make them ambiguous.
        EXPECT_TRUE(item->shortcut().isEmpty()) << item->text().toStdString();
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"&Run\tF5", "&Export Records\tCtrl+E", "&Unlock\tCtrl+U"}));
    EXPECT_EQ(Offered(), (std::vector<bool>{false, false, false})) << "no study is shown";

    AddGeocentricStudy();
    auto* view = qobject_cast<Ulzo::Views::EphemeridesStudyView*>(Window().StudyContentControl()->CurrentView());
    ASSERT_NE(view, nullptr);
    view->EphemerisDateRangePanel->StartDatePicker()->SetDate(QDate(2024, 1, 1));
    view->EphemerisDateRangePanel->EndDatePicker()->SetDate(QDate(2024, 1, 11));
    for (const auto& body : view->viewModel()->Bodies().Items())
        if (body->Body().Name() == "Sun") body->SetIsSelected(true);
    ASSERT_TRUE(WaitUntil([&] { return view->StudyExecutionButtonBar->RunButton()->isEnabled(); }));
    EXPECT_EQ(Offered(), (std::vector<bool>{true, false, false}));

    Action("RunStudyMenuItem")->trigger();
    ASSERT_TRUE(WaitUntil([&] { return view->viewModel()->IsRunComplete() && !view->viewModel()->IsRunning(); }, 30000));
    EXPECT_EQ(Offered(), (std::vector<bool>{false, true, true})) << "Run is hidden over a finished run";

    const auto csv = folder / "menu.csv";
    picker->paths.push_back(csv.string());
    Action("ExportRecordsMenuItem")->trigger();
    EXPECT_TRUE(WaitUntil([&] { return std::filesystem::exists(csv) && !Workspace().IsLocked(); }, 10000));
    EXPECT_EQ(picker->titles.size(), 1u) << "the export asked for its file as the button does";

    {
        DialogCloser yes(QStringLiteral("Yes"));
        Action("UnlockStudyMenuItem")->trigger();
        ASSERT_TRUE(WaitUntil([&] { return !view->viewModel()->IsLocked(); }));
    }
    EXPECT_EQ(Offered(), (std::vector<bool>{true, false, false}));

    // A locked workspace disables the study area, and with it the menu.
    Workspace().SetIsLocked(true);
    EXPECT_EQ(Offered(), (std::vector<bool>{false, false, false}));
    Workspace().SetIsLocked(false);
}

}  // namespace
