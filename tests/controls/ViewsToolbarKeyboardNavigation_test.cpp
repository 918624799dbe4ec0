/*
 * Sends key presses to whatever widget has focus in a shown window and reads the focus back, to
 * check that arrows move inside a tool bar while Tab enters and leaves it as one stop. The fixture
 * puts three buttons between two line edits; those buttons count the key presses they receive,
 * which tells a key the tool bar took from one it passed on. The button focused last is remembered
 * and is where Tab returns. A final test, without the fixture, clicks a theme switch.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "controls/ThemeSwitch.h"
#include "controls/ToolbarKeyboardNavigation.h"
#include "controls/WidgetMarkers.h"

namespace {

using Ulzo::Controls::ThemeSwitch;
using Ulzo::Controls::ToolbarKeyboardNavigation;

// Records the keys that get past the tool bar to the button itself.
class KeyRecordingButton final : public QPushButton {
public:
    using QPushButton::QPushButton;
    int KeysReceived = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        ++KeysReceived;
        QPushButton::keyPressEvent(event);
    }
};

class ToolbarKeyboardNavigationTest : public testing::Test {
protected:
    void SetUp() override {
        // Built inside out, so the focus chain runs before, A, B, C, after.
        auto* buttons = new QHBoxLayout(toolbar);
        for (QWidget* button : {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(c)}) {
            buttons->addWidget(button);
        }
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(toolbar);
        layout->addWidget(after);
        ToolbarKeyboardNavigation::SetIsToolbar(toolbar, true);
        window.show();
        QApplication::setActiveWindow(&window);
        // Qt has no focus widget until a window of the application is active, and Press sends its
        // keys to that widget.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget* Focused() const { return QApplication::focusWidget(); }
    // Looks the target up at every press, so a run of presses follows the focus; some widget must
    // have it.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // Owns the widgets below once the layouts in SetUp have given them parents, so nothing deletes
    // them by hand.
    QWidget window;
    QLineEdit* before = new QLineEdit;
    QWidget* toolbar = new QWidget;
    KeyRecordingButton* a = new KeyRecordingButton("A");
    KeyRecordingButton* b = new KeyRecordingButton("B");
    KeyRecordingButton* c = new KeyRecordingButton("C");
    QLineEdit* after = new QLineEdit;
};

TEST_F(ToolbarKeyboardNavigationTest, ArrowsMoveBetweenButtonsAndStopAtTheEnds) {
    a->setFocus();
    Press(Qt::Key_Right);
    EXPECT_EQ(Focused(), b);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);  // last: stays, and the key is still taken
    EXPECT_EQ(Focused(), c);
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    EXPECT_EQ(Focused(), a);
    // All six presses are taken by the tool bar, the two that moved nothing included: from A to B,
    // C, C, then B, A, A.
    EXPECT_EQ(a->KeysReceived + b->KeysReceived + c->KeysReceived, 0);
}

TEST_F(ToolbarKeyboardNavigationTest, ArrowsSkipButtonsThatCannotTakeFocus) {
    b->setEnabled(false);
    a->setFocus();
    Press(Qt::Key_Right);
    EXPECT_EQ(Focused(), c);
    // Enabled again first, so that being hidden is the one reason left to skip B.
    b->setEnabled(true);
    b->hide();
    Press(Qt::Key_Left);
    EXPECT_EQ(Focused(), a);
}

TEST_F(ToolbarKeyboardNavigationTest, ArrowsWithModifiersPassOn) {
    b->setFocus();
    Press(Qt::Key_Right, Qt::ShiftModifier);
    Press(Qt::Key_Left, Qt::ControlModifier);
    // Summed over the three because a QPushButton moves the focus itself on an arrow key, so the
    // second press may go to another button.
    EXPECT_GT(a->KeysReceived + b->KeysReceived + c->KeysReceived, 0);
}

TEST_F(ToolbarKeyboardNavigationTest, TabTreatsTheToolbarAsOneStopThatRemembersTheLastButton) {
    before->setFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), a);  // first time: the first button
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    EXPECT_EQ(Focused(), c);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), after);
    // Shift+Tab reaches a widget as Key_Backtab.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), c);  // back to the button used last
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), before);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), c);
    EXPECT_EQ(ToolbarKeyboardNavigation::TabOnceActiveElement(toolbar), c);
}

TEST_F(ToolbarKeyboardNavigationTest, ARememberedButtonThatCannotTakeFocusIsForgotten) {
    c->setFocus();
    ASSERT_EQ(ToolbarKeyboardNavigation::TabOnceActiveElement(toolbar), c);
    // Moved away first, because disabling the focused button would itself move the focus.
    before->setFocus();
    c->setEnabled(false);
    EXPECT_EQ(ToolbarKeyboardNavigation::TabOnceActiveElement(toolbar), nullptr);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), a);
}

TEST_F(ToolbarKeyboardNavigationTest, AButtonThatKeepsFocusRunsOnAClickWithoutTakingFocus) {
    ToolbarKeyboardNavigation::SetKeepsFocusOnPointerPress(a, true);
    QSignalSpy clicked(a, &QPushButton::clicked);
    after->setFocus();
    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(Focused(), after);

    before->setFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), a);  // Tab still reaches it

    ToolbarKeyboardNavigation::SetKeepsFocusOnPointerPress(a, false);
    // StrongFocus accepts focus by Tab and by click, so a press takes focus again.
    EXPECT_EQ(a->focusPolicy(), Qt::StrongFocus);
}

TEST_F(ToolbarKeyboardNavigationTest, ClearingIsToolbarRestoresPlainTabbing) {
    ToolbarKeyboardNavigation::SetIsToolbar(toolbar, false);
    EXPECT_FALSE(ToolbarKeyboardNavigation::IsToolbar(toolbar));
    a->setFocus();
    Press(Qt::Key_Tab);
    // With the tool bar's single stop in force this Tab would have gone to after.
    EXPECT_EQ(Focused(), b);
}

TEST(ThemeSwitchTest, TogglesLikeAnySwitchAndCarriesItsStyleClass) {
    ThemeSwitch themeSwitch;
    themeSwitch.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&themeSwitch));
    EXPECT_TRUE(Ulzo::Controls::HasStyleClass(&themeSwitch, "themeSwitch"));
    QSignalSpy toggled(&themeSwitch, &ThemeSwitch::toggled);
    QTest::mouseClick(&themeSwitch, Qt::LeftButton);
    EXPECT_TRUE(themeSwitch.isChecked());
    QTest::mouseClick(&themeSwitch, Qt::LeftButton);
    EXPECT_FALSE(themeSwitch.isChecked());
    EXPECT_EQ(toggled.count(), 2);
}

}  // namespace
