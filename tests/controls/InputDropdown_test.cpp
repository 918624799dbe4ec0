/*
 * Opens, walks and closes a Dropdown's list by keyboard, mouse and wheel, and checks what is
 * highlighted and what ends up selected. The two are kept apart: the highlight is the inner combo
 * box's current index and lives only while the list is open, while the selected item changes on a
 * commit by Enter, Tab or click. Keys go to the combo box while the list is closed and to the list
 * view once it is open. The other tests cover locking, the text, the accent and replaced items.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QWheelEvent>
#include <memory>
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "NamedPlace.h"
#include "controls/Dropdown.h"
#include "controls/WidgetMarkers.h"

using namespace Ulzo::Controls;
using namespace InputTests;

namespace {

class DropdownTest : public testing::Test {
protected:
    DropdownTest() {
        dropdown_ = new Dropdown(&window_);
        next_ = new QLineEdit(&window_);
        Stack(window_, {dropdown_, next_});
        for (const char* name : {"Athens", "Berlin", "Cairo"}) items_.push_back(std::make_shared<NamedPlace>(name));
        dropdown_->SetItems({items_.begin(), items_.end()});
        combo_ = dropdown_->findChild<QComboBox*>(QStringLiteral("DropdownComboBox"));
        // Watches the model from here on and aborts on a broken model rule, such as rows changed
        // without the proper signals. Tests that set items again are checked by it without asking.
        modelTester_ = std::make_unique<QAbstractItemModelTester>(combo_->model(),
                                                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
        ShowActive(window_);
        combo_->setFocus();
    }
    // Some tests end with the list open; it is closed while the window and its children still
    // exist.
    ~DropdownTest() override { combo_->hidePopup(); }

    QAbstractItemView& List() { return *combo_->view(); }
    bool IsOpen() const { return dropdown_->IsDropDownOpen(); }
    int Highlight() const { return combo_->currentIndex(); }
    // The same shared object the dropdown was given, so comparing with it tells which item was
    // chosen and not just an equal name.
    Dropdown::NamedItemPtr Item(int i) const { return items_[static_cast<std::size_t>(i)]; }

    QWidget window_;
    Dropdown* dropdown_ = nullptr;
    QLineEdit* next_ = nullptr;
    QComboBox* combo_ = nullptr;
    std::vector<std::shared_ptr<NamedPlace>> items_;
    // Declared after the window, and so destroyed before it, while the model it watches is still
    // there.
    std::unique_ptr<QAbstractItemModelTester> modelTester_;
};

TEST_F(DropdownTest, DownOpensOnTheFirstItemAndEnterCommitsIt) {
    EXPECT_TRUE(Press(*combo_, Qt::Key_Down));
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Highlight(), 0);
    // Opening already highlighted row 0, so this moves to row 1, Berlin, and that is what Enter
    // commits.
    Press(List(), Qt::Key_Down);
    Press(List(), Qt::Key_Return);
    EXPECT_EQ(dropdown_->SelectedItem(), Item(1));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Highlight(), -1) << "the combo box keeps no selection while closed";
}

TEST_F(DropdownTest, UpOpensOnTheLastItemAndUpOnTheFirstClosesWithoutAChoice) {
    Press(*combo_, Qt::Key_Up);
    EXPECT_EQ(Highlight(), 2);
    Press(List(), Qt::Key_Up);
    Press(List(), Qt::Key_Up);
    EXPECT_EQ(Highlight(), 0);
    // From the top row there is nowhere further up, so the list closes and the highlight is not
    // taken as a choice.
    Press(List(), Qt::Key_Up);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(dropdown_->SelectedItem(), nullptr);
}

TEST_F(DropdownTest, TheHighlightStopsAtTheLastItemAndLettersChangeNothing) {
    Press(*combo_, Qt::Key_Up);
    Press(List(), Qt::Key_Down);
    EXPECT_EQ(Highlight(), 2);
    Press(List(), Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    Press(List(), Qt::Key_PageUp);
    EXPECT_EQ(Highlight(), 2);
    // The view keeps a current row of its own, which has to stay in step with the combo box's
    // index.
    EXPECT_EQ(List().currentIndex().row(), 2);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(dropdown_->SelectedItem(), nullptr);
}

TEST_F(DropdownTest, EscapeEnterWithoutHighlightAndAClickOutsideLeaveTheSelectedItem) {
    // With an item selected beforehand, a way of closing that wrongly commits or clears would show
    // as a change from Cairo.
    dropdown_->SetSelectedItem(Item(2));
    Press(*combo_, Qt::Key_Down);
    EXPECT_TRUE(Press(List(), Qt::Key_Escape));
    EXPECT_FALSE(IsOpen());

    // Opening this way differs from the Down key, which puts the highlight on the first row.
    combo_->showPopup();  // the combo box's own way of opening: no highlight
    ASSERT_TRUE(IsOpen());
    Press(List(), Qt::Key_Return);
    EXPECT_TRUE(IsOpen()) << "Enter without a highlight chooses nothing";

    Press(List(), Qt::Key_Down);
    List().window()->close();  // what a click outside the list does
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Highlight(), -1);
    EXPECT_EQ(dropdown_->SelectedItem(), Item(2));
}

TEST_F(DropdownTest, TabCommitsAHighlightAndMovesTheFocusOn) {
    Press(*combo_, Qt::Key_Down);
    Press(List(), Qt::Key_Tab);
    EXPECT_EQ(dropdown_->SelectedItem(), Item(0));
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(next_->hasFocus());

    // Athens is selected by now, so a Tab that took a missing highlight for a choice would lose
    // it.
    combo_->setFocus();
    combo_->showPopup();
    Press(List(), Qt::Key_Tab);
    EXPECT_EQ(dropdown_->SelectedItem(), Item(0)) << "without a highlight Tab only closes";
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(next_->hasFocus());
}

TEST_F(DropdownTest, AClickOnAnItemCommitsItEvenWhenItIsHighlighted) {
    Press(*combo_, Qt::Key_Down);
    // Row 0 is highlighted by the opening key, so the click changes no index. A commit that waited
    // for the index to change would miss it.
    const QPoint first = List().visualRect(List().model()->index(0, 0)).center();
    QTest::mousePress(List().viewport(), Qt::LeftButton, Qt::NoModifier, first);
    QTest::mouseRelease(List().viewport(), Qt::LeftButton, Qt::NoModifier, first);
    EXPECT_EQ(dropdown_->SelectedItem(), Item(0));
    EXPECT_FALSE(IsOpen());
}

TEST_F(DropdownTest, WhileClosedTheComboBoxCannotSelectByWheelOrKeyboardSearch) {
    // An angle of -120 is one notch down, which would move a plain QComboBox to another item; the
    // letter b would find Berlin in one.
    QWheelEvent wheel(QPointF(5, 5), combo_->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo_, &wheel);
    Press(*combo_, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    EXPECT_EQ(Highlight(), -1);
    EXPECT_EQ(dropdown_->SelectedItem(), nullptr);
}

TEST_F(DropdownTest, TheAccentStaysUntilTheCloseHasBeenProcessedAndForAReopenedList) {
    Press(*combo_, Qt::Key_Down);
    EXPECT_TRUE(HasStyleClass(combo_, QStringLiteral("accentHold")));
    Press(List(), Qt::Key_Escape);
    EXPECT_TRUE(HasStyleClass(combo_, QStringLiteral("accentHold")));
    // Reopened before the events are drained, so the removal left over from the first close comes
    // due while the list is open and must not take the accent from it.
    Press(*combo_, Qt::Key_Down);
    Drain();
    EXPECT_TRUE(HasStyleClass(combo_, QStringLiteral("accentHold"))) << "reopened before the deferred removal";
    Press(List(), Qt::Key_Escape);
    // Now nothing has reopened the list, and the removal goes through.
    Drain();
    EXPECT_FALSE(HasStyleClass(combo_, QStringLiteral("accentHold")));
}

TEST_F(DropdownTest, LockingDisablesTheDropdownAndHidesTheNames) {
    dropdown_->SetIsLocked(true);
    EXPECT_FALSE(combo_->isEnabled());
    EXPECT_EQ(combo_->model()->index(0, 0).data().toString(), QString());
    Press(*combo_, Qt::Key_Down);
    EXPECT_FALSE(IsOpen());
    dropdown_->SetIsLocked(false);
    // The names come back without setting the items again: locking hides them and keeps the items.
    EXPECT_EQ(combo_->model()->index(0, 0).data().toString(), QStringLiteral("Athens"));
}

TEST_F(DropdownTest, TheTextIsTheDropdownsOwnWhateverTheHighlight) {
    auto* textBox = dropdown_->findChild<QLineEdit*>(QStringLiteral("DropdownTextBox"));
    ASSERT_NE(textBox, nullptr);
    dropdown_->SetText(QStringLiteral("Somewhere"));
    // Athens is highlighted now, and the text box must not take over its name.
    Press(*combo_, Qt::Key_Down);
    EXPECT_EQ(textBox->text(), QStringLiteral("Somewhere"));
    Press(List(), Qt::Key_Return);
    EXPECT_EQ(textBox->text(), QStringLiteral("Somewhere")) << "the view model sets the text from the choice";
}

TEST_F(DropdownTest, AnEmptyListHighlightsNothingAndItemsSetLaterAreOffered) {
    // With no rows there is no first item to highlight, and opening must not invent an index.
    dropdown_->SetItems({});
    Press(*combo_, Qt::Key_Down);
    EXPECT_EQ(Highlight(), -1);
    EXPECT_EQ(dropdown_->SelectedItem(), nullptr);

    const std::vector<Dropdown::NamedItemPtr> places{std::make_shared<NamedPlace>("Delhi"),
                                                     std::make_shared<NamedPlace>("Edinburgh")};
    dropdown_->SetItems(places);
    EXPECT_EQ(combo_->count(), 2);
    EXPECT_EQ(Highlight(), -1);
    // Up starts at the last row, here row 1, so Enter commits Edinburgh.
    Press(*combo_, Qt::Key_Up);
    Press(List(), Qt::Key_Return);
    EXPECT_EQ(dropdown_->SelectedItem(), places[1]);
}

// Items set again are shown whole, in order, and an open list closes, as a
// highlight would point into the old items.
TEST_F(DropdownTest, ItemsSetAgainAreShownInOrderAndCloseAnOpenList) {
    // Reads the rows as the combo box has them, so a row left over, missing or out of place shows
    // in the comparison.
    const auto shown = [this] {
        std::vector<std::string> names;
        for (int row = 0; row < combo_->count(); ++row) names.push_back(combo_->itemText(row).toStdString());
        return names;
    };
    using Names = std::vector<std::string>;
    const auto placesNamed = [](const Names& names) {
        std::vector<Dropdown::NamedItemPtr> places;
        for (const auto& name : names) places.push_back(std::make_shared<NamedPlace>(name));
        return places;
    };
    dropdown_->SetItems(placesNamed({"Cusco", "Delhi", "Edinburgh", "Fez"}));
    EXPECT_EQ(shown(), (Names{"Cusco", "Delhi", "Edinburgh", "Fez"}));
    Press(*combo_, Qt::Key_Down);
    ASSERT_TRUE(dropdown_->IsDropDownOpen());
    // The new list drops Delhi and Edinburgh, adds Dakar and swaps the order of Cusco and Fez, so
    // removed, added and moved rows all come up in one change. The kept names belong to new
    // objects.
    dropdown_->SetItems(placesNamed({"Dakar", "Fez", "Cusco"}));
    EXPECT_FALSE(dropdown_->IsDropDownOpen());
    EXPECT_EQ(shown(), (Names{"Dakar", "Fez", "Cusco"}));
    EXPECT_EQ(dropdown_->SelectedItem(), nullptr) << "closing chose nothing";
    // Emptying the list must leave no row behind.
    dropdown_->SetItems({});
    EXPECT_EQ(combo_->count(), 0);
}

}  // namespace
