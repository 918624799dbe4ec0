/*
 * Checks the note that explains a refusal below the field it belongs to. The fixture stacks a
 * number box, a date picker and a plain line edit in one active window; the plain edit is there to
 * take the focus away. The tests cause a refusal, move the focus, and compare the note with the
 * field's tooltip, which holds the same reason.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "InputTestSupport.h"
#include "controls/InputRefusal.h"
#include "controls/MaskedDatePicker.h"
#include "controls/PositiveIntegerTextBox.h"
#include "controls/RefusalNote.h"

using namespace Ulzo::Controls;
using namespace InputTests;

namespace {

// A refusing field says why where the keyboard user looks: in a note below
// it while the focus is in it, not only in a tooltip the pointer must find.
class RefusalNoteTest : public testing::Test {
protected:
    RefusalNoteTest() {
        // The window is the parent and deletes the three fields, so the plain pointers own
        // nothing.
        box_ = new PositiveIntegerTextBox(&window_);
        picker_ = new MaskedDatePicker(&window_);
        other_ = new QLineEdit(&window_);
        Stack(window_, {box_, picker_, other_});
        picker_->SetShortDateFormat(QStringLiteral("MM/dd/yyyy"));
        picker_->SetDate(QDate(2024, 3, 1));
        box_->SetNumber(3);
        ShowActive(window_);
    }

    // The note must be a child of the top-level window, not of the field, whose area would clip
    // anything drawn below it.
    static bool NoteShows(const QWidget& field, const QString& reason) {
        const RefusalNote* note = RefusalNote::Find(field);
        return note && note->isVisible() && note->text() == reason && note->parentWidget() == field.window();
    }
    // A field with no note at all counts as hidden, so this also holds before the first refusal.
    static bool NoteHidden(const QWidget& field) {
        const RefusalNote* note = RefusalNote::Find(field);
        return !note || !note->isVisible();
    }

    QWidget window_;
    PositiveIntegerTextBox* box_ = nullptr;
    MaskedDatePicker* picker_ = nullptr;
    QLineEdit* other_ = nullptr;
};

}  // namespace

TEST_F(RefusalNoteTest, TheIntervalBoxSaysWhyBelowItselfWhileItHasTheFocus) {
    box_->setFocus();
    box_->selectAll();
    QTest::keyClicks(box_, QStringLiteral("1.5"));
    ASSERT_TRUE(IsRefusing(*box_));
    EXPECT_TRUE(NoteShows(*box_, box_->toolTip())) << "said while typing";
    const RefusalNote* note = RefusalNote::Find(*box_);
    // The note's y is relative to the window, so the field's bottom edge is mapped into the window
    // before the two are compared.
    EXPECT_GE(note->y(), box_->mapTo(&window_, QPoint(0, box_->height())).y()) << "below the field";

    other_->setFocus();
    Drain();
    EXPECT_TRUE(IsRefusing(*box_)) << "leaving commits, and refuses";
    EXPECT_TRUE(NoteHidden(*box_)) << "the note goes with the focus";
    box_->setFocus();
    Drain();
    EXPECT_TRUE(NoteShows(*box_, box_->toolTip())) << "and comes back with it";

    box_->selectAll();
    QTest::keyClicks(box_, QStringLiteral("7"));
    EXPECT_FALSE(IsRefusing(*box_));
    EXPECT_TRUE(NoteHidden(*box_)) << "a whole number ends it";
    other_->setFocus();
    box_->setFocus();
    Drain();
    EXPECT_TRUE(NoteHidden(*box_)) << "and it stays away";
}

TEST_F(RefusalNoteTest, TheDatePickerSaysWhyWhileTheKeyboardIsInItsText) {
    // The focus and the typing are in the inner line edit, while the refusal, tooltip and note
    // belong to the picker around it.
    QLineEdit& text = *picker_->MaskedTextBox();
    text.setFocus();
    // The text fills the date pattern but names no real day, as February 2024 ends on the 29th.
    text.setText(QStringLiteral("02/30/2024"));
    Press(text, Qt::Key_Return);
    ASSERT_TRUE(IsRefusing(*picker_));
    EXPECT_TRUE(NoteShows(*picker_, picker_->toolTip()));
    other_->setFocus();
    Drain();
    EXPECT_TRUE(NoteHidden(*picker_));
}
