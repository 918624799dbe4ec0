/*
 * Sends single key presses to a positive-integer box and a masked time box and checks which digit,
 * if any, each one types. Every case goes through both boxes, as they must agree on what a digit
 * key is. The cases cover keys whose code and text disagree, so neither alone settles the answer.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "InputTestSupport.h"
#include "controls/MaskedTimeTextBox.h"
#include "controls/PositiveIntegerTextBox.h"

using namespace Ulzo::Controls;

namespace {

// One key press as the platform reports it, and the digit it should type.
struct DigitKeyCase {
    const char* Name;
    int Key;
    Qt::KeyboardModifiers Modifiers;
    // The text sent with the key; empty where Ctrl leaves none, so the digit has to come from the
    // key code.
    QString Text;
    QString Digit;  // empty: no digit
};

// GoogleTest finds this by the type's namespace and prints the name for a failing case in place of
// raw bytes.
void PrintTo(const DigitKeyCase& c, std::ostream* os) { *os << c.Name; }

class DigitKeyTest : public testing::TestWithParam<DigitKeyCase> {};

TEST_P(DigitKeyTest, ModifiersDoNotStopADigitKeyFromTypingItsDigit) {
    const DigitKeyCase& c = GetParam();

    PositiveIntegerTextBox number;
    InputTests::Press(number, c.Key, c.Modifiers, c.Text);
    // The box takes other characters too (a commit refuses them), but never
    // turns a key into a digit it does not stand for.
    if (!c.Digit.isEmpty()) EXPECT_EQ(number.text(), c.Digit) << "positive-integer box";
    else EXPECT_FALSE(number.text().contains(QRegularExpression(QStringLiteral("[0-9]")))) << "positive-integer box";

    MaskedTimeTextBox time;
    time.setText(QStringLiteral("00:00:00"));
    // From the front, a digit replaces the first zero and the rest stays: 4 gives 40:00:00. Hours
    // are therefore not held to a range while typing.
    time.setCursorPosition(0);
    InputTests::Press(time, c.Key, c.Modifiers, c.Text);
    InputTests::Drain();
    EXPECT_EQ(time.text(), c.Digit.isEmpty() ? QStringLiteral("00:00:00") : c.Digit + QStringLiteral("0:00:00"))
        << "masked time box";
}

// Names become part of the test names, so they must be unique and hold only letters and digits.
// The ampersand case has a symbol's key code but the text 1, and counts as 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, DigitKeyTest,
    testing::Values(DigitKeyCase{"ShiftWhereTheDigitsNeedShift", Qt::Key_1, Qt::ShiftModifier, "1", "1"},
                    DigitKeyCase{"ShiftReportedWithTheUnshiftedSymbol", Qt::Key_Ampersand, Qt::ShiftModifier, "1", "1"},
                    DigitKeyCase{"CtrlWithADigitKey", Qt::Key_4, Qt::ControlModifier, "", "4"},
                    DigitKeyCase{"CtrlShiftWithADigitKey", Qt::Key_7, Qt::ControlModifier | Qt::ShiftModifier, "7",
                                 "7"},
                    DigitKeyCase{"KeypadDigit", Qt::Key_3, Qt::KeypadModifier, "3", "3"},
                    DigitKeyCase{"ShiftedSymbolOfADigitKeyIsNoDigit", Qt::Key_Exclam, Qt::ShiftModifier, "!", ""},
                    DigitKeyCase{"LetterIsNoDigit", Qt::Key_A, Qt::NoModifier, "a", ""}),
    [](const testing::TestParamInfo<DigitKeyCase>& info) { return std::string(info.param.Name); });

}  // namespace
