/*
 * Drives a button bar, a records grid and a statistics view through their public calls and checks
 * what is shown, enabled or passed on. FakeStudy keeps plain flags that its three commands read
 * through lambdas; a test changes them with Set, which announces the change, and LookOf reads the
 * bar's widgets back as one comparable value. ExportHost counts the exports that reach it, so
 * shortcuts and direct calls can be told by their effect.
 */
#include "study_views/StudyExecutionButtonBar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

#include "StudyViewsTestSupport.h"
#include "controls/MaskedDatePicker.h"
#include "controls/ProgressIndicator.h"
#include "objectmodel/RelayCommand.h"
#include "study_views/IRecordsExportHost.h"
#include "study_views/RecordStatsView.h"
#include "study_views/RecordsDataGrid.h"

using namespace Ulzo::StudyViewModels;
using namespace Ulzo::StudyViews;
using Ulzo::ObjectModel::RelayCommand;

namespace {

// The study's run state, with the commands' rules as the view models have them.
class FakeStudy : public Ulzo::StudyViewModels::IStudyResultsViewModel {
public:
    // The lock plays no part in this rule: a locked, finished study can still execute the command.
    // The completed cases below nevertheless expect a disabled Run button, so that state has to
    // come from the bar itself.
    RelayCommand generate{[this]() { ++runs; }, [this]() { return definesParameters && !running; }};
    RelayCommand cancel{[]() {}, [this]() { return running; }};
    RelayCommand unlock{[this]() { ++unlocks; }, [this]() { return locked && !running; }};
    Ulzo::ObjectModel::Command& GenerateCmd() override { return generate; }
    Ulzo::ObjectModel::Command& CancelGenerationCmd() override { return cancel; }
    Ulzo::ObjectModel::Command& UnlockStudyCmd() override { return unlock; }
    bool IsLocked() const override { return locked; }
    bool IsRunning() const override { return running; }
    bool IsRunComplete() const override { return complete; }
    int PercentComplete() const override { return 40; }
    std::string RunBlockedReason() const override { return definesParameters ? "" : "Choose at least one body."; }
    Ulzo::StudyViewModels::ChangeNotifier& Notifier() override { return notifier; }

    // All three flags are written before anything is announced, so a listener never reads a
    // half-changed state. Assigning a flag directly announces nothing, which is why tests that
    // change definesParameters call this afterwards.
    void Set(bool isLocked, bool isRunning, bool isComplete) {
        locked = isLocked;
        running = isRunning;
        complete = isComplete;
        for (auto* command : {&generate, &cancel, &unlock}) command->NotifyCanExecuteChanged();
        emit notifier.Changed();
    }
    Ulzo::StudyViewModels::ChangeNotifier notifier;
    bool definesParameters = true, locked = false, running = false, complete = false;
    int runs = 0, unlocks = 0;
};

class ExportHost : public QWidget, public Ulzo::StudyViews::IRecordsExportHost {
public:
    void ExportVisibleRecords() override { ++exports; }
    int exports = 0;
};

// Values are filled in by position and every field is a bool, so a reordered field would still
// compile. Keep this order in step with the list in LookOf and the rows of the case table.
struct Look {
    bool runShown, runEnabled, cancelShown, progressShown, findShown, exportShown, exportEnabled, unlockEnabled;
    bool operator==(const Look&) const = default;
};

Look LookOf(const StudyExecutionButtonBar& bar) {
    // The bar is never shown in the test that uses this, so isVisible would be false for every
    // button. isHidden reports only whether the widget itself is hidden, whatever its window does.
    return {!bar.RunButton()->isHidden(),    bar.RunButton()->isEnabled(),
            !bar.CancelButton()->isHidden(), !bar.GenerationProgressIndicator()->isHidden(),
            !bar.FindButton()->isHidden() && !bar.FindDatePicker()->isHidden(),
            !bar.ExportButton()->isHidden(), bar.ExportButton()->isEnabled(),
            bar.UnlockButton()->isEnabled()};
}

}  // namespace

TEST(StudyExecutionButtonBar, FollowsTheStudyThroughEditableRunningAndComplete) {
    StudyViewsTest::FakeViewServices services;
    FakeStudy study;
    RecordsDataGrid grid(services.Views());
    StudyExecutionButtonBar bar;
    bar.setViewModel(&study);
    bar.SetRecordsGrid(&grid);
    struct Case {
        const char* state;
        bool locked, running, complete, toolsVisible;
        Look expected;
    };
    // After the name come locked, running, complete and toolsVisible, then a Look in field order.
    // The last row expects Export hidden yet enabled, since hiding a button leaves its enabled
    // state alone.
    const Case cases[] = {
        {"editable", false, false, false, true, {true, true, false, false, false, true, false, false}},
        {"running", true, true, false, true, {true, false, true, true, false, true, false, false}},
        {"complete", true, false, true, true, {false, false, false, false, true, true, true, true}},
        {"complete, no tools", true, false, true, false, {false, false, false, false, false, false, true, true}},
    };
    // One bar goes through the rows in turn, so each row after the first also checks that the
    // previous state was left behind.
    for (const auto& c : cases) {
        bar.SetAreRecordToolsVisible(c.toolsVisible);
        study.Set(c.locked, c.running, c.complete);
        EXPECT_TRUE(LookOf(bar) == c.expected) << c.state;
    }
    study.definesParameters = false;
    study.Set(false, false, false);
    EXPECT_FALSE(bar.RunButton()->isEnabled());
    bar.setViewModel(nullptr);
}

TEST(StudyExecutionButtonBar, RunSaysWhyItIsUnavailableAndTheButtonsNameTheirKeys) {
    StudyViewsTest::FakeViewServices services;
    FakeStudy study;
    ExportHost host;
    auto* bar = new StudyExecutionButtonBar(&host);
    bar->setViewModel(&study);
    // Looks for the key in parentheses, so "F5" matches only a tooltip containing "(F5)".
    const auto named = [](QPushButton* button, const char* key) {
        return button->toolTip().contains(QStringLiteral("(%1)").arg(QString::fromLatin1(key)));
    };
    EXPECT_TRUE(named(bar->RunButton(), "F5")) << bar->RunButton()->toolTip().toStdString();
    EXPECT_TRUE(named(bar->ExportButton(), "Ctrl+E"));
    EXPECT_TRUE(named(bar->UnlockButton(), "Ctrl+U"));

    study.definesParameters = false;
    study.Set(false, false, false);
    // The reason has to lead the tooltip, but other text may follow it.
    EXPECT_TRUE(bar->RunButton()->toolTip().startsWith(QStringLiteral("Choose at least one body.")));
    study.definesParameters = true;
    study.Set(false, false, false);
    EXPECT_FALSE(bar->RunButton()->toolTip().contains(QStringLiteral("body")));

    host.show();
    host.activateWindow();
    QApplication::setActiveWindow(&host);
    // Shortcuts are delivered only to an active window, so the test stops here when activation
    // fails instead of reporting misleading key failures.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    QTest::keyClick(&host, Qt::Key_F5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return study.runs == 1; }, 1000));
    // Unlocking needs a locked study that is not running, and the bar enables Export only for a
    // complete run; this one state satisfies both shortcuts below.
    study.Set(true, false, true);
    QTest::keyClick(&host, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.exports == 1; }, 1000));
    QTest::keyClick(&host, Qt::Key_U, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return study.unlocks == 1; }, 1000));
    bar->setViewModel(nullptr);
}

TEST(StudyExecutionButtonBar, TheFindDateReachesTheGridBothWays) {
    StudyViewsTest::FakeViewServices services;
    RecordsDataGrid grid(services.Views());
    StudyExecutionButtonBar bar;
    bar.SetRecordsGrid(&grid);
    // Attaching the grid must already bring both dates into agreement, before either side is
    // changed.
    EXPECT_EQ(bar.FindDatePicker()->Date(), grid.SearchDateTime());
    bar.FindDatePicker()->SetDate(QDate(2024, 3, 10));
    EXPECT_EQ(grid.SearchDateTime(), QDate(2024, 3, 10));
    // An empty date must travel too: clearing the picker removes the grid's search date instead of
    // leaving March 10 in place.
    bar.FindDatePicker()->SetDateTime(std::nullopt);
    EXPECT_FALSE(grid.SearchDateTime().has_value());
    grid.SetSearchDateTime(QDate(2020, 1, 2));
    EXPECT_EQ(bar.FindDatePicker()->Date(), QDate(2020, 1, 2));
    EXPECT_EQ(bar.FindDatePicker()->EnterCommand(), grid.FindNearestEventCmd());
    bar.SetRecordsGrid(nullptr);
}

TEST(StudyExecutionButtonBar, ExportGoesToTheNearestEnclosingHost) {
    ExportHost outer;
    auto* inner = new ExportHost;
    // Parenting builds the chain from bar to inner to outer, and also makes outer the owner that
    // deletes the other two.
    inner->setParent(&outer);
    auto* bar = new StudyExecutionButtonBar(inner);
    // Calls the handler directly, so the button need not be enabled and no study is attached.
    bar->ExportButton_OnClick();
    EXPECT_EQ(inner->exports, 1);
    EXPECT_EQ(outer.exports, 0);
    StudyExecutionButtonBar lonely;
    lonely.ExportButton_OnClick();  // no host: nothing happens
}

TEST(RecordStatsView, ShowsTheCountAndFadesInOnlyWhenTheRunIsComplete) {
    RecordStatsView view;
    EXPECT_EQ(view.CountLabelElement()->text(), QStringLiteral("Record Count:"));
    EXPECT_EQ(view.TargetOpacity(), 0.0);
    view.SetRecordCount(QStringLiteral("1,234"));
    view.SetIsRunComplete(true);
    EXPECT_EQ(view.RecordCountTextBlock()->text(), QStringLiteral("1,234"));
    // Reads the opacity the fade is heading for, so the check need not wait for an animation to
    // finish.
    EXPECT_EQ(view.TargetOpacity(), 1.0);
}
