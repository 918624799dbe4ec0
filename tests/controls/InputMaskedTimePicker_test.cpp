/*
 * Drives a MaskedTimePicker through its text box and its drop-down presenter and checks the
 * selected time. Typed text becomes the value on Enter, or is refused with a reason while the old
 * value is kept. The presenter takes its time and clock identifier when the popup opens, and gives
 * a time back only through Confirmed. Its signals are emitted directly in place of clicks on its
 * buttons.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <cstdlib>

#include "InputTestSupport.h"
#include "controls/InputRefusal.h"
#include "controls/MaskedTimePicker.h"
#include "controls/Popup.h"
#include "controls/TimePickerPresenter.h"

using namespace Ulzo::Controls;
using namespace InputTests;

namespace {

class MaskedTimePickerTest : public testing::Test {
protected:
    MaskedTimePickerTest() {
        picker_ = new MaskedTimePicker(&window_);
        Stack(window_, {picker_});
        ShowActive(window_);
    }

    QLineEdit& Box() { return *picker_->MaskedTextBox(); }
    // Replaces the whole text, so malformed times get as far as the commit, then presses Enter.
    void CommitTyped(const QString& text) {
        Box().setText(text);
        Press(Box(), Qt::Key_Return);
    }
    void Open() { Press(Box(), Qt::Key_Down, Qt::AltModifier); }

    QWidget window_;
    MaskedTimePicker* picker_ = nullptr;
};

TEST_F(MaskedTimePickerTest, TextThatIsNotATimeOfDayReturnsToTheCurrentValue) {
    picker_->SetSelectedTime(QTime(8, 30, 0));
    // 24:00:00 is refused as well, since the last time of day is 23:59:59. The others have a
    // minute or second of 60 or more, or an unfilled prompt.
    for (const char* typed : {"24:00:00", "25:61:99", "12:60:00", "12:00:60", "1_:00:00"}) {
        CommitTyped(QString::fromLatin1(typed));
        EXPECT_EQ(picker_->SelectedTime(), QTime(8, 30, 0)) << typed;
        EXPECT_EQ(Box().text(), QStringLiteral("08:30:00")) << typed;
        EXPECT_TRUE(IsRefusing(*picker_)) << typed;
        EXPECT_EQ(picker_->toolTip(),
                  QStringLiteral("\u201C%1\u201D is not a time of day from 00:00:00 to 23:59:59. 08:30:00 was kept.")
                      .arg(QString::fromLatin1(typed)));
    }
    CommitTyped(QStringLiteral("23:59:59"));
    EXPECT_EQ(picker_->SelectedTime(), QTime(23, 59, 59));
    EXPECT_FALSE(IsRefusing(*picker_));
}

TEST_F(MaskedTimePickerTest, AValueWithMillisecondsIsKeptWhenItsTextIsCommittedUnchanged) {
    picker_->SetSelectedTime(QTime(2, 3, 4, 500));
    EXPECT_EQ(Box().text(), QStringLiteral("02:03:04"));
    QSignalSpy changes(picker_, &MaskedTimePicker::SelectedTimeChanged);
    // The text shows whole seconds only. Reading 02:03:04 back as a new value would drop the 500
    // milliseconds and signal a change, so an unchanged text must leave the value alone.
    Press(Box(), Qt::Key_Return);
    EXPECT_EQ(picker_->SelectedTime(), QTime(2, 3, 4, 500));
    EXPECT_EQ(changes.count(), 0);

    CommitTyped(QStringLiteral("02:03:05"));
    // A text that did change is taken as it reads, with zero milliseconds.
    EXPECT_EQ(picker_->SelectedTime(), QTime(2, 3, 5));
}

TEST_F(MaskedTimePickerTest, ABlankCommitClearsTheValueOrTakesTheSourcesBack) {
    std::optional<QTime> source = QTime(6, 0, 0);
    picker_->BindSelectedTime({[&] { return source; },
                               [&](const std::optional<QTime>& value) {
                                   if (value) source = value;  // the source always has a time
                               }});
    CommitTyped(QStringLiteral("__:__:__"));
    // The setter ignored the empty value, so the picker shows the source's 06:00:00 again.
    EXPECT_EQ(picker_->SelectedTime(), QTime(6, 0, 0));
    EXPECT_EQ(Box().text(), QStringLiteral("06:00:00"));

    // An empty binding detaches the source. With nothing left to hand a time back, the blank
    // commit now clears the value.
    picker_->BindSelectedTime({});
    CommitTyped(QString());
    EXPECT_EQ(picker_->SelectedTime(), std::nullopt);
}

TEST_F(MaskedTimePickerTest, ThePresenterOpensOnTheValueOrNowAndOnlyConfirmingChangesTheValue) {
    TimePickerPresenter* presenter = picker_->Presenter();
    ASSERT_NE(presenter, nullptr);
    Open();
    ASSERT_TRUE(picker_->DropDownPopup()->IsOpen());
    // secsTo is negative when the presenter's time is the later one, hence the absolute value. The
    // five seconds allow for the time that passes between opening and checking.
    EXPECT_LE(std::abs(presenter->Time().secsTo(QTime::currentTime())), 5) << "without a value it starts now";
    presenter->SetTime(QTime(14, 15, 16));
    // The time was changed in the presenter beforehand, so a value that is still empty shows that
    // dismissing discards the choice.
    emit presenter->Dismissed();
    EXPECT_FALSE(picker_->DropDownPopup()->IsOpen());
    EXPECT_EQ(picker_->SelectedTime(), std::nullopt);

    Open();
    presenter->SetTime(QTime(14, 15, 16));
    emit presenter->Confirmed();
    EXPECT_FALSE(picker_->DropDownPopup()->IsOpen());
    EXPECT_EQ(picker_->SelectedTime(), QTime(14, 15, 16));
    EXPECT_EQ(Box().text(), QStringLiteral("14:15:16"));
    EXPECT_TRUE(Box().hasFocus());

    Open();
    // Opening starts from the value confirmed before, no longer from the current time.
    EXPECT_EQ(presenter->Time(), QTime(14, 15, 16));
}

TEST_F(MaskedTimePickerTest, AClockIdentifierChangeReachesThePresenterAtTheNextOpening) {
    TimePickerPresenter* presenter = picker_->Presenter();
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(presenter->ClockIdentifier(), QStringLiteral("24HourClock"));
    picker_->SetClockIdentifier(QStringLiteral("12HourClock"));
    // Still the old identifier: the picker hands the new one over when it opens, not when it is
    // set.
    EXPECT_EQ(presenter->ClockIdentifier(), QStringLiteral("24HourClock"));
    Open();
    EXPECT_EQ(presenter->ClockIdentifier(), QStringLiteral("12HourClock"));
}

}  // namespace
