/*
 * The name dialog is driven through its text box and buttons, and its outcome is read from Text()
 * after it has closed. Saving returns the trimmed text, while leaving in another way returns an
 * empty string. Most tests show the dialog without blocking; the last one runs it modally with an
 * answer queued beforehand.
 */
#include "dialogs/NameDataEntryDialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "DialogDriver.h"
#include "dialog_services/ThemedIcon.h"

using Ulzo::Dialogs::NameDataEntryDialog;

TEST(NameDataEntryDialog, InitialNameIsShownWithTheCaretAtItsEndAndSaveEnabled) {
    NameDataEntryDialog dialog;
    dialog.SetText("Evening set");
    dialog.show();
    EXPECT_EQ(dialog.TextBox()->text(), "Evening set");
    // "Evening set" has 11 characters, so position 11 is behind the last one.
    EXPECT_EQ(dialog.TextBox()->cursorPosition(), 11);
    EXPECT_TRUE(dialog.SubmitButton()->isEnabled());
    EXPECT_EQ(Ulzo::DialogServices::ThemedIcon::GetGeometry(&dialog), "EditIconGeometry");
    EXPECT_FALSE(dialog.windowIcon().isNull());
}

TEST(NameDataEntryDialog, SaveNeedsTextAndEnterDoesNothingWithout) {
    NameDataEntryDialog dialog;
    dialog.show();
    EXPECT_FALSE(dialog.SubmitButton()->isEnabled());
    // With the box empty the Return key must not get round the disabled button.
    QTest::keyClick(dialog.TextBox(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClicks(dialog.TextBox(), "N");
    EXPECT_TRUE(dialog.SubmitButton()->isEnabled());
    EXPECT_EQ(dialog.Text(), "N");
    QTest::keyClick(dialog.TextBox(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Text(), "N");
}

TEST(NameDataEntryDialog, SavedNameIsTrimmedOnlyAtItsEnds) {
    // Inner spaces stay. Three blanks count as text, so Save is enabled, yet the trimmed result is
    // empty; a caller cannot tell that from a cancelled dialog.
    const std::pair<QString, QString> cases[] = {{"  My  preset  ", "My  preset"}, {"   ", ""}, {"\tx\n", "x"}};
    for (const auto& [typed, result] : cases) {
        NameDataEntryDialog dialog;
        dialog.show();
        // Set directly because a typed Return would submit the dialog, not add a line break.
        dialog.TextBox()->setText(typed);
        ASSERT_TRUE(dialog.SubmitButton()->isEnabled());
        dialog.SubmitButton()->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.Text(), result) << typed.toStdString();
    }
}

TEST(NameDataEntryDialog, EveryWayOutButSaveGivesTheEmptyString) {
    const std::pair<const char*, std::function<void(NameDataEntryDialog&)>> ways[] = {
        {"Cancel", [](NameDataEntryDialog& dialog) { dialog.CancelButton()->click(); }},
        {"Escape", [](NameDataEntryDialog& dialog) { QTest::keyClick(dialog.TextBox(), Qt::Key_Escape); }},
        {"close box", [](NameDataEntryDialog& dialog) { dialog.close(); }},
    };
    for (const auto& [name, leave] : ways) {
        NameDataEntryDialog dialog;
        dialog.show();
        // Something is typed first, so an empty result proves that it was discarded.
        QTest::keyClicks(dialog.TextBox(), "Typed");
        leave(dialog);
        EXPECT_FALSE(dialog.isVisible()) << name;
        EXPECT_EQ(dialog.Text(), "") << name;
    }
}

TEST(NameDataEntryDialog, ModalRunReturnsTheNameOnceClosed) {
    NameDataEntryDialog dialog;
    dialog.SetText("Old");
    DialogDriver driver;
    // Queued before exec(), which does not return until the dialog is closed.
    driver.Then<NameDataEntryDialog>([](NameDataEntryDialog* shown) {
        shown->TextBox()->setText(" New ");
        shown->SubmitButton()->click();
    });
    dialog.exec();
    // The dialog is a local object that outlives its modal run, so the result can be read
    // afterwards.
    EXPECT_EQ(dialog.Text(), "New");
}
