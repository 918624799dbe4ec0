/*
 * Runs the same tests on the date picker and the time picker through their common base class. Each
 * PickerKind carries factories for the picker and its box plus a text to type, and the fixture
 * places the picker between two line edits so that Tab can enter and leave it. The tests cover the
 * Tab order and event filters that were on the box before the picker got hold of it.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QVBoxLayout>
#include <functional>
#include <vector>

#include "InputTestSupport.h"
#include "controls/MaskedDatePicker.h"
#include "controls/MaskedDateTextBox.h"
#include "controls/MaskedTimePicker.h"
#include "controls/MaskedTimeTextBox.h"

using namespace Ulzo::Controls;

namespace {

// What the date and the time picker share, tried on each.
struct PickerKind {
    // Serves as the suffix of the test name and as the text shown for the parameter.
    const char* Name;
    std::function<MaskedPickerBase*(QWidget*)> Create;
    std::function<QLineEdit*(QWidget*)> CreateBox;
    // Must be a complete, valid value in the picker's own layout, because it is compared with the
    // box's text after the commit.
    QString Typed;
};

void PrintTo(const PickerKind& kind, std::ostream* os) { *os << kind.Name; }

// Remembers the focus and key events that reach the box it watches.
class EventLog final : public QObject {
public:
    std::vector<QEvent::Type> Seen;

protected:
    // Returning false lets every event travel on to the box, so watching changes nothing.
    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::FocusIn || type == QEvent::FocusOut) Seen.push_back(type);
        return false;
    }
};

class MaskedPickersTest : public testing::TestWithParam<PickerKind> {
protected:
    MaskedPickersTest() {
        // Qt's default Tab order follows the order in which widgets are created, so the picker has
        // to be created between the two line edits.
        before_ = new QLineEdit(&window_);
        picker_ = GetParam().Create(&window_);
        after_ = new QLineEdit(&window_);
        InputTests::Stack(window_, {before_, picker_, after_});
        InputTests::ShowActive(window_);
    }

    // Sends Tab to whichever widget has focus at that moment, so repeated calls walk along the
    // chain.
    static void Tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    QWidget window_;
    QLineEdit* before_ = nullptr;
    MaskedPickerBase* picker_ = nullptr;
    QLineEdit* after_ = nullptr;
};

TEST_P(MaskedPickersTest, TabStopsAtTheBoxOnlyNotAtTheDropDownButton) {
    ASSERT_NE(picker_->DropDownButton(), nullptr);
    before_->setFocus(Qt::OtherFocusReason);
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), picker_->MaskedTextBox());
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), after_) << "the drop-down button is no Tab stop";
}

TEST_P(MaskedPickersTest, FiltersInstalledOnTheBoxBeforeThePickerStillSeeItsEvents) {
    EventLog log;
    const auto createBox = GetParam().CreateBox;
    picker_->ApplyTemplate([&](QWidget& root, QWidget&) {
        auto* layout = new QVBoxLayout(&root);
        QLineEdit* box = createBox(&root);
        box->setObjectName(QStringLiteral("PART_MaskedTextBox"));
        // Installed while the template is being built, before the picker can add a filter of its
        // own. Qt calls the newest filter first, so a picker filter that swallowed an event would
        // hide it from this log.
        box->installEventFilter(&log);
        layout->addWidget(box);
    });
    QLineEdit* box = picker_->MaskedTextBox();
    ASSERT_NE(box, nullptr);

    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(box, GetParam().Typed);
    QTest::keyClick(box, Qt::Key_Return);
    after_->setFocus(Qt::OtherFocusReason);

    const auto count = [&](QEvent::Type type) { return std::count(log.Seen.begin(), log.Seen.end(), type); };
    // One press per typed character plus Enter: 10 + 1 = 11 for the date and 8 + 1 = 9 for the
    // time.
    EXPECT_EQ(count(QEvent::KeyPress), GetParam().Typed.size() + 1);
    EXPECT_EQ(count(QEvent::FocusIn), 1);
    EXPECT_EQ(count(QEvent::FocusOut), 1);
    EXPECT_EQ(box->text(), GetParam().Typed) << "the picker still committed the typed value";
    // The log is a local and is destroyed before the box, which lives on in the fixture's window.
    box->removeEventFilter(&log);
}

INSTANTIATE_TEST_SUITE_P(
    BothPickers, MaskedPickersTest,
    testing::Values(PickerKind{"Date",
                               [](QWidget* parent) -> MaskedPickerBase* { return new MaskedDatePicker(parent); },
                               [](QWidget* parent) -> QLineEdit* { return new MaskedDateTextBox(parent); },
                               QStringLiteral("05/06/2024")},
                    PickerKind{"Time",
                               [](QWidget* parent) -> MaskedPickerBase* { return new MaskedTimePicker(parent); },
                               [](QWidget* parent) -> QLineEdit* { return new MaskedTimeTextBox(parent); },
                               QStringLiteral("07:08:09")}),
    [](const testing::TestParamInfo<PickerKind>& info) { return std::string(info.param.Name); });

}  // namespace
