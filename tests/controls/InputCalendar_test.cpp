/*
 * Walks a Calendar through its month, year and decade pages by title, paging buttons, keyboard and
 * cell clicks, and checks the page, the title and the month shown after each step. The page in
 * view and the selected day are separate state: browsing changes the first and leaves the second
 * alone. Each test starts from the month page of March 2024 in an active window.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>

#include "InputTestSupport.h"
#include "controls/Calendar.h"

using namespace Ulzo::Controls;
using namespace InputTests;
using Page = Calendar::Page;

namespace {

class CalendarTest : public testing::Test {
protected:
    // Date and page are both set, so that no test depends on the day it is run.
    CalendarTest() {
        calendar_ = new Calendar(&window_);
        Stack(window_, {calendar_});
        calendar_->setSelectedDate(QDate(2024, 3, 14));
        calendar_->setCurrentPage(2024, 3);
        ShowActive(window_);
        calendar_->setFocus();
    }

    QWidget& YearPage() { return *calendar_->YearView(); }
    QString Title() const { return calendar_->HeaderButton()->text(); }
    // The centre of a cell of the year or decade page, 4 across and 3 down.
    void ClickYearPageCell(int row, int column) {
        QWidget& page = YearPage();
        // Cell centres lie at odd eighths of the width and odd sixths of the height: column 2 of
        // row 1 is clicked at 5/8 across and 3/6 down.
        QTest::mouseClick(&page, Qt::LeftButton, Qt::NoModifier,
                          QPoint(page.width() * (2 * column + 1) / 8, page.height() * (2 * row + 1) / 6));
    }

    QWidget window_;
    Calendar* calendar_ = nullptr;
};

TEST_F(CalendarTest, TheTitleGoesUpToTheYearAndDecadePagesAndAChoiceComesBackDown) {
    EXPECT_EQ(Title(), QStringLiteral("March 2024"));
    calendar_->HeaderButton()->click();
    EXPECT_EQ(calendar_->CurrentPage(), Page::Year);
    EXPECT_EQ(Title(), QStringLiteral("2024"));
    EXPECT_TRUE(YearPage().isVisible());
    EXPECT_FALSE(calendar_->MonthView()->isVisible());

    calendar_->HeaderButton()->click();
    EXPECT_EQ(calendar_->CurrentPage(), Page::Decade);
    EXPECT_EQ(Title(), QStringLiteral("2020 \u2013 2029"));
    calendar_->HeaderButton()->click();
    EXPECT_EQ(calendar_->CurrentPage(), Page::Decade) << "the decade is the coarsest page";

    // Four cells to a row make this cell 8 counted from zero, and 2019 + 8 is 2027.
    ClickYearPageCell(2, 0);  // the decade's cells run from 2019 to 2030
    EXPECT_EQ(calendar_->CurrentPage(), Page::Year);
    EXPECT_EQ(calendar_->yearShown(), 2027);
    // Cell 1 * 4 + 2 = 6 counted from zero, the seventh month.
    ClickYearPageCell(1, 2);  // July
    EXPECT_EQ(calendar_->CurrentPage(), Page::Month);
    EXPECT_EQ(calendar_->yearShown(), 2027);
    EXPECT_EQ(calendar_->monthShown(), 7);
    EXPECT_EQ(Title(), QStringLiteral("July 2027"));
    EXPECT_EQ(calendar_->selectedDate(), QDate(2024, 3, 14)) << "browsing chooses no day";
}

TEST_F(CalendarTest, ThePagingButtonsTurnByTheUnitOfThePageInView) {
    // A page and the year and month expected after one step forward from March 2024. The year and
    // decade steps keep the month.
    struct Case {
        Page page;
        int year;
        int month;
    };
    for (const auto& [page, year, month] :
         {Case{Page::Month, 2024, 4}, Case{Page::Year, 2025, 3}, Case{Page::Decade, 2034, 3}}) {
        SCOPED_TRACE(static_cast<int>(page));
        // Back to the same start, so a case does not build on where the one before it ended.
        calendar_->setCurrentPage(2024, 3);
        calendar_->ShowPage(page);
        calendar_->NextButton()->click();
        EXPECT_EQ(calendar_->yearShown(), year);
        EXPECT_EQ(calendar_->monthShown(), month);
        calendar_->PreviousButton()->click();
        EXPECT_EQ(calendar_->yearShown(), 2024);
        EXPECT_EQ(calendar_->monthShown(), 3);
    }
}

TEST_F(CalendarTest, TheKeyboardMovesBetweenPagesAndMonthsOutsideTheDatesCannotBeChosen) {
    // A date inside February, so that month is only partly allowed and must still be open to
    // choice, while the whole of January is out.
    calendar_->setMinimumDate(QDate(2024, 2, 10));
    calendar_->ShowPage(Page::Year);
    EXPECT_TRUE(YearPage().hasFocus()) << "the keyboard follows the page";
    // March is the third cell of the top row, so there is no row above it to move to.
    Press(YearPage(), Qt::Key_Up);  // off the page: the choice stays on March
    Press(YearPage(), Qt::Key_Left);
    Press(YearPage(), Qt::Key_Return);
    EXPECT_EQ(calendar_->CurrentPage(), Page::Month);
    EXPECT_EQ(calendar_->monthShown(), 2);
    EXPECT_TRUE(calendar_->MonthView()->hasFocus());

    EXPECT_TRUE(Press(*calendar_->MonthView(), Qt::Key_Up, Qt::ControlModifier));
    EXPECT_EQ(calendar_->CurrentPage(), Page::Year) << "Ctrl+Up goes up as the title does";
    // A refused choice leaves the year page in view, where an accepted one would go down to the
    // month.
    ClickYearPageCell(0, 0);  // January ends before the first date
    EXPECT_EQ(calendar_->CurrentPage(), Page::Year);
    Press(YearPage(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(calendar_->CurrentPage(), Page::Decade);
}

TEST_F(CalendarTest, ShownAgainItOpensOnTheMonthPage) {
    calendar_->ShowPage(Page::Decade);
    // The decade page is left in view while hidden, so the month page seen afterwards comes from
    // hiding or showing and not from a choice.
    calendar_->hide();
    calendar_->show();
    EXPECT_EQ(calendar_->CurrentPage(), Page::Month);
    EXPECT_TRUE(calendar_->MonthView()->isVisible());
    EXPECT_EQ(Title(), QStringLiteral("March 2024"));
}

TEST_F(CalendarTest, EachPageIsAtLeast210By200UnderA32PixelHeader) {
    for (const Page page : {Page::Month, Page::Year}) {
        calendar_->ShowPage(page);
        // Lets the layout give the newly shown page its size before that is measured.
        QApplication::processEvents();
        const QWidget& shown = page == Page::Month ? *calendar_->MonthView() : *calendar_->YearView();
        EXPECT_GE(shown.width(), 210);
        EXPECT_GE(shown.height(), 200);
        EXPECT_EQ(calendar_->HeaderButton()->height(), 32);
        // QRect's bottom is its last row of pixels, so a touching widget would start at bottom +
        // 1. With a header from 0 to 31 the page starts at 33 and row 32 is left for the line.
        EXPECT_EQ(shown.geometry().top(), calendar_->HeaderButton()->geometry().bottom() + 2)
            << "the page starts right under the header, inside the frame line";
    }
}

TEST_F(CalendarTest, APressedPagingButtonShrinksAndComesBackOnRelease) {
    auto* next = calendar_->NextButton();
    const auto scale = [next] { return next->property("Scale").toDouble(); };
    QTest::mousePress(next, Qt::LeftButton);
    // The scale need not be reached at once: this runs the event loop until it is, for a second at
    // most.
    EXPECT_TRUE(QTest::qWaitFor([&] { return qFuzzyCompare(scale(), 0.95); }, 1000)) << scale();
    QTest::mouseRelease(next, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return qFuzzyCompare(scale(), 1.0); }, 1000)) << scale();
}

}  // namespace
