/*
 * Checks a time chooser built from columns for hours, minutes, seconds and, on a twelve-hour
 * clock, the period. Keys move the active column, while buttons, the wheel and clicks act on the
 * column they are aimed at; all of them end in the one time that is read back. Within a test the
 * steps build on each other, so each expected time follows from the one before. The inner parts
 * are reached by their object names.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QSignalSpy>
#include <QWheelEvent>

#include "InputTestSupport.h"
#include "controls/TimePickerPresenter.h"

using namespace Ulzo::Controls;
using namespace InputTests;

namespace {

class TimePickerPresenterTest : public testing::Test {
protected:
    TimePickerPresenterTest() {
        InputTests::ShowActive(presenter_);
        presenter_.setFocus();
    }

    // The part must exist, because the result is dereferenced unchecked. A column that may be
    // absent is looked up with findChild directly, as the clock test does.
    QWidget& Column(const char* name) { return *presenter_.findChild<QWidget*>(QString::fromLatin1(name)); }
    QAbstractButton& Button(QWidget& column, const char* name) {
        return *column.findChild<QAbstractButton*>(QString::fromLatin1(name));
    }
    void Wheel(QWidget& column, int notches) {
        const QPointF centre = QRectF(column.rect()).center();
        // Qt reports 120 units for one notch of a common wheel, so -3 notches arrive as -360.
        QWheelEvent event(centre, column.mapToGlobal(centre), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&column, &event);
    }
    // A click on the value `rows` rows below the band (above it when negative).
    void ClickRow(QWidget& column, int rows) {
        // The band is given in the presenter's coordinates and has to be mapped into the column
        // that gets the click. One row is as high as the band, so -2 aims two band heights above
        // its centre.
        const QRect band = presenter_.BandRect();
        const QPoint inBand = column.mapFrom(&presenter_, band.center());
        QTest::mouseClick(&column, Qt::LeftButton, Qt::NoModifier, inBand + QPoint(0, rows * band.height()));
    }

    TimePickerPresenter presenter_;
};

TEST_F(TimePickerPresenterTest, EachColumnMovesByKeysButtonsWheelAndClicksAndWrapsAround) {
    presenter_.SetTime(QTime(23, 59, 58));
    // The hours are active at the start. Going from 23 to 0 leaves the minutes and seconds alone.
    Press(presenter_, Qt::Key_Down);
    EXPECT_EQ(presenter_.Time(), QTime(0, 59, 58)) << "the hours wrap past 23";
    Press(presenter_, Qt::Key_Right);
    Press(presenter_, Qt::Key_Up);
    EXPECT_EQ(presenter_.Time(), QTime(0, 58, 58)) << "Right made the minutes active";

    QWidget& seconds = Column("PART_SecondColumn");
    // Two clicks go from 58 over 59 to 0, and the wrap does not carry: the minutes stay at 58.
    Button(seconds, "PART_DownButton").click();
    Button(seconds, "PART_DownButton").click();
    EXPECT_EQ(presenter_.Time(), QTime(0, 58, 0)) << "the seconds wrap past 59";
    Wheel(seconds, -3);
    EXPECT_EQ(presenter_.Time(), QTime(0, 58, 3)) << "the wheel turned towards the user moves down the list";
    ClickRow(seconds, -2);
    EXPECT_EQ(presenter_.Time(), QTime(0, 58, 1));
    Press(presenter_, Qt::Key_Down);
    EXPECT_EQ(presenter_.Time(), QTime(0, 58, 2)) << "the clicked column became the active one";
}

TEST_F(TimePickerPresenterTest, ATwelveHourClockShowsAPeriodThatDoesNotWrap) {
    presenter_.SetClockIdentifier(QStringLiteral("12HourClock"));
    presenter_.SetTime(QTime(13, 5, 0));
    EXPECT_EQ(presenter_.Time(), QTime(13, 5, 0));
    QWidget& period = Column("PART_PeriodColumn");
    Button(period, "PART_DownButton").click();
    EXPECT_EQ(presenter_.Time(), QTime(13, 5, 0)) << "PM is the last period";
    // From PM to AM takes twelve hours off, so 13:05 becomes 1:05.
    Button(period, "PART_UpButton").click();
    EXPECT_EQ(presenter_.Time(), QTime(1, 5, 0));
    presenter_.SetClockIdentifier(QStringLiteral("24HourClock"));
    EXPECT_EQ(presenter_.Time(), QTime(1, 5, 0)) << "a change of clock keeps the time";
    // On the 24-hour clock the period column is gone from the presenter's children, not merely
    // hidden.
    EXPECT_EQ(presenter_.findChild<QWidget*>(QStringLiteral("PART_PeriodColumn")), nullptr);
}

TEST_F(TimePickerPresenterTest, EnterAndTheCheckAcceptEscapeAndTheCrossDismiss) {
    QSignalSpy confirmed(&presenter_, &TimePickerPresenter::Confirmed);
    QSignalSpy dismissed(&presenter_, &TimePickerPresenter::Dismissed);
    EXPECT_TRUE(Press(presenter_, Qt::Key_Return));
    presenter_.findChild<QAbstractButton*>(QStringLiteral("PART_AcceptButton"))->click();
    EXPECT_TRUE(Press(presenter_, Qt::Key_Escape));
    presenter_.findChild<QAbstractButton*>(QStringLiteral("PART_DismissButton"))->click();
    // One signal from the key and one from the button; a signal sent twice by either would show up
    // as 3.
    EXPECT_EQ(confirmed.count(), 2);
    EXPECT_EQ(dismissed.count(), 2);
}

}  // namespace
