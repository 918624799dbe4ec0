#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <map>
#include <string>

#include "MainWindowTestSupport.h"
#include "controls/PresetsFlyoutMenu.h"
#include "resources/FocusVisibility.h"
#include "study_lists/GroupedSelectableBodiesListBox.h"
#include "study_lists/SelectableMetricsListBox.h"

using Ulzo::Resources::FocusVisibility;

namespace {

// The stops whose focus used to be invisible, told apart by what holds them.
std::string StopName(const QWidget* widget) {
    if (widget->objectName() == QStringLiteral("StudiesListBox")) return "studies list";
    if (widget->objectName() == QStringLiteral("RunButton")) return "run button";
    if (qobject_cast<const QTableView*>(widget)) return "records grid";
    for (const QWidget* holder = widget->parentWidget(); holder; holder = holder->parentWidget()) {
        if (qobject_cast<const Ulzo::Controls::PresetsFlyoutMenu*>(holder)) return "presets button";
        if (qobject_cast<const Ulzo::StudyLists::GroupedSelectableBodiesListBox*>(holder)) return "bodies list";
        if (qobject_cast<const Ulzo::StudyLists::SelectableMetricsListBox*>(holder)) return "metrics list";
    }
    return {};
}

}  // namespace

// Walking the window with Tab shows the focus on every stop that used to
// hide it; a click on one shows nothing.
TEST_F(MainWindowTest, TabbingThroughTheWindowShowsTheFocusWhereTheKeyboardPutsIt) {
    Start();
    AddGeocentricStudy();
    Window().show();
    QApplication::setActiveWindow(&Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    QApplication::processEvents();
    auto* studies = Find<QListView>("StudiesListBox");
    ASSERT_NE(studies, nullptr);
    EXPECT_FALSE(FocusVisibility::IsShownOn(QApplication::focusWidget())) << "nothing shows at start-up";
    auto* runButton = Window().findChild<QPushButton*>(QStringLiteral("RunButton"));
    ASSERT_NE(runButton, nullptr);

    std::map<std::string, bool> shown;
    // One whole round, back to the studies list with every stop seen.
    for (int step = 0; step < 120 && !(shown.size() >= 5 && QApplication::focusWidget() == studies); ++step) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // The grid keeps Tab for its cells; Ctrl+Tab leaves it.
        QTest::keyClick(focus, Qt::Key_Tab, qobject_cast<QTableView*>(focus) ? Qt::ControlModifier : Qt::NoModifier);
        QWidget* reached = QApplication::focusWidget();
        const std::string name = StopName(reached);
        if (!name.empty()) shown[name] = shown[name] || FocusVisibility::IsShownOn(reached);
        if (name == "bodies list" && !runButton->isEnabled()) {
            // A body ticked by the keyboard lets Run take the focus.
            QTest::keyClick(reached, Qt::Key_Down);
            QTest::keyClick(reached, Qt::Key_Space);
            ASSERT_TRUE(WaitUntil([&] { return runButton->isEnabled(); }));
        }
    }
    // The study has not run: its empty records grid is no stop.
    const std::map<std::string, bool> expected = {{"bodies list", true},
                                                  {"metrics list", true},
                                                  {"presets button", true},
                                                  {"run button", true},
                                                  {"studies list", true}};
    EXPECT_EQ(shown, expected);

    QTest::mouseClick(studies->viewport(), Qt::LeftButton, {},
                      studies->visualRect(studies->model()->index(0, 0)).center());
    ASSERT_TRUE(studies->hasFocus());
    EXPECT_FALSE(FocusVisibility::IsShownOn(studies));
}
