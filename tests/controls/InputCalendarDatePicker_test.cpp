/*
 * Drives a CalendarDatePicker as a user would, by typing, moving the focus, pressing keys and
 * clicking, and checks the date, text, error mark and pop-up that follow. The fixture puts the
 * picker and a plain button in an active window, so that leaving the text box is a real change of
 * focus. Typed text counts once it is committed, by Enter or by leaving the box, while the
 * pop-up's choice goes straight into both date and box.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

#include "InkBounds.h"
#include "InputTestSupport.h"
#include "controls/Calendar.h"
#include "controls/CalendarDatePicker.h"
#include "controls/Popup.h"

using namespace Ulzo::Controls;
using namespace InputTests;

namespace {

class CalendarDatePickerTest : public testing::Test {
protected:
    // The window owns both widgets as their parent, so nothing is deleted by hand. It is shown
    // before the box is given the focus, since a widget has the focus only in an active window.
    CalendarDatePickerTest() {
        picker_ = new CalendarDatePicker(&window_);
        other_ = new QPushButton(QStringLiteral("Other"), &window_);
        Stack(window_, {picker_, other_});
        ShowActive(window_);
        Box().setFocus();
    }

    QLineEdit& Box() { return *picker_->TextBox(); }
    // Setting the text is not enough; Return is what makes the picker read it.
    void Commit(const QString& text) {
        Box().setText(text);
        Press(Box(), Qt::Key_Return);
    }

    QWidget window_;
    CalendarDatePicker* picker_ = nullptr;
    QPushButton* other_ = nullptr;
};

TEST_F(CalendarDatePickerTest, ATypedDateIsTakenAndTextThatIsNoDateIsMarkedUntilItIsMended) {
    Commit(QStringLiteral("05/07/2024"));
    EXPECT_EQ(picker_->SelectedDate(), QDate(2024, 5, 7));
    EXPECT_FALSE(picker_->HasError());

    Box().setText(QStringLiteral("13/45/2024"));
    other_->setFocus();  // leaving the box commits as Enter does
    EXPECT_TRUE(picker_->HasError());
    EXPECT_EQ(picker_->SelectedDate(), QDate(2024, 5, 7)) << "the last date is kept";
    EXPECT_EQ(Box().text(), QStringLiteral("13/45/2024")) << "the text stays to be mended";

    Box().setFocus();
    // QLineEdit reports a key press as an edit by the user but setText not, so the text is changed
    // with a real key.
    QTest::keyClick(&Box(), Qt::Key_Backspace);
    EXPECT_FALSE(picker_->HasError()) << "an edit clears the mark";
    // An empty text is a choice of its own: the date becomes none, where a wrong text kept the
    // last one.
    Commit(QString());
    EXPECT_EQ(picker_->SelectedDate(), std::nullopt);
}

// The pop-up shows every day column whole, each week-day title centred over
// its column, whatever the widest glyph of the table's hidden header: a font
// with a wide one once gave the columns a floor wider than the page, the last
// column cut and its title off its centre.
TEST_F(CalendarDatePickerTest, ThePopUpsWeekDayTitlesStandCentredOverWholeColumns) {
    picker_->SetSelectedDate(QDate(2024, 1, 1));
    auto& month = *qobject_cast<QTableView*>(picker_->Calendar()->MonthView());
    QFont wide = month.horizontalHeader()->font();
    wide.setPixelSize(40);
    month.horizontalHeader()->setFont(wide);
    ASSERT_TRUE(Press(Box(), Qt::Key_Down, Qt::AltModifier));
    QWidget& viewport = *month.viewport();
    const QImage page = viewport.grab().toImage();
    for (int column = 0; column < month.model()->columnCount(); ++column) {
        const QModelIndex title = month.model()->index(0, column);
        const QRect cell = month.visualRect(title);
        const std::string name = title.data().toString().toStdString();
        EXPECT_TRUE(viewport.rect().contains(cell)) << name;
        // Cut to the page, since a cell may reach beyond it when the check above fails. For a cell
        // from 0 to 29 and ink from 10 to 19, both sums are 29 and the title is centred.
        const QRect ink = InkBounds(page, cell & viewport.rect());
        ASSERT_FALSE(ink.isEmpty()) << name;
        // Twice the centres, so half a pixel of rounding counts as one.
        EXPECT_NEAR(ink.left() + ink.right(), cell.left() + cell.right(), 1) << name;
    }
}

TEST_F(CalendarDatePickerTest, TheCalendarOpensOnTheDateAndPickingADayTakesItAndCloses) {
    picker_->SetSelectedDate(QDate(2023, 7, 14));
    QSignalSpy openings(picker_, &CalendarDatePicker::IsDropDownOpenChanged);
    EXPECT_TRUE(Press(Box(), Qt::Key_Down, Qt::AltModifier));
    ASSERT_TRUE(picker_->IsDropDownOpen());
    EXPECT_EQ(picker_->Calendar()->monthShown(), 7);
    EXPECT_EQ(picker_->Calendar()->selectedDate(), QDate(2023, 7, 14));

    // Stands for a mouse click on the day, without having to find its cell.
    emit picker_->Calendar()->clicked(QDate(2023, 7, 20));
    EXPECT_FALSE(picker_->IsDropDownOpen());
    EXPECT_EQ(picker_->SelectedDate(), QDate(2023, 7, 20));
    EXPECT_EQ(Box().text(), QStringLiteral("07/20/2023"));
    EXPECT_TRUE(Box().hasFocus());
    // One signal for opening and one for closing.
    EXPECT_EQ(openings.count(), 2);

    picker_->Button()->click();
    EXPECT_TRUE(picker_->IsDropDownOpen());
    picker_->Button()->click();
    EXPECT_FALSE(picker_->IsDropDownOpen());
    // The button must not take the focus, as leaving the box would commit its text.
    EXPECT_EQ(picker_->Button()->focusPolicy(), Qt::NoFocus);
}

}  // namespace
