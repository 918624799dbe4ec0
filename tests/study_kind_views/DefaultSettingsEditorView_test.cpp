/*
 * Opens the default settings editor on fake services and works it as a user would, by typing,
 * pressing Return, clicking Save and closing. The window has two panels of like fields,
 * application defaults with names that begin "App" and workspace defaults with names that begin
 * "Ws", and the tests find the fields by these names. A typed number reaches the editor when it is
 * committed, and closing with a change asks through the fake dialogs, whose answer must be set
 * beforehand. Layout tests check sizes and positions in window coordinates.
 */
#include "study_kind_views/DefaultSettingsEditorView.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "ViewsHarness.h"
#include "composition/ShowWindowService.h"
#include "controls/Dropdown.h"
#include "controls/EntryFrame.h"
#include "controls/PositiveIntegerTextBox.h"

using namespace ViewsTest;
using Ulzo::Controls::PositiveIntegerTextBox;
using Ulzo::StudyKindViews::DefaultSettingsEditorView;
using Ulzo::WorkspaceModels::DefaultSettingsModel;

namespace {

class FakeSettingsService final : public Ulzo::WorkspaceModels::IDefaultSettingsServiceOf<DefaultSettingsModel> {
public:
    std::shared_ptr<DefaultSettingsModel> settings = ShellHarness::Defaults();
    // Counts saves of the application's defaults, so a test can tell them from changes applied to
    // the workspace.
    int saves = 0;
    std::shared_ptr<DefaultSettingsModel> GetSettings() override { return settings; }
    void Save() override { ++saves; }
};

class DefaultSettingsEditorViewTest : public testing::Test {
protected:
    DefaultSettingsEditorViewTest() {
        // The workspace side starts at 3, so a different number here shows at once if the two
        // sides are mixed up.
        settingsService->settings->Interval = 7;
        // Made without a parent, so the unique_ptr is the window's one owner.
        window = std::unique_ptr<DefaultSettingsEditorView>(static_cast<DefaultSettingsEditorView*>(
            Ulzo::StudyKindViews::CreateDefaultSettingsEditorWindow(NewEditor(), nullptr)));
        window->show();
    }

    std::shared_ptr<Ulzo::AppViewModels::DefaultSettingsEditorViewModel> NewEditor() {
        return std::make_shared<Ulzo::AppViewModels::DefaultSettingsEditorViewModel>(settingsService, workspace,
                                                                                     harness.dialogs, harness.reporter);
    }

    template <class T = QWidget>
    T* Named(const char* name) const {
        // Null when no child has both this name and this type.
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    // Types a number into an interval box without committing it.
    void Type(const char* box, const char* digits) const {
        auto* entry = Named<PositiveIntegerTextBox>(box);
        entry->setFocus();
        // The digits replace the old number; without the selection they would be added to it.
        entry->selectAll();
        QTest::keyClicks(entry, digits);
    }

    void Commit(const char* box) const { QTest::keyClick(Named<PositiveIntegerTextBox>(box), Qt::Key_Return); }

    // Closes as the title bar does and lets the queued close command run.
    bool CloseByTitleBar() const {
        window->close();
        QCoreApplication::processEvents();
        return !window->isVisible();
    }

    // The order of these members matters: the workspace is made from the harness, and the window
    // comes last so that it is destroyed before the services it works with.
    ViewsHarness harness;
    std::shared_ptr<FakeSettingsService> settingsService = std::make_shared<FakeSettingsService>();
    std::shared_ptr<Ulzo::WorkspaceViewModels::WorkspaceViewModel> workspace = harness.MakeWorkspace();
    std::unique_ptr<DefaultSettingsEditorView> window;
};

}  // namespace

TEST_F(DefaultSettingsEditorViewTest, ShowsBothSetsOfDefaultsUnderTheirNames) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Default Settings Editor"));
    EXPECT_EQ(window->objectName(), QStringLiteral("DefaultSettingsEditorWindow"));
    QStringList headings;
    for (auto* label : window->findChildren<QLabel*>()) headings << label->text();
    EXPECT_TRUE(headings.contains(QStringLiteral("Application Defaults")));
    EXPECT_TRUE(headings.contains(QStringLiteral("Workspace Defaults")));
    for (const char* name : {"LocationDropdown", "ZodiacDropdown", "ReferencePlaneDropdown", "StartDatePicker",
                             "StartTimePicker", "EndDatePicker", "IntervalTextBox", "TimeUnitDropdown"}) {
        for (const char* prefix : {"App", "Ws"}) {
            const std::string full = std::string(prefix) + name;
            EXPECT_NE(Named(full.c_str()), nullptr) << full;
        }
    }
    EXPECT_EQ(Named<PositiveIntegerTextBox>("AppIntervalTextBox")->Number(), 7);
    EXPECT_EQ(Named<PositiveIntegerTextBox>("WsIntervalTextBox")->Number(), 3);
    EXPECT_EQ(Named<Ulzo::Controls::Dropdown>("WsLocationDropdown")->Text(), QStringLiteral("Oslo"));
    EXPECT_EQ(Named<Ulzo::Controls::Dropdown>("AppTimeUnitDropdown")->Text(), QStringLiteral("Hours"));
}

TEST_F(DefaultSettingsEditorViewTest, KeepsItsWidthAndShowsEveryFieldWhole) {
    // The fields and buttons fit in the least height; the gap above the
    // buttons takes the rest, so the buttons sit at the bottom margin.
    EXPECT_EQ(window->width(), DefaultSettingsEditorView::WindowWidth);
    EXPECT_EQ(window->height(), DefaultSettingsEditorView::MinimumWindowHeight);
    // The button's bottom edge, mapped into the window, must lie 15 pixels above the window's own.
    EXPECT_EQ(window->CloseButton->mapTo(window.get(), QPoint(0, window->CloseButton->height())).y(),
              window->height() - 15);
    // Entry controls keep the theme's fixed row height; buttons taller than
    // the room left must still push the window's height, not be clipped.
    window->setStyleSheet(QStringLiteral("QPushButton { min-height: 48px; }"));
    // The window grows once the restyle has been laid out, which a loaded machine may take a while to do.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return window->height() > DefaultSettingsEditorView::MinimumWindowHeight &&
                   window->CloseButton->height() >= window->CloseButton->minimumSizeHint().height();
        },
        5000));
    EXPECT_EQ(window->width(), DefaultSettingsEditorView::WindowWidth);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());  // not resizable
    std::vector<QWidget*> fields;
    for (const char* name : {"AppLocationDropdown", "AppTimeUnitDropdown", "WsStartDatePicker", "WsTimeUnitDropdown"})
        fields.push_back(Named(name));
    fields.push_back(window->SaveButton);
    fields.push_back(window->CloseButton);
    for (QWidget* field : fields) {
        ASSERT_NE(field, nullptr);
        SCOPED_TRACE(field->objectName().toStdString());
        // Fields sit inside panels, so their positions are mapped to the window before the whole
        // rectangle is tested against it.
        const QRect inWindow(field->mapTo(window.get(), QPoint(0, 0)), field->size());
        EXPECT_TRUE(window->rect().contains(inWindow));
        if (qobject_cast<QPushButton*>(field)) EXPECT_GE(field->height(), field->minimumSizeHint().height());
        else
            EXPECT_EQ(field->height(), Ulzo::Controls::EntryControlHeight) << "an entry row keeps its height";
    }
}

TEST_F(DefaultSettingsEditorViewTest, SaveIsEnabledByAnEditAndAppliesTheWorkspaceSide) {
    EXPECT_FALSE(window->SaveButton->isEnabled());
    Type("WsIntervalTextBox", "12");
    Commit("WsIntervalTextBox");
    EXPECT_TRUE(window->SaveButton->isEnabled());

    QTest::mouseClick(window->SaveButton, Qt::LeftButton);
    EXPECT_EQ(workspace->DefaultSettingsModel()->Interval, 12);
    EXPECT_TRUE(workspace->IsDirty());
    // Only the workspace side was edited, so the application's defaults are not written.
    EXPECT_EQ(settingsService->saves, 0);
    // Once applied, the 12 is the new starting point and there is nothing left to save.
    EXPECT_FALSE(window->SaveButton->isEnabled());
}

TEST_F(DefaultSettingsEditorViewTest, ClosingUntouchedAsksNothing) {
    EXPECT_TRUE(CloseByTitleBar());
    EXPECT_TRUE(harness.dialogs->Dialogs.empty());
}

TEST_F(DefaultSettingsEditorViewTest, ClosingWithAChangeAsksAndFollowsTheAnswer) {
    // Each case types 9 over 7. Cancel keeps the window open and the settings at 7, No closes and
    // drops the 9, and Yes closes and stores it.
    const struct {
        Response answer;
        bool closes;
        int interval;  // of the application's defaults afterwards
    } cases[] = {{Response::Cancel, false, 7}, {Response::No, true, 7}, {Response::Yes, true, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // The settings object is shared by the cases, so it goes back to 7 before a new editor
        // reads it; after a stored 9, typing 9 would be no change.
        settingsService->settings->Interval = 7;
        // Assigning destroys the window of the case before, which is still open after Cancel. This
        // one gets its view model through the setter and not through the factory.
        window = std::make_unique<DefaultSettingsEditorView>();
        window->setViewModel(NewEditor());
        window->show();
        harness.dialogs->Dialogs.clear();
        harness.dialogs->Answers = {c.answer};

        Type("AppIntervalTextBox", "9");
        Commit("AppIntervalTextBox");
        EXPECT_EQ(CloseByTitleBar(), c.closes);
        ASSERT_EQ(harness.dialogs->Dialogs.size(), 1u);
        EXPECT_EQ(harness.dialogs->Dialogs[0].Title, "Unsaved Changes");
        EXPECT_EQ(harness.dialogs->Dialogs[0].Message, "Would you like to save your changes before closing?");
        EXPECT_EQ(settingsService->settings->Interval, c.interval);
        // Staying open must not cost the user the edit: the box still shows 9 while the settings
        // hold 7.
        if (!c.closes) {
            EXPECT_EQ(Named<PositiveIntegerTextBox>("AppIntervalTextBox")->Number(), 9);
        }
    }
}

TEST_F(DefaultSettingsEditorViewTest, ANumberTypedButNotCommittedCountsAsAChange) {
    harness.dialogs->Answers = {Response::Cancel};
    Type("WsIntervalTextBox", "5");
    // Save does not follow keystrokes, so the 5 typed over 3 leaves it off until it is committed.
    EXPECT_FALSE(window->SaveButton->isEnabled());
    EXPECT_FALSE(CloseByTitleBar());
    ASSERT_EQ(harness.dialogs->Dialogs.size(), 1u);
    // The attempt to close committed the 5, which is why the question was asked and why Save is on
    // now.
    EXPECT_TRUE(window->SaveButton->isEnabled());
}

TEST(DefaultSettingsEditorWindowServiceTest, TheWindowServiceOpensANewEditorWindowEachTime) {
    ViewsHarness harness;
    auto workspace = harness.MakeWorkspace();
    auto settingsService = std::make_shared<FakeSettingsService>();
    // The windows become children of this one, which is how the test finds them. It is declared
    // after the workspace and the settings service, so it and any windows left are destroyed
    // first.
    QWidget mainWindow;
    // The second function builds a new view model at each call, so two windows never share one. It
    // captures locals by reference and must not be called after the test ends.
    Ulzo::Composition::ShowWindowService service(
        [] { return std::shared_ptr<Ulzo::Services::IStorageProvider>(); },
        [&] {
            return std::make_shared<Ulzo::AppViewModels::DefaultSettingsEditorViewModel>(
                settingsService, workspace, harness.dialogs, harness.reporter);
        },
        nullptr, nullptr, [&] { return &mainWindow; }, Ulzo::StudyKindViews::CreateDefaultSettingsEditorWindow);

    service.ShowDefaultSettingsEditor();
    // The first call returns with its window still open, even though that window is application
    // modal, so a second can be opened.
    service.ShowDefaultSettingsEditor();
    const auto windows = mainWindow.findChildren<DefaultSettingsEditorView*>();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_EQ(windows[0]->windowModality(), Qt::ApplicationModal);
    const auto first = windows[0]->viewModel();
    const auto second = windows[1]->viewModel();
    EXPECT_NE(first, nullptr);
    EXPECT_NE(first, second);
    for (auto* window : windows) window->close();
}

TEST_F(DefaultSettingsEditorViewTest, EntryControlsKeepTheirHeightWithTheRowGapAboveThem) {
    window->show();
    // Lets the layout settle before positions are read.
    QCoreApplication::processEvents();
    // Below zero means that there is no field above to measure from.
    int previousTop = -1;
    for (const char* name :
         {"AppLocationDropdown", "AppZodiacDropdown", "AppReferencePlaneDropdown", "AppStartDatePicker",
          "AppStartTimePicker", "AppEndDatePicker", "AppIntervalTextBox", "AppTimeUnitDropdown"}) {
        SCOPED_TRACE(name);
        QWidget* field = Named(name);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->height(), 24);
        // With no margins inside the control, the 24 pixels are all its own and the gap has to
        // come from the layout.
        EXPECT_EQ(field->contentsMargins(), QMargins());
        const int top = field->mapTo(window.get(), QPoint(0, 0)).y();
        if (previousTop >= 0) {
            // From one top to the next is the 24 pixel control plus a gap of 10.
            EXPECT_EQ(top - previousTop, 34);
        }
        previousTop = top;
    }
}

// A panel follows every edit of its side, wherever it comes from, and lets go
// of the sides of an editor the window no longer shows.
TEST_F(DefaultSettingsEditorViewTest, ThePanelsFollowTheirSidesAndLetGoOfAReplacedEditor) {
    // Keeps the first editor alive after it is replaced, so the last edit below tests that the
    // panel has let go and not that the editor is gone.
    auto first = window->viewModel();
    ASSERT_TRUE(first);
    auto* interval = Named<PositiveIntegerTextBox>("WsIntervalTextBox");
    // Changed in the editor and not in the box, so the box can show 4 only by following the
    // editor.
    first->WorkspaceSettings().SetInterval(4);
    EXPECT_EQ(interval->Number(), 4);

    window->setViewModel(NewEditor());
    // The 4 was never saved, so the new editor reads the workspace's 3 again.
    EXPECT_EQ(interval->Number(), 3);
    first->WorkspaceSettings().SetInterval(8);
    EXPECT_EQ(interval->Number(), 3) << "the replaced editor is heard no more";
}
