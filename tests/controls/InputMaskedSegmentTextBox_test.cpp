/*
 * Exercises the editing rules of the masked text boxes on their own, without a picker around them.
 * Key presses, input method events, pastes, cuts and context menu actions are sent to a box, and
 * its text and caret are compared with the layout expected. Typed digits are applied through the
 * event loop, so most tests call Drain before they look, while others leave it out to show when
 * pending edits must be applied sooner.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTranslator>

#include "InputTestSupport.h"
#include "controls/MaskedDateTextBox.h"
#include "controls/MaskedTimeTextBox.h"

using namespace Ulzo::Controls;
using namespace InputTests;

namespace {

// A layout with the year first, so that the digits of an ISO date fall into the right segments
// when pasted. The mask and the string given to ComputeSegments must be the same, or the segments
// would not match the positions.
class YearFirstDateBox final : public MaskedSegmentTextBox {
public:
    YearFirstDateBox()
        : MaskedSegmentTextBox(QStringLiteral("0000/00/00"),
                               MaskedDateTextBox::ComputeSegments(QStringLiteral("0000/00/00")), nullptr) {}
};

struct EditCase {
    const char* Name;
    QString Text;
    int SelectionStart;
    int SelectionLength;  // 0: the caret at SelectionStart
    int Key;
    QString KeyText;
    QString ExpectedText;
    // Counted in characters of the whole text, separators included.
    int ExpectedCaret;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
};

void PrintTo(const EditCase& editCase, std::ostream* os) { *os << editCase.Name; }

class MaskedSegmentEditTest : public testing::TestWithParam<EditCase> {};

// The selection or caret is set after the text, because setText moves the caret to the end. Drain
// must come before the checks so that the edit has been applied.
TEST_P(MaskedSegmentEditTest, KeyEditsTheLayoutInPlace) {
    const EditCase& c = GetParam();
    MaskedDateTextBox box;
    box.setText(c.Text);
    if (c.SelectionLength > 0) {
        box.setSelection(c.SelectionStart, c.SelectionLength);
    } else {
        box.setCursorPosition(c.SelectionStart);
    }
    InputTests::Press(box, c.Key, c.Modifiers, c.KeyText);
    Drain();
    EXPECT_EQ(box.text(), c.ExpectedText);
    EXPECT_EQ(box.cursorPosition(), c.ExpectedCaret);
}

// Every position is filled, so a blanked digit shows up as a prompt. The text has 10 characters,
// which makes 10 the caret position at its end.
const QString Full = QStringLiteral("12/31/2024");

// Selecting positions 1 to 3 of 12/31/2024 covers "2/3". Typing 5 blanks these digits to
// 1_/_1/2024, keeps the separator and fills position 1, giving 15/_1/2024 with the caret at 2.
// Backspace at caret 3 steps over the separator and blanks position 1; Delete at caret 2 steps
// over it the other way and blanks position 3.
INSTANTIATE_TEST_SUITE_P(
    MonthFirstDate, MaskedSegmentEditTest,
    testing::Values(
        EditCase{"DigitSkipsTheSeparator", "12/__/____", 2, 0, Qt::Key_3, "3", "12/3_/____", 4},
        EditCase{"DigitStartsAnExactlySelectedSegment", Full, 0, 2, Qt::Key_7, "7", "7_/31/2024", 1},
        EditCase{"DigitOverOtherSelectionBlanksItFirst", Full, 1, 3, Qt::Key_5, "5", "15/_1/2024", 2},
        EditCase{"KeypadDigitCountsAsDigit", Full, 0, 0, Qt::Key_4, "4", "42/31/2024", 1, Qt::KeypadModifier},
        EditCase{"CtrlWithADigitStillTypesIt", Full, 0, 0, Qt::Key_4, "", "42/31/2024", 1, Qt::ControlModifier},
        EditCase{"BackBlanksThePreviousDigit", Full, 3, 0, Qt::Key_Backspace, "", "1_/31/2024", 1},
        EditCase{"BackAtTheStartChangesNothing", Full, 0, 0, Qt::Key_Backspace, "", Full, 0},
        EditCase{"DeleteBlanksTheNextDigit", Full, 2, 0, Qt::Key_Delete, "", "12/_1/2024", 4},
        EditCase{"BackBlanksASelection", Full, 3, 2, Qt::Key_Backspace, "", "12/__/2024", 3},
        EditCase{"SpaceTypesAPrompt", Full, 0, 0, Qt::Key_Space, " ", "_2/31/2024", 1},
        EditCase{"DigitAtTheEndOfAFullTextIsRefused", Full, 10, 0, Qt::Key_9, "9", Full, 10},
        EditCase{"LetterIsRefused", Full, 0, 0, Qt::Key_A, "a", Full, 0},
        EditCase{"FirstDigitIntoAnEmptyBoxStartsTheLayout", "", 0, 0, Qt::Key_1, "1", "1_/__/____", 1}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.Name); });

TEST(MaskedSegmentTextBoxTest, DigitsTypedBeforeTheEditIsAppliedLandInConsecutivePositions) {
    MaskedTimeTextBox box;
    box.setText(QStringLiteral("23:59:00"));
    box.setCursorPosition(0);
    InputTests::Press(box, Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
    InputTests::Press(box, Qt::Key_8, Qt::NoModifier, QStringLiteral("8"));
    // The third digit starts from the pending caret 2, skips the colon and lands at 3. So 0, 8 and
    // 1 turn 23:59:00 into 08:19:00 with the caret at 4.
    InputTests::Press(box, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    EXPECT_EQ(box.text(), QStringLiteral("23:59:00")) << "edits are applied through the event loop";
    Drain();
    EXPECT_EQ(box.text(), QStringLiteral("08:19:00"));
    EXPECT_EQ(box.cursorPosition(), 4);
}

TEST(MaskedSegmentTextBoxTest, PendingEditIsAppliedBeforeTheLineEditMovesTheCaretOrFocusLeaves) {
    MaskedTimeTextBox box;
    box.setText(QStringLiteral("23:59:00"));
    box.setCursorPosition(0);
    InputTests::Press(box, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    // The pending 1 gives 13:59:00 with the caret at 1, and Left then moves it to 0. Handled the
    // other way round, the caret would have been at 0 already and would end up at 1.
    InputTests::Press(box, Qt::Key_Left);
    EXPECT_EQ(box.text(), QStringLiteral("13:59:00"));
    EXPECT_EQ(box.cursorPosition(), 0) << "Left moves from the pending caret";

    InputTests::Press(box, Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
    // The event is sent directly since the box is never shown and so cannot really lose focus.
    // There is no Drain afterwards: the edit must be applied during the event itself.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&box, &focusOut);
    EXPECT_EQ(box.text(), QStringLiteral("03:59:00")) << "a commit on leaving must see the typed digit";
}

TEST(MaskedSegmentTextBoxTest, DigitsOfOtherScriptsAreStoredAsAsciiDigits) {
    MaskedTimeTextBox box;
    box.setText(QStringLiteral("23:59:00"));
    box.setCursorPosition(3);
    // Input methods deliver text without a key press, so this path has to convert the digits too.
    // U+0663 is a three and U+096D a seven; from caret 3 they fill the minutes with 37.
    QInputMethodEvent arabicIndicThree;
    arabicIndicThree.setCommitString(QString(QChar(0x0663)));
    QApplication::sendEvent(&box, &arabicIndicThree);
    QInputMethodEvent devanagariSeven;
    devanagariSeven.setCommitString(QString(QChar(0x096D)));
    QApplication::sendEvent(&box, &devanagariSeven);
    Drain();
    EXPECT_EQ(box.text(), QStringLiteral("23:37:00"));
}

TEST(MaskedSegmentTextBoxTest, PasteKeepsOnlyTheDigitsOfTheClipboard) {
    YearFirstDateBox box;
    QGuiApplication::clipboard()->setText(QStringLiteral("2024-06-15"));
    InputTests::Press(box, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    Drain();
    EXPECT_EQ(box.text(), QStringLiteral("2024/06/15"));
    EXPECT_EQ(box.cursorPosition(), 10);

    // Selects the month. The paste without digits must leave this selection in place, because the
    // next paste relies on it: its single 9 replaces 06 and leaves 9_.
    box.setSelection(5, 2);
    QGuiApplication::clipboard()->setText(QStringLiteral("no digits here"));
    InputTests::Press(box, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    Drain();
    EXPECT_EQ(box.text(), QStringLiteral("2024/06/15")) << "not even the selection is blanked";

    QGuiApplication::clipboard()->setText(QStringLiteral("month 9"));
    InputTests::Press(box, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    Drain();
    EXPECT_EQ(box.text(), QStringLiteral("2024/9_/15"));
}

TEST(MaskedSegmentTextBoxTest, CutCopiesTheSelectionAndLeavesPromptsBehind) {
    MaskedTimeTextBox box;
    box.setText(QStringLiteral("23:59:00"));
    box.setSelection(0, 2);
    InputTests::Press(box, Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18"));
    // Checked without a Drain, so a cut changes the text at once, unlike typed digits.
    EXPECT_EQ(box.text(), QStringLiteral("__:59:00"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("23"));
}

// A translation in which two actions of the edit menu read alike.
class AlikeCutAndDelete final : public QTranslator {
public:
    // A translator with no file loaded reports itself empty, so this one has to state that it has
    // texts.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        if (qstrcmp(context, "QLineEdit") != 0) return {};
        if (qstrcmp(sourceText, "Cu&t") == 0 || qstrcmp(sourceText, "Delete") == 0) return QStringLiteral("Remove");
        // An empty result means no translation, which leaves the other texts as they are.
        return {};
    }
};

// With both actions reading "Remove", a box that told them apart by their text would treat them
// alike. The test finds them by object name, and only the cut may touch the clipboard.
TEST(MaskedSegmentTextBoxTest, ContextMenuActionsKeepTheirOwnRuleWhateverTheirText) {
    AlikeCutAndDelete translation;
    QCoreApplication::installTranslator(&translation);
    QWidget window;
    auto* box = new MaskedTimeTextBox(&window);
    InputTests::ShowActive(window);
    // Opens the menu as the keyboard would, triggers one action and closes the menu again, so each
    // call starts with a fresh one. It returns nothing because the ASSERT macros need a void
    // function.
    const auto trigger = [&](const char* name) {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(box, &request);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        auto* action = menu->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
        menu->close();
        Drain();
    };

    // A marker that no selection in this test could produce, so any copy by the delete action
    // would show.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    box->setText(QStringLiteral("23:59:00"));
    box->setSelection(3, 2);
    trigger("edit-delete");
    EXPECT_EQ(box->text(), QStringLiteral("23:__:00"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept")) << "delete is no cut";

    box->setSelection(0, 2);
    trigger("edit-cut");
    EXPECT_EQ(box->text(), QStringLiteral("__:__:00"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("23"));
    QCoreApplication::removeTranslator(&translation);
}

}  // namespace
