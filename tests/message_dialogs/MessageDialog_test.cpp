/*
 * Exercises the message dialog window on its own, from the choices its type makes to the way its
 * text wraps. The dialogs live on the stack and are shown without blocking, so a test can click or
 * press a key and then read the answer from the same object. A table gives the icon, the buttons
 * and the answers expected for each type, and one parameterised test runs through it. The later
 * tests measure the wrapped text against the inner width of its label, which normally stays fixed
 * and widens only for a piece of text that cannot be broken.
 */
#include "message_dialogs/MessageDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>

#include "dialog_services/ArgumentOutOfRangeException.h"
#include "dialog_services/PathIcon.h"
#include "dialog_services/ThemedIcon.h"

using Ulzo::DialogServices::ThemedIcon;
using Ulzo::FailureReporting::MessageDialogResponse;
using Ulzo::FailureReporting::MessageDialogType;
using Ulzo::MessageDialogs::MessageDialog;
using Response = MessageDialogResponse;

namespace {

// One row of expectations for a dialog type. The three answers are kept apart because they can
// differ: for OkCancel, closing and Escape give Cancel while Enter gives Ok.
struct TypeCase {
    MessageDialogType Type;
    const char* VisibleIcon;
    const char* TitleBarGeometry;
    QStringList Buttons;
    Response OnClose;
    Response OnEnter;
    Response OnEscape;
};

// GoogleTest finds this function through the argument's namespace and uses it to describe a
// failing row, which it would otherwise print as raw bytes.
void PrintTo(const TypeCase& typeCase, std::ostream* out) { *out << "type " << static_cast<int>(typeCase.Type); }

class MessageDialogTypes : public testing::TestWithParam<TypeCase> {};

// The texts keep their & marks and come in the order of the panel's children, so the comparison
// with the table also checks the order of the buttons.
QStringList ButtonTexts(const MessageDialog& dialog) {
    QStringList texts;
    for (const QPushButton* button : dialog.ButtonsStackPanel()->findChildren<QPushButton*>()) texts << button->text();
    return texts;
}

}  // namespace

TEST_P(MessageDialogTypes, TypeFixesIconButtonsAndAnswers) {
    const TypeCase& expected = GetParam();
    {
        MessageDialog dialog("Title", "Message", expected.Type);
        int visibleIcons = 0;
        for (auto* icon : {dialog.ErrorImage(), dialog.InformationImage(), dialog.QuestionImage()}) {
            // The dialog has not been shown yet, so isVisible would be false for every icon.
            // isHidden is true only for those that were hidden explicitly.
            if (!icon->isHidden()) {
                ++visibleIcons;
                EXPECT_EQ(icon->objectName(), expected.VisibleIcon);
            }
        }
        EXPECT_EQ(visibleIcons, 1);
        EXPECT_EQ(ThemedIcon::GetGeometry(&dialog), expected.TitleBarGeometry);
        EXPECT_FALSE(dialog.windowIcon().isNull());
        EXPECT_EQ(ButtonTexts(dialog), expected.Buttons);
        // The accessible name is the text without its & mark and with "Button" added, so "&Yes"
        // gives "YesButton".
        for (const QPushButton* button : dialog.ButtonsStackPanel()->findChildren<QPushButton*>())
            EXPECT_EQ(button->accessibleName(), QString(button->text()).remove(u'&') + "Button");

        // Closed from the title bar: the type's close answer stands.
        dialog.show();
        dialog.close();
        EXPECT_EQ(dialog.Response(), expected.OnClose);
    }
    // Each key gets a new dialog, since the key press closes the dialog and settles its answer.
    for (const auto& [key, answer] : {std::pair{Qt::Key_Return, expected.OnEnter}, {Qt::Key_Escape, expected.OnEscape}}) {
        MessageDialog dialog("Title", "Message", expected.Type);
        dialog.show();
        // Enter belongs to the default button wherever the focus is.
        dialog.ButtonsStackPanel()->findChildren<QPushButton*>().last()->setFocus();
        // For YesNoCancel the focus is now on Cancel, yet Return must still answer Yes.
        QTest::keyClick(&dialog, key);
        EXPECT_EQ(dialog.Response(), answer) << "key " << key;
        EXPECT_FALSE(dialog.isVisible());
    }
}

// With a single button every way out answers Ok. Where there is a choice, closing and Escape take
// the answer that declines: Cancel if the type has it, otherwise No.
INSTANTIATE_TEST_SUITE_P(
    AllTypes, MessageDialogTypes,
    testing::Values(
        TypeCase{MessageDialogType::Error, "ErrorImage", "ErrorDialogGeometry", {"&Ok"}, Response::Ok, Response::Ok,
                 Response::Ok},
        TypeCase{MessageDialogType::Ok, "InformationImage", "InformationDialogGeometry", {"&Ok"}, Response::Ok,
                 Response::Ok, Response::Ok},
        TypeCase{MessageDialogType::OkCancel, "InformationImage", "InformationDialogGeometry", {"&Ok", "&Cancel"},
                 Response::Cancel, Response::Ok, Response::Cancel},
        TypeCase{MessageDialogType::YesNo, "QuestionImage", "QuestionDialogGeometry", {"&Yes", "&No"}, Response::No,
                 Response::Yes, Response::No},
        TypeCase{MessageDialogType::YesNoCancel, "QuestionImage", "QuestionDialogGeometry", {"&Yes", "&No", "&Cancel"},
                 Response::Cancel, Response::Yes, Response::Cancel}));

TEST(MessageDialog, ClickedButtonSetsItsAnswerAndCloses) {
    MessageDialog dialog("Title", "Message", MessageDialogType::YesNoCancel);
    dialog.show();
    dialog.findChild<QPushButton*>("NoButton")->click();
    EXPECT_EQ(dialog.Response(), Response::No);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(MessageDialog, EachAnswerHasAnAccessKey) {
    for (const auto& [key, answer] : {std::pair{Qt::Key_Y, Response::Yes}, {Qt::Key_N, Response::No}, {Qt::Key_C, Response::Cancel}}) {
        MessageDialog dialog("Title", "Message", MessageDialogType::YesNoCancel);
        dialog.show();
        // Shortcuts work only in the active window, so the key must not be sent before activation
        // is confirmed.
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, key, Qt::AltModifier);
        // A button triggered by its shortcut is pressed with a short animation, so the dialog
        // closes a moment after keyClick has returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 1000)) << "key " << key;
        EXPECT_EQ(dialog.Response(), answer) << "key " << key;
    }
}

TEST(MessageDialog, TypeOutsideTheEnumerationIsRefused) {
    // The cast accepts numbers that belong to no enumerator, so the constructor has to check the
    // value itself. The exception carries the number as text, here "5" and "-1".
    for (int value : {5, -1}) {
        try {
            MessageDialog dialog("Title", "Message", static_cast<MessageDialogType>(value));
            FAIL() << "type " << value << " was accepted";
        } catch (const Ulzo::DialogServices::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "type");
            EXPECT_EQ(error.ActualValue(), std::to_string(value));
            EXPECT_STREQ(error.what(), "No message dialog type was provided when instantiating a new message dialog.");
        }
    }
}

TEST(MessageDialog, TitleAndMessageFollowTheirProperties) {
    MessageDialog dialog("First", "One", MessageDialogType::Ok);
    EXPECT_EQ(dialog.windowTitle(), "First");
    EXPECT_EQ(dialog.MessageText()->text(), "One");
    // Setting by name also proves that the property is declared: an unknown name would only create
    // a dynamic property and leave the window title as it was.
    dialog.setProperty("DialogTitle", "Second");
    dialog.setProperty("Message", "Two");
    EXPECT_EQ(dialog.windowTitle(), "Second");
    EXPECT_EQ(dialog.MessageText()->text(), "Two");
}

TEST(MessageDialog, PartsCarryTheirAutomationIds) {
    MessageDialog dialog("Title", "Message", MessageDialogType::Ok);
    // The window has two different names: its object name ends in "Window" and its accessible name
    // does not. Neither depends on the title passed in.
    EXPECT_EQ(dialog.objectName(), "MessageDialogWindow");
    EXPECT_EQ(dialog.accessibleName(), "MessageDialog");
    EXPECT_EQ(dialog.MessageText()->accessibleName(), "MessageText");
    EXPECT_EQ(dialog.ButtonsStackPanel()->accessibleName(), "ButtonsPanel");
}

TEST(MessageDialog, LongMessageWrapsInItsFixedWidthAndTheWindowGrows) {
    MessageDialog shortDialog("Title", "Word", MessageDialogType::Ok);
    // The sentence has 52 characters with its trailing space, so eight of them make 416, far more
    // than one line holds.
    MessageDialog longDialog("Title", QString("A rather long sentence that cannot fit on one line. ").repeated(8),
                             MessageDialogType::Ok);
    for (MessageDialog* dialog : {&shortDialog, &longDialog}) {
        dialog->show();
        // contentsRect leaves out the label's margins, so 280 is the width left for the text
        // itself.
        EXPECT_EQ(dialog->MessageText()->contentsRect().width(), 280);
        // The minimum height holds for the one-word message too, where the text alone would need
        // much less.
        EXPECT_GE(dialog->MessageText()->parentWidget()->height(), 100);
    }
    EXPECT_EQ(shortDialog.width(), longDialog.width());
    EXPECT_GT(longDialog.height(), shortDialog.height());
}

namespace {

// Where the label's wrapping breaks the text: each line but the last ends at
// a space, a path separator or a hyphen, so no word is split.
bool BreaksOnlyBetweenWords(const QLabel& label) {
    const QString text = label.text();
    // QLabel does not report where it wraps, so the text is laid out again with the label's own
    // font and width.
    QTextLayout layout(text, label.font());
    QTextOption option;
    // This mode splits a word only if it is wider than the whole line, so a split word shows that
    // the label was too narrow for it.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    bool wordsWhole = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        const int end = line.textStart() + line.textLength();
        // The last line ends with the text and not at a break, so it has nothing to check.
        if (end >= text.size()) continue;
        // The space at a break belongs to the line before it. If "ab cd" breaks after the space,
        // end is 3 and the character at index 2 is that space.
        const QChar last = text.at(end - 1);
        wordsWhole &= last.isSpace() || last == '/' || last == '-';
    }
    layout.endLayout();
    return wordsWhole;
}

}  // namespace

TEST(MessageDialog, PathsAndSentencesBreakOnlyBetweenWordsAndAfterSeparators) {
    const QString folders =
        "The following error occurred while opening the workspace:\r\n"
        "The file '/home/observer/Documents/Ephemerides/Long-Term Planetary Studies/2024/";
    struct Case {
        const char* Name;
        QString Message;
        // False where one path segment is wider than 280 and the label must widen to keep it
        // whole.
        bool KeepsItsWidth;
    };
    const Case cases[] = {
        {"a sentence", QString("A rather long sentence that cannot fit on one line. ").repeated(4), true},
        {"short path segments", folders + "Workspace.ulzo' could not be read.", true},
        {"a segment wider than the text", folders + "OuterPlanetsRetrogradesAndStationsFrom2024To2030/Daily.ulzo'.",
         false},
    };
    for (const Case& c : cases) {
        MessageDialog dialog("Error", c.Message, MessageDialogType::Error);
        dialog.show();
        const QLabel& text = *dialog.MessageText();
        if (c.KeepsItsWidth)
            EXPECT_EQ(text.contentsRect().width(), 280) << c.Name;
        else
            EXPECT_GT(text.contentsRect().width(), 280) << c.Name << ": widened to hold the segment whole";
        EXPECT_TRUE(BreaksOnlyBetweenWords(text)) << c.Name;
        // Measures the wrapped text independently of the label. A result larger than the label's
        // inner rectangle would mean that part of the message is cut off.
        const QRect needed = QFontMetrics(text.font()).boundingRect(text.contentsRect(), Qt::TextWordWrap, text.text());
        EXPECT_LE(needed.width(), text.contentsRect().width()) << c.Name;
        EXPECT_LE(needed.height(), text.contentsRect().height()) << c.Name;
    }
}
