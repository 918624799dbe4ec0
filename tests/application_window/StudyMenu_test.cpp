// The Study menu names the keys of the shown study's Run, Export and Unlock
// and does what those buttons do, on the real main window.
#include <QMenu>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "MainWindowTestSupport.h"
#include "controls/MaskedDatePicker.h"
#include "study_kind_views/EphemeridesStudyView.h"
#include "study_kind_views/StudyViewHost.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"
#include "study_views/EphemerisDateRangePanel.h"
#include "study_views/StudyExecutionButtonBar.h"

namespace {

// Drives one study through the menu's own actions. Offered, RunSunStudy and OptionsChecked hold
// what the tests share, and each finds the items by object name through the fixture, so a renamed
// item breaks them all.
class StudyMenuTest : public MainWindowTest {
protected:
    // Which of Run, Export and Unlock the menu offers as it opens.
    std::vector<bool> Offered() const {
        // Opening is imitated by emitting aboutToShow, with no popup on screen. The three items
        // take their enabled state at that moment, so reading them without the signal would give
        // the state of the last opening.
        auto* menu = Find<QMenu>("StudyMenuItem");
        emit menu->aboutToShow();
        return {Action("RunStudyMenuItem")->isEnabled(), Action("ExportRecordsMenuItem")->isEnabled(),
                Action("UnlockStudyMenuItem")->isEnabled()};
    }

    // A new study of the Sun over ten days, run through the menu.
    Ulzo::StudyKindViews::EphemeridesStudyView* RunSunStudy() const {
        // Returns null instead of asserting, because a gtest ASSERT needs a function that returns
        // void. Null stands for a missing view, a Run button that stayed disabled or a run that
        // did not end in time, so the caller must check it.
        AddGeocentricStudy();
        auto* view =
            qobject_cast<Ulzo::StudyKindViews::EphemeridesStudyView*>(Window().StudyContentControl()->CurrentView());
        if (!view) return nullptr;
        view->EphemerisDateRangePanel->StartDatePicker()->SetDate(QDate(2024, 1, 1));
        view->EphemerisDateRangePanel->EndDatePicker()->SetDate(QDate(2024, 1, 11));
        for (const auto& body : view->viewModel()->Bodies().Items())
            if (body->Body().Name() == "Sun") body->SetIsSelected(true);
        // Every metric, so the cells hold decimals.
        for (const auto& metric : view->viewModel()->Metrics().Items()) metric->SetIsSelected(true);
        if (!WaitUntil([&] { return view->StudyExecutionButtonBar->RunButton()->isEnabled(); })) return nullptr;
        Offered();  // the menu's items follow the buttons as it opens
        // A disabled QAction ignores trigger(), so without the refresh just before, Run could
        // still be disabled here and nothing would start.
        Action("RunStudyMenuItem")->trigger();
        // Both conditions are needed: the run must be marked complete and the view model must have
        // stopped running before records are exported. The limit is 30 seconds.
        const bool done =
            WaitUntil([&] { return view->viewModel()->IsRunComplete() && !view->viewModel()->IsRunning(); }, 30000);
        return done ? view : nullptr;
    }

    // Header first, decimal commas second. No aboutToShow is emitted, so this reads the check
    // marks as they stand, even straight after a start.
    std::vector<bool> OptionsChecked() const {
        return {Action("ExportHeaderMenuItem")->isChecked(), Action("ExportDecimalCommaMenuItem")->isChecked()};
    }
};

// Follows one study from absent to ready, finished and unlocked, then locks the workspace,
// comparing the offered items at each stage. Each Offered() call also refreshes the items, so the
// trigger that follows it finds its item enabled.
TEST_F(StudyMenuTest, ItNamesTheButtonsKeysAndPressesTheShownStudysButtons) {
    Start();
    Window().show();
    auto* menu = Find<QMenu>("StudyMenuItem");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "&Study");
    std::vector<std::string> texts;
    // The key is part of the item's text: QMenu draws what follows the tab in its shortcut column.
    // The empty text among the expected ones is the separator.
    for (const QAction* item : menu->actions()) {
        texts.push_back(item->text().toStdString());
        // Shown only: the buttons answer the keys, and a second binding would make them ambiguous.
        EXPECT_TRUE(item->shortcut().isEmpty()) << item->text().toStdString();
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"&Run\tF5", "&Export Records\tCtrl+E", "&Unlock\tCtrl+U", "",
                                               "Export with a Descriptive &Header",
                                               "Export with Semicolons and Decimal &Commas"}));
    EXPECT_EQ(Offered(), (std::vector<bool>{false, false, false})) << "no study is shown";

    AddGeocentricStudy();
    auto* view =
        qobject_cast<Ulzo::StudyKindViews::EphemeridesStudyView*>(Window().StudyContentControl()->CurrentView());
    ASSERT_NE(view, nullptr);
    view->EphemerisDateRangePanel->StartDatePicker()->SetDate(QDate(2024, 1, 1));
    view->EphemerisDateRangePanel->EndDatePicker()->SetDate(QDate(2024, 1, 11));
    for (const auto& body : view->viewModel()->Bodies().Items())
        if (body->Body().Name() == "Sun") body->SetIsSelected(true);
    ASSERT_TRUE(WaitUntil([&] { return view->StudyExecutionButtonBar->RunButton()->isEnabled(); }));
    // Before a run only Run is offered, as there is nothing yet to export or to unlock.
    EXPECT_EQ(Offered(), (std::vector<bool>{true, false, false}));

    Action("RunStudyMenuItem")->trigger();
    ASSERT_TRUE(WaitUntil([&] { return view->viewModel()->IsRunComplete() && !view->viewModel()->IsRunning(); }, 30000));
    EXPECT_EQ(Offered(), (std::vector<bool>{false, true, true})) << "Run is hidden over a finished run";

    const auto csv = folder / "menu.csv";
    // The path must be in place before the trigger, since the export asks the picker for its file.
    picker->paths.push_back(csv.string());
    Action("ExportRecordsMenuItem")->trigger();
    // The file can exist before the export is over, so the wait also lasts until the workspace is
    // no longer locked.
    EXPECT_TRUE(WaitUntil([&] { return std::filesystem::exists(csv) && !Workspace().IsLocked(); }, 10000));
    EXPECT_EQ(picker->titles.size(), 1u) << "the export asked for its file as the button does";

    {
        // The closer has to exist before the trigger, which may not return while the question is
        // open. The braces end its life once the study is unlocked.
        DialogCloser yes(QStringLiteral("Yes"));
        Action("UnlockStudyMenuItem")->trigger();
        // This is the study's own lock, which a finished run holds; the workspace lock tested
        // further down is a separate one.
        ASSERT_TRUE(WaitUntil([&] { return !view->viewModel()->IsLocked(); }));
    }
    EXPECT_EQ(Offered(), (std::vector<bool>{true, false, false}));

    // A locked workspace disables the study area, and with it the menu.
    Workspace().SetIsLocked(true);
    // The study itself has not changed since it offered Run, so the workspace lock alone accounts
    // for the difference.
    EXPECT_EQ(Offered(), (std::vector<bool>{false, false, false}));
    Workspace().SetIsLocked(false);
}

// The export options are check items of the Study menu: each export follows
// them, and the next session finds them as they were left.
TEST_F(StudyMenuTest, TheExportOptionsShapeTheNextExportAndOutliveTheSession) {
    Start();
    Window().show();
    EXPECT_EQ(OptionsChecked(), (std::vector<bool>{false, false})) << "off until asked";
    auto* view = RunSunStudy();
    ASSERT_NE(view, nullptr);
    const std::string plain = ExportRecordsThroughTheMenu(*view, "plain.csv");
    // rfind with position 0 can match only at the very start, so this tests a prefix without
    // searching the whole text.
    ASSERT_EQ(plain.rfind("\"Date Time\",\"Sun Longitude\",", 0), 0u) << plain;
    ASSERT_NE(plain.find(",\"280.25128\","), std::string::npos) << plain;

    Action("ExportHeaderMenuItem")->trigger();
    EXPECT_EQ(OptionsChecked(), (std::vector<bool>{true, false}));
    const std::string headed = ExportRecordsThroughTheMenu(*view, "headed.csv");
    EXPECT_EQ(headed.rfind("# Exported by: Ulzo ", 0), 0u) << headed;
    // The line break before the quoted column titles ends the header. Adding 2 steps over the CR
    // and LF, so the remainder starts at the same quote as the plain export.
    const std::size_t rows = headed.find("\r\n\"Date Time\"");
    ASSERT_NE(rows, std::string::npos) << headed;
    EXPECT_EQ(headed.substr(rows + 2), plain) << "the rows are the plain export's, byte for byte";

    // The header goes off before the commas go on, so the third export shows the comma option
    // alone.
    Action("ExportHeaderMenuItem")->trigger();
    Action("ExportDecimalCommaMenuItem")->trigger();
    const std::string semicolons = ExportRecordsThroughTheMenu(*view, "semicolons.csv");
    EXPECT_EQ(semicolons.rfind("\"Date Time\";\"Sun Longitude\";", 0), 0u) << semicolons;
    // Not one full stop may remain in the file, and the number found earlier as 280.25128 must now
    // be written with a comma.
    EXPECT_EQ(semicolons.find('.'), std::string::npos) << semicolons;
    EXPECT_NE(semicolons.find(";\"280,25128\";"), std::string::npos) << semicolons;

    // The first application must be gone before the second starts. Nothing taken from it, view
    // included, may be used from here on.
    ulzo.reset();
    Start();
    // One option off and one on tells a restored state from the defaults and from two swapped
    // settings.
    EXPECT_EQ(OptionsChecked(), (std::vector<bool>{false, true}));
}

}  // namespace
