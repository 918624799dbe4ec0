/*
 * Drives a MaskedDatePicker in a shown window through its text box, drop-down button, calendar and
 * bound source, and checks the value, text, signals and focus that result. Text reaches the value
 * only by a commit, either on Enter or when focus leaves the box; a refused commit restores the
 * current value's text and explains itself in the tool tip. The calendar is a second way in,
 * setting the value when a day is clicked. The fixture supplies a second line edit so that focus
 * has somewhere to go.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <functional>
#include <vector>

#include "InputTestSupport.h"
#include "controls/InputRefusal.h"
#include "controls/MaskedDatePicker.h"
#include "controls/MaskedDateTextBox.h"
#include "controls/Popup.h"
#include "controls/StyleState.h"
#include "objectmodel/RelayCommand.h"

using namespace Ulzo::Controls;
using namespace InputTests;
using Ulzo::ObjectModel::RelayCommand;

namespace {

const QDate March1 = QDate(2024, 3, 1);

class MaskedDatePickerTest : public testing::Test {
protected:
    // The window is the parent of both widgets and deletes them, so the raw pointers need no
    // cleanup. The format is set explicitly to keep the expected texts independent of the
    // machine's locale.
    MaskedDatePickerTest() {
        picker_ = new MaskedDatePicker(&window_);
        other_ = new QLineEdit(&window_);
        Stack(window_, {picker_, other_});
        picker_->SetShortDateFormat(QStringLiteral("MM/dd/yyyy"));
        ShowActive(window_);
    }

    // Asks the picker for the box on each call instead of storing it, because applying another
    // template puts a different box in place.
    QLineEdit& Box() { return *picker_->MaskedTextBox(); }
    // Passes on the result of Press, which the command test reads as whether the picker handled
    // the key.
    bool Enter() { return Press(Box(), Qt::Key_Return); }
    // Puts the whole text in at once, without typing it key by key, and then commits it with
    // Enter.
    void CommitTyped(const QString& text) {
        Box().setText(text);
        Enter();
    }

    QWidget window_;
    MaskedDatePicker* picker_ = nullptr;
    QLineEdit* other_ = nullptr;
};

TEST_F(MaskedDatePickerTest, TextThatIsNotADateInThePatternReturnsToTheCurrentValue) {
    picker_->SetDate(March1);
    // Created after the starting date is set, so that change is not counted. The four refusals and
    // the final commit of the same date must all leave the count at 0.
    QSignalSpy changes(picker_, &MaskedDatePicker::DateTimeChanged);
    // One case each for a day the month lacks, a month and day out of range, a prompt left
    // unfilled, and zeros throughout.
    for (const char* typed : {"02/30/2024", "13/45/2000", "1_/01/2024", "00/00/0000"}) {
        CommitTyped(QString::fromLatin1(typed));
        EXPECT_EQ(picker_->Date(), March1) << typed;
        EXPECT_EQ(Box().text(), QStringLiteral("03/01/2024")) << typed;
        // Said, not silent: the error look and the reason, naming the text.
        EXPECT_TRUE(IsRefusing(*picker_)) << typed;
        EXPECT_EQ(picker_->toolTip(), QStringLiteral("\u201C%1\u201D is not a date in the form MM/DD/YYYY. 03/01/2024 was kept.")
                                          .arg(QString::fromLatin1(typed)));
    }
    CommitTyped(QStringLiteral("03/01/2024"));
    EXPECT_EQ(changes.count(), 0) << "the same date is not set again";
    EXPECT_FALSE(IsRefusing(*picker_)) << "a readable date ends the refusal";
    EXPECT_TRUE(picker_->toolTip().isEmpty());
}

TEST_F(MaskedDatePickerTest, APastedIsoDateAndADateOutsideTheRangeAreRefusedWithAReason) {
    picker_->SetDate(March1);
    picker_->SetDateRange(QDate(1, 1, 1), QDate(3500, 1, 1));
    // The year 3590 is a real date but lies past the upper end of 3500, so the reason names the
    // range and not the form.
    CommitTyped(QStringLiteral("01/01/3590"));
    EXPECT_EQ(picker_->Date(), March1);
    EXPECT_EQ(picker_->toolTip(), QStringLiteral("Dates from 01/01/0001 to 01/01/3500 can be entered. 03/01/2024 was kept."));
    CommitTyped(QStringLiteral("01/01/3500"));
    EXPECT_EQ(picker_->Date(), QDate(3500, 1, 1)) << "both ends can be entered";
    EXPECT_FALSE(IsRefusing(*picker_));

    // The paste keeps the digits 20010203 and lays them out month first as 20/01/0203. There is no
    // month 20, so the commit is refused and the value stays at the upper end set above.
    QGuiApplication::clipboard()->setText(QStringLiteral("2001-02-03"));
    Box().setFocus();
    Box().selectAll();
    Press(Box(), Qt::Key_V, Qt::ControlModifier);
    Drain();
    Enter();
    EXPECT_EQ(picker_->Date(), QDate(3500, 1, 1));
    EXPECT_TRUE(IsRefusing(*picker_)) << Box().text().toStdString();
    // No Enter follows: a change to the text is enough to end the refusal, before it is known
    // whether the new text is a date.
    Box().selectAll();
    QTest::keyClicks(&Box(), QStringLiteral("0"));
    Drain();
    EXPECT_FALSE(IsRefusing(*picker_)) << "editing the text takes the refusal back";
}

TEST_F(MaskedDatePickerTest, ADateCommitsOnEnterAndWhenTheBoxLosesFocus) {
    QSignalSpy changes(picker_, &MaskedDatePicker::DateTimeChanged);
    CommitTyped(QStringLiteral("12/31/2024"));
    EXPECT_EQ(picker_->Date(), QDate(2024, 12, 31));

    // The box needs focus first, since moving it to the other line edit is what commits here. The
    // year 0003 is taken literally as year 3, not moved into a recent century.
    Box().setFocus();
    Box().setText(QStringLiteral("01/02/0003"));
    other_->setFocus();
    EXPECT_EQ(picker_->Date(), QDate(3, 1, 2));
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(MaskedDatePickerTest, TheCommitSeesDigitsTypedJustBeforeIt) {
    picker_->SetDate(March1);
    Box().setFocus();
    Box().selectAll();
    // Nothing drains the event loop between the typing and Enter. The box applies typed digits
    // through that loop, so the commit has to bring in the pending ones first or it would read the
    // old text.
    QTest::keyClicks(&Box(), QStringLiteral("12312024"));
    Enter();
    EXPECT_EQ(picker_->Date(), QDate(2024, 12, 31));

    // Selects the month, so typing 6 leaves 6_ there. Leaving the box commits that incomplete
    // text, which is refused, and 12/31/2024 comes back.
    Box().setSelection(0, 2);
    QTest::keyClicks(&Box(), QStringLiteral("6"));
    other_->setFocus();
    EXPECT_EQ(picker_->Date(), QDate(2024, 12, 31)) << "6_/31/2024 is no date";
    EXPECT_EQ(Box().text(), QStringLiteral("12/31/2024"));

    Box().setFocus();
    // Positions 3 and 4 hold the day. Typing 05 over them gives 12/05/2024, again committed with
    // the edits still pending.
    Box().setSelection(3, 2);
    QTest::keyClicks(&Box(), QStringLiteral("05"));
    other_->setFocus();
    EXPECT_EQ(picker_->Date(), QDate(2024, 12, 5));
}

TEST_F(MaskedDatePickerTest, ABlankCommitClearsTheValueUnlessTheSourceKeepsADate) {
    const QDateTime march1 = March1.startOfDay();
    std::optional<QDateTime> source = march1;
    bool sourceRefusesNone = false;
    // The binding is a getter and a setter. With the flag raised the setter ignores an empty
    // value, which imitates a source that must have a date.
    picker_->BindDateTime({[&] { return source; },
                           [&](const std::optional<QDateTime>& value) {
                               if (value || !sourceRefusesNone) source = value;
                           }});
    EXPECT_EQ(Box().text(), QStringLiteral("03/01/2024")) << "the source's value is taken at once";

    CommitTyped(QStringLiteral("__/__/____"));
    EXPECT_EQ(picker_->DateTime(), std::nullopt);
    EXPECT_EQ(source, std::nullopt);

    source = march1;
    picker_->SetDate(March1);
    sourceRefusesNone = true;
    // An empty text counts as blank just as bare prompts do. The setter drops the empty value, so
    // the picker must end up with what the source still holds, not with what it tried to write.
    CommitTyped(QString());
    EXPECT_EQ(picker_->Date(), March1);
    EXPECT_EQ(Box().text(), QStringLiteral("03/01/2024"));
}

TEST_F(MaskedDatePickerTest, ANewDateKeepsTheTimeOfDayOfTheValueItReplaces) {
    // UTC and the 250 milliseconds make losses visible: rebuilding the value from whole seconds
    // would differ, as would rebuilding it in local time wherever that is not UTC.
    const QDateTime afternoon(March1, QTime(14, 30, 15, 250), Qt::UTC);
    struct DateChange {
        const char* How;
        std::function<void()> Change;
    };
    // Both ways of changing the date start from the same afternoon value, because each pass sets
    // it again before making its change.
    for (const DateChange& change : std::vector<DateChange>{
             {"typed", [this] { CommitTyped(QStringLiteral("03/05/2024")); }},
             {"picked", [this] { emit picker_->Calendar()->clicked(QDate(2024, 3, 5)); }},
         }) {
        picker_->SetDateTime(afternoon);
        change.Change();
        EXPECT_EQ(picker_->DateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15, 250), Qt::UTC)) << change.How;
    }
    picker_->SetDateTime(afternoon);
    CommitTyped(QStringLiteral("03/01/2024"));
    EXPECT_EQ(picker_->DateTime(), afternoon) << "committing the same date changes nothing";

    picker_->SetDateTime(std::nullopt);
    CommitTyped(QStringLiteral("03/05/2024"));
    EXPECT_EQ(picker_->DateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0))) << "without a value, midnight";
}

TEST_F(MaskedDatePickerTest, EnterRunsTheCommandAfterTheCommitAndIsHandledOnlyWhenItRuns) {
    // The command records the date it finds on the picker when it runs. Seeing the new date there
    // proves that the commit came first.
    std::optional<QDate> seenByCommand;
    bool canExecute = false;
    RelayCommand command([&]() { seenByCommand = picker_->Date(); }, [&]() { return canExecute; });
    picker_->SetEnterCommand(&command);

    Box().setText(QStringLiteral("05/06/2024"));
    // The commit does not depend on the command: the date changes although the command cannot run,
    // and only the handling of the key differs.
    EXPECT_FALSE(Enter()) << "left for the enclosing controls";
    EXPECT_EQ(picker_->Date(), QDate(2024, 5, 6));
    EXPECT_EQ(seenByCommand, std::nullopt);

    canExecute = true;
    Box().setText(QStringLiteral("05/07/2024"));
    EXPECT_TRUE(Enter());
    EXPECT_EQ(seenByCommand, QDate(2024, 5, 7));
}

TEST_F(MaskedDatePickerTest, AltDownOpensTheCalendarAndPickingADaySetsTheDateAndReturnsFocus) {
    auto* popup = picker_->DropDownPopup();
    QCalendarWidget* calendar = picker_->Calendar();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(calendar, nullptr);
    Box().setFocus();

    EXPECT_TRUE(Press(Box(), Qt::Key_Down, Qt::AltModifier));
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(HasPseudoClass(*picker_, "dropdownopen"));
    EXPECT_EQ(calendar->yearShown(), QDate::currentDate().year()) << "without a value it opens on today";
    EXPECT_EQ(calendar->monthShown(), QDate::currentDate().month());
    EXPECT_TRUE(calendar->hasFocus());

    // Emitting the signal stands in for a mouse click on a day. This one signal must set the date,
    // close the popup, clear the pseudo class and give focus back to the box.
    emit calendar->clicked(QDate(2023, 7, 14));
    EXPECT_EQ(picker_->Date(), QDate(2023, 7, 14));
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(HasPseudoClass(*picker_, "dropdownopen"));
    EXPECT_TRUE(Box().hasFocus());
    EXPECT_EQ(Box().text(), QStringLiteral("07/14/2023"));

    Press(Box(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(calendar->selectedDate(), QDate(2023, 7, 14)) << "it opens on the current value";
    EXPECT_EQ(calendar->monthShown(), 7);
}

// The calendar is built on its first opening, as it would have been with the
// picker: the value's date selected and its month shown, the range kept,
// and a day picked reaching the picker.
TEST_F(MaskedDatePickerTest, TheCalendarBuiltOnTheFirstOpeningShowsTheValueAndKeepsTheRange) {
    picker_->SetDateRange(QDate(2024, 2, 10), QDate(2024, 4, 20));
    picker_->SetDate(March1);
    // findChild only looks at what exists. Calendar() would not do here, since it supplies a
    // calendar even when the popup was never opened, as the time-of-day test relies on.
    EXPECT_EQ(picker_->findChild<QCalendarWidget*>(), nullptr) << "not built with the picker";

    Press(Box(), Qt::Key_Down, Qt::AltModifier);
    QCalendarWidget* calendar = picker_->findChild<QCalendarWidget*>(QStringLiteral("PART_Calendar"));
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(picker_->Calendar(), calendar);
    EXPECT_TRUE(picker_->DropDownPopup()->IsOpen());
    EXPECT_EQ(calendar->selectedDate(), March1);
    EXPECT_EQ(calendar->monthShown(), 3);
    EXPECT_EQ(calendar->minimumDate(), QDate(2024, 2, 10));
    EXPECT_EQ(calendar->maximumDate(), QDate(2024, 4, 20));
    EXPECT_TRUE(calendar->property("class").toString().contains(QStringLiteral("vantelMaskedDatePickerCalendar")));

    emit calendar->clicked(QDate(2024, 4, 2));
    EXPECT_EQ(picker_->Date(), QDate(2024, 4, 2));
}

TEST_F(MaskedDatePickerTest, WhileTheCalendarIsOpenAChangeOfTheValueUpdatesOnlyTheText) {
    picker_->SetDate(March1);
    Press(Box(), Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(picker_->DropDownPopup()->IsOpen());
    // The selection and the month shown are taken from the value at opening, so a later change of
    // the value does not move the calendar under the user.
    picker_->SetDate(QDate(2030, 10, 20));
    EXPECT_EQ(Box().text(), QStringLiteral("10/20/2030"));
    EXPECT_EQ(picker_->Calendar()->selectedDate(), March1);
    EXPECT_EQ(picker_->Calendar()->monthShown(), 3);
}

TEST_F(MaskedDatePickerTest, EscapeAndTheButtonCloseTheOpenCalendarWithoutAChange) {
    picker_->SetDate(March1);
    // The button toggles: the second click closes what the first one opened.
    picker_->DropDownButton()->click();
    ASSERT_TRUE(picker_->DropDownPopup()->IsOpen());
    picker_->DropDownButton()->click();
    EXPECT_FALSE(picker_->DropDownPopup()->IsOpen());

    picker_->DropDownButton()->click();
    EXPECT_TRUE(Press(Box(), Qt::Key_Escape));
    EXPECT_FALSE(picker_->DropDownPopup()->IsOpen());
    // An unhandled Escape can go on to the enclosing controls, such as a dialog that closes on it.
    EXPECT_FALSE(Press(Box(), Qt::Key_Escape)) << "with the calendar closed Escape is not the picker's";
    EXPECT_EQ(picker_->Date(), March1);
}

TEST_F(MaskedDatePickerTest, FocusFromTheKeyboardSelectsAllAtOnceAndAClickOnlyOnRelease) {
    picker_->SetDate(March1);
    other_->setFocus();
    Box().setFocus(Qt::OtherFocusReason);
    Drain();
    EXPECT_EQ(Box().selectedText(), QStringLiteral("03/01/2024"));

    other_->setFocus();
    Drain();
    // A point near the left edge at half height, certain to hit the box itself.
    const QPoint inside(5, Box().height() / 2);
    QTest::mousePress(&Box(), Qt::LeftButton, Qt::NoModifier, inside);
    Drain();
    EXPECT_TRUE(Box().hasFocus());
    // The press places the caret, which would undo a selection made as focus arrives. Selecting
    // everything therefore waits for the release.
    EXPECT_TRUE(Box().selectedText().isEmpty()) << "not while the button is down";
    QTest::mouseRelease(&Box(), Qt::LeftButton, Qt::NoModifier, inside);
    Drain();
    EXPECT_EQ(Box().selectedText(), QStringLiteral("03/01/2024"));
}

TEST_F(MaskedDatePickerTest, LockingDisablesThePicker) {
    picker_->SetIsLocked(true);
    EXPECT_FALSE(picker_->isEnabled());
    EXPECT_FALSE(Box().isEnabled());
    picker_->SetIsLocked(false);
    EXPECT_TRUE(Box().isEnabled());
}

TEST_F(MaskedDatePickerTest, ATemplateWithoutPopupPartsStillEditsTheDate) {
    // The template holds just the text box, and the picker finds it by its object name. The popup
    // accessor then returns null, and both opening and committing have to cope with that.
    picker_->ApplyTemplate([](QWidget& root, QWidget&) {
        auto* layout = new QVBoxLayout(&root);
        auto* box = new MaskedDateTextBox(&root);
        box->setObjectName(QStringLiteral("PART_MaskedTextBox"));
        layout->addWidget(box);
    });
    picker_->SetDate(March1);
    ASSERT_NE(picker_->MaskedTextBox(), nullptr);
    EXPECT_EQ(Box().text(), QStringLiteral("03/01/2024"));
    EXPECT_TRUE(Press(Box(), Qt::Key_Down, Qt::AltModifier)) << "handled, but there is nothing to open";
    EXPECT_EQ(picker_->DropDownPopup(), nullptr);
    CommitTyped(QStringLiteral("04/01/2024"));
    EXPECT_EQ(picker_->Date(), QDate(2024, 4, 1));
}

}  // namespace
