/*
 * Exercises a text box that holds a whole number of at least 1, keeping apart the text being
 * edited and the committed number. The tests put text in by typing, setText, the clipboard or the
 * context menu, commit with Enter or a lost focus, and then compare both sides. A refusal is read
 * through IsRefusing and the tooltip, which carries the reason. Bounds and a bound source are
 * tested as further influences on the number a commit leaves behind. The paste tests write to the
 * system clipboard, so each sets its own content first.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>
#include <vector>

#include "InputTestSupport.h"
#include "controls/InputRefusal.h"
#include "controls/PositiveIntegerTextBox.h"

using namespace Ulzo::Controls;
using namespace InputTests;

namespace {

// Refused is kept apart from the number because a commit can change the number and still count as
// refused: "99999999999" ends as 2147483647 with Refused true. An empty ExpectedNumber means the
// box holds no number at all.
struct CommitCase {
    QString Typed;
    std::optional<int> ExpectedNumber;
    QString ExpectedText;
    bool Refused;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CommitCase. Without it a failing case would be printed as raw bytes instead of the typed text.
void PrintTo(const CommitCase& c, std::ostream* os) { *os << '"' << c.Typed.toStdString() << '"'; }

class PositiveIntegerCommitTest : public testing::TestWithParam<CommitCase> {};

// Typed into a box holding 3, then committed with Enter. Text that is not a
// whole number of at least 1 is refused as a whole: the box keeps 3 and says
// why, where it used to keep the digits ("1.5" became 15).
TEST_P(PositiveIntegerCommitTest, EnterCommitsAWholeNumberAndRefusesAnythingElse) {
    const CommitCase& c = GetParam();
    PositiveIntegerTextBox box;
    box.SetNumber(3);
    // SetNumber wrote "3" into the text, and typing would add to it: "1.5" would become "31.5".
    // Clearing the text commits nothing, so the number is still 3 when Enter comes.
    box.clear();
    QTest::keyClicks(&box, c.Typed);
    EXPECT_EQ(box.text(), c.Typed) << "typing puts every character in";
    // A QKeyEvent starts out accepted, so false here means that the box ignored Enter on purpose
    // after committing.
    EXPECT_FALSE(Press(box, Qt::Key_Return)) << "Enter goes on to the enclosing controls";
    EXPECT_EQ(box.Number(), c.ExpectedNumber);
    EXPECT_EQ(box.text(), c.ExpectedText);
    EXPECT_EQ(IsRefusing(box), c.Refused);
    // This box was given no tooltip of its own, so the tooltip is empty exactly when nothing is
    // refused.
    EXPECT_EQ(box.toolTip().isEmpty(), !c.Refused) << box.toolTip().toStdString();
}

// No bounds are set for these cases. Leading zeros, outer spaces and a plus sign are read and the
// text rewritten, so "007" ends as "7"; empty text is a valid commit that clears the number.
INSTANTIATE_TEST_SUITE_P(
    DefaultBounds, PositiveIntegerCommitTest,
    testing::Values(CommitCase{"1.5", 3, "3", true}, CommitCase{"1e3", 3, "3", true}, CommitCase{"-5", 3, "3", true},
                    CommitCase{"0", 3, "3", true}, CommitCase{"12a", 3, "3", true}, CommitCase{"1,000", 3, "3", true},
                    CommitCase{"007", 7, "7", false}, CommitCase{" 42 ", 42, "42", false},
                    CommitCase{"+9", 9, "9", false},
                    CommitCase{"99999999999", 2147483647, "2147483647", true},
                    CommitCase{"", std::nullopt, "", false}));

TEST(PositiveIntegerTextBoxTest, TheErrorLookFollowsTheTextAndTheReasonNamesIt) {
    PositiveIntegerTextBox box;
    box.setToolTip(QStringLiteral("Steps between records"));
    box.SetNumber(3);
    // The characters go in behind the 3 that SetNumber wrote, which makes the text "3.5".
    QTest::keyClicks(&box, QStringLiteral(".5"));
    EXPECT_TRUE(IsRefusing(box)) << "shown while the text is typed";
    EXPECT_TRUE(box.toolTip().contains(QStringLiteral("3.5"))) << box.toolTip().toStdString();
    // Enter sets the text back to 3, but the refusal outlasts the commit with a new reason, so the
    // user can still read what happened to the typed text.
    Press(box, Qt::Key_Return);
    EXPECT_TRUE(box.toolTip().contains(QStringLiteral("3 was kept"))) << box.toolTip().toStdString();
    // The text was already back to 3, so this edit leaves the box empty, which is not refused
    // either. The edit is what ends the refusal.
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_FALSE(IsRefusing(box)) << "a whole number again";
    EXPECT_EQ(box.toolTip(), QStringLiteral("Steps between records")) << "the box's own tooltip comes back";
}

TEST(PositiveIntegerTextBoxTest, LeavingTheBoxCommitsAndRewritesTheTextEvenForTheSameNumber) {
    PositiveIntegerTextBox box;
    box.SetNumber(7);
    // The text reads as 7, the number already held, so a box that rewrote its text only when the
    // number changes would leave "007" standing.
    box.setText(QStringLiteral("007"));
    // The box is not shown and has no real focus to lose, so the event is built and sent by hand.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&box, &focusOut);
    EXPECT_EQ(box.Number(), 7);
    EXPECT_EQ(box.text(), QStringLiteral("7"));
}

TEST(PositiveIntegerTextBoxTest, TypingAloneNeverChangesTheNumber) {
    PositiveIntegerTextBox box;
    box.SetNumber(3);
    QTest::keyClicks(&box, QStringLiteral("5"));
    EXPECT_EQ(box.text(), QStringLiteral("35"));
    EXPECT_EQ(box.Number(), 3);
}

TEST(PositiveIntegerTextBoxTest, NumbersAreKeptWithinTheBoundsAsTheBoundsChange) {
    PositiveIntegerTextBox box;
    box.setText(QStringLiteral("99999999999"));
    // The text is not committed yet, so the new maximum first matters when Enter reads it.
    box.SetMaxValue(1000);
    Press(box, Qt::Key_Return);
    EXPECT_EQ(box.Number(), 1000) << "beyond the int range, then held to the maximum";

    box.SetMinValue(-5);
    box.SetNumber(0);
    EXPECT_EQ(box.Number(), 1) << "the lower bound is never below 1";

    box.SetNumber(3);
    box.SetMinValue(5);
    EXPECT_EQ(box.Number(), 5) << "a new minimum moves the number";
    EXPECT_EQ(box.text(), QStringLiteral("5"));

    // The minimum is still 5 here, so no number can satisfy both bounds, and 10 goes through
    // although it exceeds the maximum.
    box.SetMaxValue(3);
    box.SetNumber(10);
    EXPECT_EQ(box.Number(), 10) << "contradicting bounds hold nothing";
}

TEST(PositiveIntegerTextBoxTest, TheNumberIsNeverBelowOneWhateverTheBounds) {
    struct BoundsCase {
        int MinValue;
        int MaxValue;
        int Set;
        int Expected;
    };
    // The last four contradict themselves: the maximum lies below the lower bound.
    for (const BoundsCase& c : std::vector<BoundsCase>{
             {0, 5, -3, 1}, {-4, 5, 0, 1}, {5, 3, 10, 10}, {5, 3, 0, 1}, {5, 3, -7, 1}, {1, 0, -2, 1}}) {
        // A fresh box for each row keeps one pair of bounds from affecting the next. With {5, 3,
        // 0, 1} the minimum of 5 is dropped along with the maximum, but the floor of 1 still
        // raises 0 to 1.
        PositiveIntegerTextBox box;
        box.SetMinValue(c.MinValue);
        box.SetMaxValue(c.MaxValue);
        box.SetNumber(c.Set);
        EXPECT_EQ(box.Number(), c.Expected) << c.MinValue << ".." << c.MaxValue << " set " << c.Set;
        box.setText(QStringLiteral("-8"));
        Press(box, Qt::Key_Return);
        EXPECT_EQ(box.Number(), c.Expected) << c.MinValue << ".." << c.MaxValue << " typed -8 is refused";
    }
}

TEST(PositiveIntegerTextBoxTest, AnEmptyCommitTakesBackTheNumberOfASourceThatKeepsOne) {
    PositiveIntegerTextBox box;
    std::optional<int> source = 15;
    // The setter ignores an empty value, so after an empty commit the source still says 15. The
    // box therefore has to read the source again after writing to it, or it would stay empty while
    // the source holds a number.
    box.BindNumber({[&] { return source; },
                    [&](const std::optional<int>& value) {
                        if (value) source = value;
                    }});
    EXPECT_EQ(box.text(), QStringLiteral("15"));
    box.setText(QString());
    Press(box, Qt::Key_Return);
    EXPECT_EQ(box.Number(), 15);
    EXPECT_EQ(box.text(), QStringLiteral("15"));

    box.setText(QStringLiteral("4"));
    Press(box, Qt::Key_Return);
    EXPECT_EQ(source, 4);
}

TEST(PositiveIntegerTextBoxTest, APasteGoesInWholeOrNotAtAll) {
    struct PasteCase {
        QString Clipboard;
        QString ExpectedText;
    };
    for (const PasteCase& c : std::vector<PasteCase>{{"1.5", "12"}, {"-5", "12"}, {"1e3", "12"}, {"a4 b-5", "12"},
                                                     {" 45 ", "45"}}) {
        PositiveIntegerTextBox box;
        box.SetNumber(12);
        QGuiApplication::clipboard()->setText(c.Clipboard);
        // With the 12 selected an accepted paste replaces it, so " 45 " gives "45". A refused
        // paste must also leave the selected text in place, not delete it first.
        box.selectAll();
        Press(box, Qt::Key_V, Qt::ControlModifier);
        Drain();
        EXPECT_EQ(box.text(), c.ExpectedText) << c.Clipboard.toStdString();
        // Text that is still 12 marks the refused rows, so one expected value serves both checks.
        EXPECT_EQ(IsRefusing(box), c.ExpectedText == QStringLiteral("12")) << c.Clipboard.toStdString();
        EXPECT_EQ(box.Number(), 12) << "a paste is not a commit";
    }
}

TEST(PositiveIntegerTextBoxTest, TheContextMenuPastesAWholeNumber) {
    QWidget window;
    auto* box = new PositiveIntegerTextBox(&window);
    InputTests::ShowActive(window);
    QGuiApplication::clipboard()->setText(QStringLiteral("67"));
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(box, &request);
    // The menu is still open when sendEvent returns, so it can be picked up as the active popup
    // and used from here.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // findChild goes by object name, so the lookup does not depend on the language of the label.
    auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    Drain();
    EXPECT_EQ(box->text(), QStringLiteral("67"));
}

}  // namespace
