/*
 * Drives the real main window through its menus, shortcuts, toolbar, lists and close button, and
 * checks both what the user sees and what the workspace behind it holds. Each test calls Start()
 * first, because Window(), Main() and Workspace() reach into the application it creates.
 * Workspace() is looked up again at each call, so after New it means the new workspace. Effects
 * that arrive on a later turn of the event loop are awaited with WaitUntil, and questions are
 * answered by a DialogCloser set up beforehand. The layout tests at the end stop and restart the
 * application over the same data folder.
 */
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <fstream>

#include "MainWindowTestSupport.h"
#include "application_window/ActivityRing.h"
#include "application_window/StudiesListRowDelegate.h"
#include "controls/StatusIndicator.h"
#include "controls/ThemeResources.h"
#include "controls/ThemeSwitch.h"
#include "controls/WidgetMarkers.h"
#include "study_kind_views/StudyViewHost.h"

using Ulzo::ApplicationWindow::MainWindow;

namespace {

std::vector<std::string> Texts(const QMenu& menu) {
    // A separator becomes "|", and the text keeps its "&" markers and the tab before a gesture, so
    // one comparison covers order, access keys and gestures.
    std::vector<std::string> texts;
    for (const QAction* action : menu.actions())
        texts.push_back(action->isSeparator() ? "|" : action->text().toStdString());
    return texts;
}

}  // namespace

TEST_F(MainWindowTest, TheWindowIsTitledAfterItsWorkspaceAndFollowsIt) {
    Start();
    EXPECT_EQ(Window().windowTitle(), "Ulzo - New workspace");
    EXPECT_EQ(Window().minimumSize(), QSize(1200, 600));
    EXPECT_EQ(Window().objectName(), "MainWindow");

    Workspace().SetName("Planets");
    EXPECT_EQ(Window().windowTitle(), "Ulzo - Planets");
    // Taken before New, because Workspace() gives the new workspace from then on and the old one
    // could not be renamed through it.
    const auto renamed = Main().WorkspaceViewModel();
    Action("NewWorkspaceMenuItem")->trigger();  // a new workspace replaces the renamed one
    EXPECT_EQ(Window().windowTitle(), "Ulzo - New workspace");
    renamed->SetName("Stars");
    EXPECT_EQ(Window().windowTitle(), "Ulzo - New workspace") << "the replaced workspace is heard no more";
}

TEST_F(MainWindowTest, TheContentFadesInAsTheApplicationsEntranceAndFileKeepsItsOwnPadding) {
    Start();
    const QWidget* content = Find("MainWindowContent");
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(Ulzo::Controls::HasStyleClass(content, QStringLiteral("appEntrance")));
    EXPECT_EQ(Find<QMenuBar>("MainMenuBar")->parentWidget(), content);
    // The margins run left, top, right, bottom, so File has 3 on its left and 12 on its right.
    // Edit below must have no padding set at all.
    EXPECT_EQ(Ulzo::Controls::ItemPadding(Action("MainWindowFileMenuItem")), QMargins(3, 0, 12, 0));
    EXPECT_FALSE(Ulzo::Controls::ItemPadding(Action("EditMenuItem")));
}

TEST_F(MainWindowTest, TheFileMenuReadsItsItemsWithTheirAccessKeys) {
    Start();
    auto* file = Find<QMenu>("MainWindowFileMenuItem");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->title(), "&File");
    EXPECT_EQ(Texts(*file), (std::vector<std::string>{"&New\tCtrl+N", "&Open\tCtrl+O", "&Save\tCtrl+S", "S&ave As",
                                                      "&Recent Files", "|", "E&xit"}));
    // The gestures are shown, not bound a second time: the window's own
    // bindings answer them, and two would be ambiguous.
    for (QAction* item : file->actions()) EXPECT_TRUE(item->shortcut().isEmpty()) << item->text().toStdString();
    EXPECT_FALSE(Window().MenuBar()->isNativeMenuBar());
    EXPECT_TRUE(Window().MenuBar()->isVisibleTo(&Window()));
    // This desktop has no system menu bar, so there is exactly one menu bar.
    EXPECT_EQ(Window().NativeMenuBar(), nullptr);
    // The search goes through all descendants, so a second menu bar anywhere in the window would
    // be counted.
    EXPECT_EQ(Window().findChildren<QMenuBar*>().size(), 1);
}

TEST_F(MainWindowTest, RecentFilesHoldTheSevenNewestVerbatimAndFollowTheLock) {
    Start();
    auto& recent = Main().RecentFilesManager();
    // Eight files are added in all, one more than the menu holds. The newest comes first, so
    // "a_b&c" is entry 0, w7 follows it, w2 is entry 6 and w1 has dropped out.
    for (int i = 1; i <= 7; ++i) recent.AddOrUpdate((folder / ("w" + std::to_string(i) + ".ulzo")).string(), nullptr);
    recent.AddOrUpdate((folder / "a_b&c.ulzo").string(), nullptr);

    QMenu* menu = Window().RecentFilesMenu();
    const auto entries = menu->actions();
    ASSERT_EQ(entries.size(), 7);
    EXPECT_EQ(entries[0]->text(), QString::fromStdString((folder / "a_b&&c.ulzo").string()));
    EXPECT_EQ(entries[6]->text(), QString::fromStdString((folder / "w2.ulzo").string()));
    // Drawn as the user reads it: the doubled "&" shows as one, nothing underlined.
    EXPECT_EQ(QAction(entries[0]->text()).iconText(), QString::fromStdString((folder / "a_b&c.ulzo").string()));

    // An entry is as high as its path with 5 above and below, not a command's 28.
    menu->popup(QPoint(0, 0));
    // Measured against the menu's own font, so the check holds for any font size: a font height of
    // 15 would need an entry 25 high.
    EXPECT_EQ(menu->actionGeometry(entries[0]).height(), menu->fontMetrics().height() + 10);
    menu->close();

    // The lock must reach both the submenu and the entries already in it, which is why the actions
    // fetched above are asked again.
    Workspace().SetIsLocked(true);
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_FALSE(entries[0]->isEnabled());
    Workspace().SetIsLocked(false);
    EXPECT_TRUE(menu->isEnabled());
}

TEST_F(MainWindowTest, ItemsAndButtonsAreEnabledExactlyWhenTheirCommandsCanRun) {
    Start();
    // Save stands with the study commands because it too has nothing to act on yet: there is no
    // study and no change. Adding a study below enables all three.
    const char* studyCommands[] = {"CopyStudyMenuItem", "DeleteStudyMenuItem", "SaveWorkspaceMenuItem"};
    for (const char* name : studyCommands) EXPECT_FALSE(Action(name)->isEnabled()) << name;
    EXPECT_FALSE(Find<QPushButton>("CopyStudyButton")->isEnabled());
    EXPECT_TRUE(Action("OpenLocationsMenuItem")->isEnabled());  // start-up has settled

    AddGeocentricStudy();
    for (const char* name : studyCommands) EXPECT_TRUE(Action(name)->isEnabled()) << name;
    EXPECT_TRUE(Find<QPushButton>("DeleteStudyButton")->isEnabled());

    Workspace().SetIsLocked(true);
    // A locked workspace blocks whatever would replace, save, change or leave it. The items in the
    // next list don't depend on the lock.
    const char* lockedOut[] = {"NewWorkspaceMenuItem",           "OpenWorkspaceMenuItem",
                               "SaveWorkspaceAsMenuItem",        "ExitApplicationMenuItem",
                               "NewGeocentricEphemerisMenuItem", "CopyStudyMenuItem",
                               "OpenDefaultSettingsMenuItem"};
    for (const char* name : lockedOut) EXPECT_FALSE(Action(name)->isEnabled()) << name;
    const char* alwaysOn[] = {"OpenLocationsMenuItem", "ToggleThemeMenuItem", "OpenAboutDialogMenuItem",
                              "OpenDocumentationMenuItem"};
    for (const char* name : alwaysOn) EXPECT_TRUE(Action(name)->isEnabled()) << name;
    EXPECT_FALSE(Find<QPushButton>("NewWorkspaceButton")->isEnabled());
    EXPECT_FALSE(Window().StudyContentControl()->isEnabled());
    Workspace().SetIsLocked(false);

    // After New the study items follow the new workspace, not the old one.
    {
        // The added study made the workspace dirty, so New asks about saving, and "No" discards
        // the change. The closer lives only in this block, so it answers no later dialog.
        DialogCloser discard(QStringLiteral("No"));
        Action("NewWorkspaceMenuItem")->trigger();
        // The condition calls Workspace() anew each time and so turns true once the empty
        // workspace has replaced the old one.
        ASSERT_TRUE(WaitUntil([&] { return Workspace().StudyViewModels().Empty(); }));
    }
    EXPECT_FALSE(Action("CopyStudyMenuItem")->isEnabled());
    AddGeocentricStudy();
    // One study, not two: the command added it to the new workspace and not to the one it was
    // first connected to.
    EXPECT_EQ(Workspace().StudyViewModels().Count(), 1u);
    EXPECT_TRUE(Action("CopyStudyMenuItem")->isEnabled());
}

TEST_F(MainWindowTest, ShortcutsRunNewOpenAndSaveOnlyWhenTheyMay) {
    Start();
    Window().show();
    // Key shortcuts of a window are answered only while it is active.
    Window().activateWindow();
    AddGeocentricStudy();
    ASSERT_TRUE(Workspace().IsDirty());
    // Never saved, but changed: Ctrl+N asks first, and "No" replaces it.
    {
        // This closer ends with its block, before the second one starts counting; otherwise both
        // would react to the same dialog.
        DialogCloser discard(QStringLiteral("No"));
        QTest::keyClick(&Window(), Qt::Key_N, Qt::ControlModifier);
        ASSERT_TRUE(WaitUntil([&] { return Workspace().StudyViewModels().Empty(); }));
        // Exactly one question: a shortcut bound twice or a repeated command would ask again.
        EXPECT_EQ(discard.titles.size(), 1u);
    }

    // Nothing to save: Ctrl+S asks for no file.
    DialogCloser closer;
    QTest::keyClick(&Window(), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(closer.titles.empty());
}

TEST_F(MainWindowTest, ShiftF10AndTheMenuKeyOpenTheStudiesContextMenuAtTheCurrentRow) {
    Start();
    Window().show();
    Window().activateWindow();
    AddGeocentricStudy();
    QListView* list = Window().StudiesListBox();
    auto* menu = list->findChild<QMenu*>(QStringLiteral("StudiesListBoxContextMenu"));
    ASSERT_NE(menu, nullptr);
    // The expected place is the lower left corner of the current row, in the viewport's
    // coordinates, in which the request signal also reports its position.
    const QPoint row = list->visualRect(list->currentIndex()).bottomLeft();
    QSignalSpy requests(list, &QWidget::customContextMenuRequested);
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
        SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
        // Cleared for each key, so that the count below belongs to this press alone.
        requests.clear();
        QTest::keyClick(list, key, modifiers);
        ASSERT_TRUE(WaitUntil([&] { return menu->isVisible(); }));
        ASSERT_EQ(requests.count(), 1) << "one menu per press";
        EXPECT_EQ(requests.at(0).at(0).toPoint(), row);
        // Without this, the wait for the second key would be satisfied by the menu still open from
        // the first.
        menu->hide();
    }
    // F10 alone belongs to the menu bar.
    QTest::keyClick(list, Qt::Key_F10);
    QApplication::processEvents();
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(MainWindowTest, TheToolbarKeepsItsOrderSizesAndOneTabStop) {
    Start();
    auto* row = Find("ToolbarButtonRow");
    ASSERT_NE(row, nullptr);
    const std::vector<std::string> expected = {"NewWorkspaceButton",
                                               "OpenWorkspaceButton",
                                               "SaveWorkspaceButton",
                                               "GeocentricEphemerisButton",
                                               "TopocentricEphemerisButton",
                                               "HeliocentricEphemerisButton",
                                               "CopyStudyButton",
                                               "DeleteStudyButton",
                                               "OpenLocationsEditorButton",
                                               "OpenDefaultSettingsEditorButton"};
    std::vector<std::string> order;
    Window().show();
    // Lets the layout place the buttons; their positions and sizes mean nothing before that.
    QApplication::processEvents();
    // A negative value stands for "no button yet", so ten buttons give nine gaps.
    int previousRight = -1;
    std::vector<int> gaps;
    for (auto* button : row->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        order.push_back(button->objectName().toStdString());
        EXPECT_EQ(button->size(), QSize(28, 28)) << order.back();
        // The gap is the space between one button's right edge and the next one's left: a button
        // at 0 that is 28 wide and a next one at 31 give 3. Buttons out of order from left to
        // right would give a negative gap.
        if (previousRight >= 0) gaps.push_back(button->x() - previousRight);
        previousRight = button->x() + button->width();
    }
    EXPECT_EQ(order, expected);
    // Buttons in a group stand 3 apart and groups 9 apart, which gives groups of three, three, two
    // and two.
    EXPECT_EQ(gaps, (std::vector<int>{3, 3, 9, 3, 3, 9, 3, 9, 3}));

    // Copy and Delete are disabled without a selection: Right skips them.
    QApplication::setActiveWindow(&Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    auto* helio = Find<QPushButton>("HeliocentricEphemerisButton");
    // The arrow keys move from the focused button, so the walk starts at the last one before the
    // two disabled buttons.
    helio->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(helio->hasFocus());
    QTest::keyClick(helio, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>("OpenLocationsEditorButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);  // no wrap at the end
    EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>("OpenDefaultSettingsEditorButton"));
}

// The first toolbar button used to take the window's first focus and show
// its focus look from start-up.
TEST_F(MainWindowTest, TheKeyboardStartsInTheStudiesListNotOnTheToolbar) {
    Start();
    Window().show();
    QApplication::setActiveWindow(&Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    QApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), Find<QPushButton>("NewWorkspaceButton"));
    // The list takes the focus even though it is still empty.
    EXPECT_EQ(QApplication::focusWidget(), Find<QListView>("StudiesListBox"));
}

TEST_F(MainWindowTest, TheLampsAndTheThemeSwitchFollowTheViewModel) {
    Start();
    auto* saved = Find<Ulzo::Controls::StatusIndicator>("ChangesAreSavedIndicator");
    auto* running = Find<Ulzo::Controls::StatusIndicator>("GeneratorIsRunningIndicator");
    EXPECT_EQ(saved->Text(), "Changes are saved");
    EXPECT_EQ(saved->Status(), std::optional<bool>(true));
    EXPECT_EQ(running->Status(), std::optional<bool>(false));
    // Each lamp says what its colour means now.
    EXPECT_EQ(saved->toolTip(), "Green: every change is saved.");
    EXPECT_EQ(running->toolTip(), "Red: no study is running.");
    AddGeocentricStudy();
    EXPECT_EQ(saved->Status(), std::optional<bool>(false));
    EXPECT_EQ(saved->toolTip(), "Red: the workspace has unsaved changes.");
    // Clears the flag without writing a file, which shows that the lamp follows the workspace's
    // dirty state and not a save.
    Workspace().ResetIsDirty();
    EXPECT_EQ(saved->Status(), std::optional<bool>(true));
    EXPECT_EQ(saved->toolTip(), "Green: every change is saved.");

    auto* themeSwitch = Find<Ulzo::Controls::ThemeSwitch>("ThemeSwitch");
    EXPECT_TRUE(themeSwitch->isChecked());  // first run: dark
    EXPECT_EQ(themeSwitch->focusPolicy(), Qt::NoFocus);
    // The theme is changed once from the menu and once from the switch, so both directions are
    // covered: the switch follows the view-model, and the view-model follows the switch.
    Action("ToggleThemeMenuItem")->trigger();
    EXPECT_FALSE(themeSwitch->isChecked());
    EXPECT_FALSE(Main().IsDarkTheme());
    themeSwitch->click();
    EXPECT_TRUE(Main().IsDarkTheme());

    auto* update = Find<QPushButton>("UpdateAvailableButton");
    EXPECT_FALSE(update->isVisibleTo(&Window()));
    // Stands in for the update service, so the button can be tested without a network. It reports
    // a newer version, whose number must appear in the tooltip.
    struct NewerVersion final : Ulzo::Services::IUpdateCheckService {
        void CheckForUpdates() override {}
        bool IsCurrent() const override { return false; }
        std::string LatestVersion() const override { return "9.1"; }
        std::string UpdatePageUrl() const override { return "https://example.invalid/ulzo"; }
    } check;
    Main().SetUpdateStatus(check);
    EXPECT_TRUE(update->isVisibleTo(&Window()));
    EXPECT_TRUE(update->isEnabled());
    EXPECT_EQ(update->toolTip(), "Version 9.1 is available");

    // Below the narrow width the lamps fade away; the buttons and the switch stay.
    Window().setMinimumWidth(0);
    // 599 is the last width that counts as narrow and 600 the first that doesn't. The window's
    // minimum of 1200 had to be lifted first, or Qt would widen both sizes to it.
    Window().resize(599, 600);
    EXPECT_TRUE(WaitUntil([&] { return !saved->isVisibleTo(&Window()) && !running->isVisibleTo(&Window()); }));
    EXPECT_TRUE(themeSwitch->isVisibleTo(&Window()));
    // Back above it they show at once and fade in to full opacity.
    Window().resize(600, 600);
    EXPECT_TRUE(saved->isVisibleTo(&Window()));
    // The effect is looked up at each call, so the wait reads the current opacity and not a value
    // from the start of the fade.
    const auto opacity = [&] { return qobject_cast<QGraphicsOpacityEffect*>(saved->graphicsEffect())->opacity(); };
    EXPECT_TRUE(WaitUntil([&] { return opacity() == 1.0; }));
}

TEST_F(MainWindowTest, TheStudiesListShowsTheWorkspacesStudiesAndTheirSelection) {
    Start();
    EXPECT_TRUE(Window().Watermark()->isVisibleTo(&Window()));
    AddGeocentricStudy();
    Action("NewHeliocentricEphemerisMenuItem")->trigger();
    QListView* list = Window().StudiesListBox();
    ASSERT_EQ(list->model()->rowCount(), 2);
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "Geocentric Ephemeris");
    // The second study was added after the first, so it stands at row 1 and has taken over the
    // selection.
    EXPECT_EQ(list->currentIndex().row(), 1);  // the new study is selected
    EXPECT_FALSE(Window().Watermark()->isVisibleTo(&Window()));

    // Selecting in the list selects in the workspace.
    list->setCurrentIndex(list->model()->index(0, 0));
    // The same study object is expected, not one that merely has the same name.
    EXPECT_EQ(Workspace().SelectedStudyViewModel(), Workspace().StudyViewModels()[0]);

    // A renamed study is shown renamed.
    Workspace().StudyViewModels()[0]->SetName("Sun and Moon");
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "Sun and Moon");
}

TEST_F(MainWindowTest, AStudysListIconKeepsThePrimaryTextColourWhenSelectedAndDimsWhenDisabled) {
    Start();
    AddGeocentricStudy();
    auto* rows =
        qobject_cast<Ulzo::ApplicationWindow::StudiesListRowDelegate*>(Window().StudiesListBox()->itemDelegate());
    ASSERT_NE(rows, nullptr);
    const QIcon icon = rows->Icon(Window().StudiesListBox()->model()->index(0, 0));
    ASSERT_FALSE(icon.isNull());
    // Draws the icon in one mode and returns how far its best matching pixel is from the theme
    // colour. A pixel's distance is its largest difference in red, green or blue: 250, 252, 255
    // against 255, 255, 255 counts as 5.
    const auto nearest = [&icon](QIcon::Mode mode, const char* key) {
        const QColor expected = Ulzo::Controls::ThemeResources::Instance().ColorOr(QString::fromLatin1(key), {});
        const QImage image = icon.pixmap(QSize(14, 14), 1.0, mode).toImage();
        // Starts at the largest possible distance, so an icon without a single opaque pixel fails
        // the checks below.
        int closest = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Half transparent pixels lie on the smoothed edges of the shape, where the colour
                // is no reliable measure.
                if (pixel.alpha() < 250) continue;
                closest = std::min(closest, std::max({std::abs(pixel.red() - expected.red()),
                                                      std::abs(pixel.green() - expected.green()),
                                                      std::abs(pixel.blue() - expected.blue())}));
            }
        return closest;
    };
    // Two steps per channel are allowed for rounding while the icon is drawn. Normal, hovered and
    // selected rows share one colour; only the disabled one differs.
    EXPECT_LE(nearest(QIcon::Normal, "TextFillColorPrimary"), 2);
    EXPECT_LE(nearest(QIcon::Active, "TextFillColorPrimary"), 2);
    EXPECT_LE(nearest(QIcon::Selected, "TextFillColorPrimary"), 2);
    EXPECT_LE(nearest(QIcon::Disabled, "TextFillColorDisabled"), 2);
}

TEST_F(MainWindowTest, AltArrowsMoveTheSelectedStudyAndKeepItSelected) {
    Start();
    AddGeocentricStudy();
    Action("NewTopocentricEphemerisMenuItem")->trigger();
    // Adding the studies made the workspace dirty. Clearing the flag lets the checks below tell a
    // real move from a key press that changed nothing.
    Workspace().ResetIsDirty();
    QListView* list = Window().StudiesListBox();
    // Holds the study itself, so that it can be recognised after its index has changed.
    const auto topo = Workspace().StudyViewModels()[1];

    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);  // already last: nothing moves
    EXPECT_EQ(Workspace().StudyViewModels()[1], topo);
    EXPECT_FALSE(Workspace().IsDirty());

    QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(Workspace().StudyViewModels()[0], topo);
    EXPECT_EQ(Workspace().SelectedStudyViewModel(), topo);
    EXPECT_EQ(list->currentIndex().row(), 0);
    EXPECT_TRUE(Workspace().IsDirty());

    // A drop below the last study makes it the last.
    Window().MoveStudy(0, 1);
    // Index 1 is the last place of two, so the topocentric study has gone from 0 back to 1, with
    // the selection still on it.
    EXPECT_EQ(Workspace().StudyViewModels()[1], topo);
    EXPECT_EQ(Workspace().SelectedStudyViewModel(), topo);
}

TEST_F(MainWindowTest, DeleteAsksAndRemovesTheSelectedStudyOnlyWhenItMay) {
    Start();
    QListView* list = Window().StudiesListBox();
    // Without an answer it closes each dialog as the title bar would, and its titles record
    // whether anything was asked.
    DialogCloser closer;
    QTest::keyClick(list, Qt::Key_Delete);  // nothing selected: nothing asked
    QApplication::processEvents();
    EXPECT_TRUE(closer.titles.empty());

    AddGeocentricStudy();
    // Backspace must ask just as Delete does, now that there is a study to remove.
    QTest::keyClick(list, Qt::Key_Backspace);
    // The question opens over the window and is answered on a later turn of the event loop.
    ASSERT_TRUE(WaitUntil([&] { return !closer.titles.empty() && !QApplication::activeModalWidget(); }));
    // The closer notes the title before it closes the dialog, so the wait above also needs the
    // dialog gone. Only then is the outcome settled.
    ASSERT_EQ(closer.titles, (std::vector<std::string>{"Confirmation Request"}));
    EXPECT_EQ(Workspace().StudyViewModels().Count(), 1u);  // closing the question is no Yes
}

TEST_F(MainWindowTest, TheStatusLineShowsTheActivityAndTurnsTheRingWhileBusy) {
    Start();
    QLabel* text = Window().ActivityText();
    // The messages of the start-up must have run out first, or they could be taken for those of
    // the steps below.
    ASSERT_TRUE(WaitUntil([&] { return text->text() == "Ready"; }, 3000));
    EXPECT_FALSE(Window().ActivityProgressRing()->IsActive());

    AddGeocentricStudy();
    EXPECT_TRUE(WaitUntil([&] { return text->text() == "Study Created"; }));
    EXPECT_TRUE(WaitUntil([&] { return text->text() == "Ready"; }, 3000));

    // Reports an activity directly to the service, so the ring can be seen turning for as long as
    // the test needs, without a real save that might end too soon.
    Main().ActivityReportingService().ActivityUnderway("Saving Workspace");
    EXPECT_TRUE(WaitUntil([&] { return Window().ActivityProgressRing()->IsActive(); }));
    Main().ActivityReportingService().SetIdleState("Save Complete");
    EXPECT_TRUE(WaitUntil([&] { return !Window().ActivityProgressRing()->IsActive(); }));
}

TEST_F(MainWindowTest, ClosingGoesThroughTheExitCommand) {
    Start();
    Window().show();
    AddGeocentricStudy();  // changed and never saved: asked about

    // The lock comes first and no closer exists yet, so this close must be ignored without asking
    // anything.
    Workspace().SetIsLocked(true);
    Window().close();
    QApplication::processEvents();
    EXPECT_TRUE(Window().isVisible());  // locked: nothing happens

    Workspace().SetIsLocked(false);
    {
        // Closing the question without an answer counts as Cancel, unlike the "No" further down,
        // which drops the changes.
        DialogCloser cancel;
        Window().close();
        ASSERT_TRUE(WaitUntil([&] { return !cancel.titles.empty(); }));
        // Gives a close that was wrongly carried on the chance to happen before the window is
        // checked.
        QApplication::processEvents();
        EXPECT_TRUE(Window().isVisible()) << "a cancelled question keeps the window";
    }
    DialogCloser discard(QStringLiteral("No"));
    Window().close();
    EXPECT_TRUE(WaitUntil([&] { return !Window().isVisible(); }));
    // The close that follows the answer must not ask a second time.
    EXPECT_EQ(discard.titles.size(), 1u);
}

TEST_F(MainWindowTest, AMenuItemUnderThePointerIsHighlighted) {
    Start();
    auto* file = Find<QMenu>("MainWindowFileMenuItem");
    file->popup(QPoint(0, 0));
    ASSERT_TRUE(WaitUntil([&] { return file->isVisible(); }));
    QAction* open = Action("OpenWorkspaceMenuItem");
    const QRect item = file->actionGeometry(open);
    // A point 4 in from the item's right edge at half its height, used for both pictures, so only
    // the highlight can make the colours differ.
    const QPoint probe(item.right() - 4, item.center().y());

    const QColor plain = file->grab().toImage().pixelColor(probe);
    // Makes the item active as the pointer would, without depending on real mouse movement.
    file->setActiveAction(open);
    QApplication::processEvents();
    const QColor highlighted = file->grab().toImage().pixelColor(probe);
    file->close();
    EXPECT_NE(plain, highlighted);
}

TEST_F(MainWindowTest, ToggleThemeRecoloursTheWindowAndRemembersTheChoice) {
    Start();
    // Takes a new picture at each call and reads a point 5 in from the left edge, where the
    // window's own background shows.
    const auto marginColor = [&] { return Window().grab().toImage().pixelColor(5, 300); };
    EXPECT_EQ(marginColor(), QColor(0x15, 0x18, 0x1F));  // first run: dark

    Action("ToggleThemeMenuItem")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(marginColor(), QColor(0xFF, 0xFF, 0xFF));

    // The choice is written off the UI thread.
    const auto stored = [&] {
        // Searches the whole data folder for the settings file and returns its text, or an empty
        // text while there is none, so it can be polled until the write has arrived.
        std::string text;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.path().filename() == "ThemeSettings.json") {
                std::ifstream file(entry.path());
                text.assign(std::istreambuf_iterator<char>(file), {});
            }
        return text;
    };
    EXPECT_TRUE(WaitUntil([&] { return stored().find("Light") != std::string::npos; })) << stored();
}

TEST_F(MainWindowTest, TheStudiesListsHeaderIs26OverItsLineAndARowsIconAndNameStand8Apart) {
    Start();
    AddGeocentricStudy();
    auto* clip = Window().findChild<QFrame*>(QStringLiteral("StudiesListClipContentControl"));
    auto* header = Window().findChild<QFrame*>(QStringLiteral("StudiesListHeader"));
    ASSERT_TRUE(clip && header);
    // The label's 26 and the line of 1 beneath it make 27.
    EXPECT_EQ(header->height(), 27);
    EXPECT_EQ(header->findChild<QLabel*>()->height(), 26);
    // The header meets the frame's outline: no ring of list ground between them.
    EXPECT_EQ(header->geometry().topLeft(), clip->contentsRect().topLeft());
    EXPECT_EQ(header->width(), clip->contentsRect().width());

    QListView* list = Window().StudiesListBox();
    // The viewport is grabbed, not the list, because visualRect counts from the viewport's corner
    // and the pixels must match it.
    const QImage rows = list->viewport()->grab().toImage();
    const QRect row = list->visualRect(list->model()->index(0, 0));
    // The ground colour is taken near the right end of the row, at half its height, which the
    // short study name does not reach.
    const QRgb ground = rows.pixel(row.right() - 1, row.center().y());
    // One flag for each pixel column of the row, set as soon as any pixel in it differs from the
    // ground. The top and bottom pixel rows are left out, so the row's edges don't count as ink.
    std::vector<bool> inked(static_cast<std::size_t>(row.width()), false);
    for (int x = row.left(); x <= row.right(); ++x)
        for (int y = row.top() + 1; y < row.bottom(); ++y)
            if (rows.pixel(x, y) != ground) inked[static_cast<std::size_t>(x - row.left())] = true;
    // The icon's ink, then a clear gap, then the name's.
    std::size_t x = 0;
    while (x < inked.size() && !inked[x]) ++x;
    // The scan takes the first run of inked columns as the icon and the next run as the name, so
    // it relies on the icon having no empty column inside it.
    const std::size_t iconLeft = x;
    EXPECT_EQ(iconLeft, 8u) << "the icon 8 in from the row's left";
    while (x < inked.size() && inked[x]) ++x;
    while (x < inked.size() && !inked[x]) ++x;
    // With the icon's ink from 8 and the name's from 31, the check below gives 31 - 8 - 14 = 9,
    // which is within 1.5 of 8.
    ASSERT_LT(x, inked.size()) << "the name is drawn";
    // The icon's box is 14 wide; the name's first letter has a bearing of about a pixel.
    EXPECT_NEAR(static_cast<int>(x - iconLeft) - 14, 8, 1.5);
}

// The offscreen screen is 800 by 600: the window, at least 1200 wide, hangs
// over its right edge but keeps its title band on it.
TEST_F(MainWindowTest, ASecondStartTakesThePlaceSizeAndSplitterTheLastOneClosedWith) {
    // Larger than the minimum of 1200 by 600, so the window takes this size unchanged.
    const QRect place(30, 40, 1300, 700);
    Start();
    Window().setGeometry(place);
    Window().StudiesSplitter()->setSizes({320, 900});
    QApplication::processEvents();
    // Read back after the layout has run, because the splitter fits the requested sizes to the
    // width it really has; only the first is certain to stay at 320.
    const QList<int> splitter = Window().StudiesSplitter()->sizes();
    ASSERT_EQ(splitter.front(), 320);
    // Nothing was changed in the workspace, so closing asks no question and no closer is needed.
    Window().close();
    ASSERT_TRUE(WaitUntil([&] { return !Window().isVisible(); }));
    ulzo.reset();  // the layout is on disk once the services have ended

    // The second application starts over the same folder, since only the fixture's constructor and
    // destructor empty it.
    Start();
    EXPECT_EQ(Window().geometry(), place);
    EXPECT_EQ(Window().StudiesSplitter()->sizes(), splitter);
}

TEST_F(MainWindowTest, AStoredLayoutThatFitsNoScreenOrIsNotOneGivesTheDefaultPlace) {
    Start();
    // The folder is still fresh, so this first start shows the place and the sizes used when no
    // layout is stored.
    const QRect defaultPlace = Window().geometry();
    const QList<int> defaultSplitter = Window().StudiesSplitter()->sizes();
    // The application must be gone before the file is written below, because ending it stores its
    // own layout.
    ulzo.reset();

    const auto file = folder / "AppData" / "Ulzo" / "WindowLayout.json";
    // In turn: a place far off the screen, a title band above the screen's top edge, sizes and
    // splitter values that can't be used, a text where a number belongs, and bytes that are no
    // JSON at all.
    const std::string layouts[] = {
        R"({"X": 5000, "Y": 5000, "Width": 1300, "Height": 700, "Maximized": false, "SplitterSizes": [320, 900]})",
        R"({"X": 30, "Y": -200, "Width": 1300, "Height": 700, "Maximized": false, "SplitterSizes": [320, 900]})",
        R"({"X": 30, "Y": 40, "Width": -1300, "Height": 0, "Maximized": false, "SplitterSizes": [0, -4, 7]})",
        R"({"X": 30, "Y": 40, "Width": 1300, "Height": "tall", "Maximized": false, "SplitterSizes": [320, 900]})",
        "\x01\x02 not a layout",
    };
    for (const auto& layout : layouts) {
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is closed at the end of this statement, so the layout is completely
        // on disk before the application starts.
        std::ofstream(file, std::ios::trunc) << layout;
        Start();
        // One bad value is enough to drop the whole place: the fourth layout has a usable position
        // and width, and still the default geometry is expected.
        EXPECT_EQ(Window().geometry(), defaultPlace) << layout;
        // Only the third and fifth layouts lack "320". The others carry usable splitter sizes, so
        // what becomes of those is left open here.
        if (layout.find("320") == std::string::npos) {
            EXPECT_EQ(Window().StudiesSplitter()->sizes(), defaultSplitter) << layout;
        }
        // Ends this application before the next round writes its layout, which the shutdown could
        // otherwise overwrite.
        ulzo.reset();
    }
}
