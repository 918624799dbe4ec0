#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "ColourBlend.h"
#include "InkBounds.h"
#include "LooksSettle.h"
#include "SanitizerSlowdown.h"
#include "ThemeFixture.h"
#include "controls/CalendarDatePicker.h"
#include "controls/ChevronTurn.h"
#include "controls/Dropdown.h"
#include "controls/MaskedDatePicker.h"
#include "controls/MaskedTimePicker.h"
#include "controls/Popup.h"
#include "controls/PositiveIntegerTextBox.h"
#include "controls/WidgetMarkers.h"
#include "library/INamedItem.h"
#include "resources/ColorSets.h"

using namespace Ulzo::DialogServices;
using namespace Ulzo::Resources;

namespace {

enum class State { Rest, PointerOver, Focus, Disabled };

const char* NameOf(State state) {
    switch (state) {
        case State::Rest:
            return "rest";
        case State::PointerOver:
            return "pointer over";
        case State::Focus:
            return "focus";
        case State::Disabled:
            return "disabled";
    }
    return "";
}

struct Look {
    QRgb Field;
    QRgb Stroke;
    QRgb Text;
};

// Light and dark colours of the keys the entry controls are drawn with.
struct Keys {
    Look Light;
    Look Dark;
};

constexpr Keys RestLook{{0xFFF7F8FA, 0xFF747D8B, 0xFF14181E}, {0xFF2A3542, 0xFF4C5A7A, 0xFFD5DDE4}};
constexpr Keys PointerOverLook{{0xFFEEF0F3, 0xFF586170, 0xFF14181E}, {0xFF2F3B4A, 0xFF7A8AB0, 0xFFD5DDE4}};
constexpr Keys FocusLook{{0xFFEEF0F3, 0xFF2563EB, 0xFF14181E}, {0xFF2F3B4A, 0xFFBF4800, 0xFFD5DDE4}};
constexpr Keys DisabledLook{{0xFFF2F3F5, 0xFFD9DDE3, 0xFF8C94A1}, {0xFF28323E, 0xFF3B465F, 0xFFA5B0BA}};

// A control in a window of its own, put into a state the way the pointer,
// the keyboard or the application would.
class Host {
public:
    explicit Host(QWidget* control) : control_(control) {
        auto* layout = new QVBoxLayout(&window_);
        layout->setContentsMargins(10, 10, 10, 10);
        // Holds the focus while the control is at rest.
        auto* elsewhere = new QPushButton(QStringLiteral("Elsewhere"));
        layout->addWidget(elsewhere);
        layout->addWidget(control);
        layout->addStretch(1);
        window_.resize(220, 90);
        window_.show();
        window_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
        elsewhere->setFocus();
    }

    // The pointer leaves for an empty corner, off the next host's control.
    ~Host() { QTest::mouseMove(&window_, QPoint(window_.width() - 1, window_.height() - 1)); }

    void Enter(State state, QWidget* focusTarget) {
        switch (state) {
            case State::Rest:
                break;
            case State::PointerOver:
                control_->setAttribute(Qt::WA_UnderMouse, true);
                for (QWidget* part : control_->findChildren<QWidget*>()) part->setAttribute(Qt::WA_UnderMouse, true);
                // A button learns of the pointer from the pointer itself.
                if (qobject_cast<QAbstractButton*>(control_)) QTest::mouseMove(control_);
                break;
            case State::Focus:
                focusTarget->setFocus(Qt::TabFocusReason);
                break;
            case State::Disabled:
                control_->setEnabled(false);
                break;
        }
        QApplication::processEvents();
    }

    QImage Grab() const { return control_->grab().toImage(); }

private:
    QWidget window_;
    QWidget* control_;
};

struct Family {
    const char* Name;
    std::function<QWidget*()> Make;
    // The widget that takes the focus and whose text colour is read.
    std::function<QWidget*(QWidget*)> Inner = [](QWidget* control) { return control; };
    // A focused field that stays at its resting colour.
    bool FocusKeepsRestingField = false;
    // Focus shown as the pointer-over look, with no accent frame.
    bool FocusLooksLikePointerOver = false;
};

QWidget* Classed(QWidget* widget, const char* styleClass) {
    Ulzo::Controls::SetStyleClasses(widget, QString::fromLatin1(styleClass));
    return widget;
}

std::vector<Family> Families() {
    const auto pickerBox = [](QWidget* picker) {
        return static_cast<QWidget*>(static_cast<Ulzo::Controls::MaskedPickerBase*>(picker)->MaskedTextBox());
    };
    return {
        {"text box", [] { return Classed(new QLineEdit(), "regularTextBox"); }},
        {"integer box", [] { return static_cast<QWidget*>(new Ulzo::Controls::PositiveIntegerTextBox()); }},
        {"combo box",
         [] {
             auto* box = new QComboBox();
             box->addItems({QStringLiteral("One"), QStringLiteral("Two")});
             return Classed(box, "regularComboBox");
         }},
        {"dropdown", [] { return static_cast<QWidget*>(new Ulzo::Controls::Dropdown()); },
         [](QWidget* dropdown) { return dropdown->findChild<QWidget*>(QStringLiteral("DropdownTextBox")); }, true},
        {"date picker", [] { return static_cast<QWidget*>(new Ulzo::Controls::MaskedDatePicker()); }, pickerBox},
        {"time picker", [] { return static_cast<QWidget*>(new Ulzo::Controls::MaskedTimePicker()); }, pickerBox},
        {"text-box button", [] { return Classed(new QPushButton(QStringLiteral("…")), "textBoxButton"); },
         [](QWidget* button) { return button; }, false, true},
        {"calendar date picker", [] { return static_cast<QWidget*>(new Ulzo::Controls::CalendarDatePicker()); },
         [](QWidget* picker) {
             return static_cast<QWidget*>(static_cast<Ulzo::Controls::CalendarDatePicker*>(picker)->TextBox());
         }},
    };
}

Look Expected(State state, ThemeVariant variant) {
    const Keys& keys = state == State::Rest          ? RestLook
                       : state == State::PointerOver ? PointerOverLook
                       : state == State::Focus       ? FocusLook
                                                     : DisabledLook;
    return variant == ThemeVariant::Light ? keys.Light : keys.Dark;
}

}  // namespace

using EntryControlStylesTest = ThemeTest;

TEST_F(EntryControlStylesTest, EachEntryControlShowsTheFieldFrameAndTextOfItsStateInBothThemes) {
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        for (const Family& family : Families()) {
            for (const State state : {State::Rest, State::PointerOver, State::Focus, State::Disabled}) {
                SCOPED_TRACE(testing::Message() << family.Name << ", " << NameOf(state) << ", "
                                                << (variant == ThemeVariant::Light ? "light" : "dark"));
                QWidget* control = family.Make();
                Host host(control);
                host.Enter(state, state == State::Focus ? control : family.Inner(control));
                Look expected = Expected(state, variant);
                if (state == State::Focus && family.FocusKeepsRestingField)
                    expected.Field = Expected(State::Rest, variant).Field;
                if (state == State::Focus && family.FocusLooksLikePointerOver)
                    expected = Expected(State::PointerOver, variant);
                // The pickers blend into a new state over 0.1 s; the others show it at once.
                (void)QTest::qWaitFor(
                    [&] {
                        const QImage shown = host.Grab();
                        return shown.pixel(0, shown.height() / 2) == expected.Stroke &&
                               shown.pixel(3, shown.height() / 2) == expected.Field;
                    },
                    1000);
                const QImage image = host.Grab();

                EXPECT_EQ(control->height(), 24);
                EXPECT_EQ(image.pixel(0, image.height() / 2), expected.Stroke);
                EXPECT_EQ(image.pixel(3, image.height() / 2), expected.Field);
                const QWidget* inner = family.Inner(control);
                const auto group = inner->isEnabled() ? QPalette::Active : QPalette::Disabled;
                const auto role = qobject_cast<const QComboBox*>(inner) || qobject_cast<const QAbstractButton*>(inner)
                                      ? QPalette::ButtonText
                                      : QPalette::Text;
                EXPECT_EQ(inner->palette().color(group, role).rgba(), expected.Text);
            }
        }
    }
}

namespace {

class Zodiac final : public Ulzo::Library::INamedItem {
public:
    const std::string& Name() const override { return name_; }

private:
    std::string name_ = "Tropical";
};

// A dropdown offering `items` zodiacs, in a window of its own.
struct HostedDropdown {
    explicit HostedDropdown(int items = 1) {
        std::vector<Ulzo::Controls::Dropdown::NamedItemPtr> zodiacs;
        for (int i = 0; i < items; ++i) zodiacs.push_back(std::make_shared<Zodiac>());
        if (items > 0) dropdown->SetItems(zodiacs);
    }

    // Opens the list and grabs its rows, with the first item's place in them.
    bool OpenList(QImage& rows, QRect& firstItem) {
        combo->showPopup();
        QApplication::processEvents();
        if (!dropdown->IsDropDownOpen()) return false;
        QAbstractItemView* list = combo->view();
        rows = list->viewport()->grab().toImage();
        firstItem = list->visualRect(list->model()->index(0, 0)).intersected(rows.rect());
        return true;
    }

    Ulzo::Controls::Dropdown* dropdown = new Ulzo::Controls::Dropdown();
    Host host{dropdown};
    QComboBox* combo = dropdown->findChild<QComboBox*>(QStringLiteral("DropdownComboBox"));
};

// The mean height of the chevron in the middle column of the strip at the
// right end of a control: the chevron's point lies low while it points down.
double ChevronMiddleRow(QWidget& control, int stripWidth) {
    const QImage image = control.grab().toImage();
    const int x = image.width() - stripWidth / 2 - 1;
    const QRgb field = image.pixel(x, 3);
    double sum = 0;
    int count = 0;
    for (int y = 3; y < image.height() - 3; ++y) {
        if (image.pixel(x, y) == field) continue;
        sum += y;
        ++count;
    }
    EXPECT_GT(count, 0);
    return count ? sum / count : 0;
}

// The pickers' chevrons turn over 0.15 s; this waits for the turn to end.
void SettleTurn(const QWidget& owner, bool open) {
    const auto* turn = owner.findChild<Ulzo::Controls::ChevronTurn*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(turn, nullptr);
    EXPECT_TRUE(LooksSettle([&] { return turn->Degrees() == (open ? 180.0 : 0.0); }));
}

}  // namespace

TEST_F(EntryControlStylesTest, TheChevronPointsUpWhileTheListIsOpen) {
    AppTheme::Instance().SetVariant(ThemeVariant::Light);
    {
        auto* picker = new Ulzo::Controls::MaskedDatePicker();
        Host host(picker);
        const int strip = picker->DropDownButton()->width();
        const double closed = ChevronMiddleRow(*picker, strip);
        picker->DropDownButton()->click();
        SettleTurn(*picker, true);
        ASSERT_TRUE(picker->DropDownPopup()->IsOpen());
        EXPECT_LT(ChevronMiddleRow(*picker, strip), closed - 1) << "date picker";
        picker->DropDownPopup()->Close();
        SettleTurn(*picker, false);
        EXPECT_NEAR(ChevronMiddleRow(*picker, strip), closed, 0.01) << "date picker, closed again";
    }
    {
        // Opened by code rather than by its button, as any opening counts.
        auto* picker = new Ulzo::Controls::CalendarDatePicker();
        Host host(picker);
        const double closed = ChevronMiddleRow(*picker, 32);
        picker->SetIsDropDownOpen(true);
        SettleTurn(*picker, true);
        EXPECT_LT(ChevronMiddleRow(*picker, 32), closed - 1) << "calendar date picker";
        picker->SetIsDropDownOpen(false);
        SettleTurn(*picker, false);
        EXPECT_NEAR(ChevronMiddleRow(*picker, 32), closed, 0.01) << "calendar date picker, closed again";
    }
    {
        HostedDropdown hosted;
        auto* dropdown = hosted.dropdown;
        auto* combo = hosted.combo;
        const double closed = ChevronMiddleRow(*combo, 28);
        combo->showPopup();
        ASSERT_TRUE(dropdown->IsDropDownOpen());
        // It turns from where it stood, not at once.
        EXPECT_NEAR(ChevronMiddleRow(*combo, 28), closed, 0.01) << "dropdown, just opened";
        SettleTurn(*combo, true);
        EXPECT_LT(ChevronMiddleRow(*combo, 28), closed - 1) << "dropdown";
        combo->hidePopup();
        SettleTurn(*combo, false);
        EXPECT_NEAR(ChevronMiddleRow(*combo, 28), closed, 0.01) << "dropdown, closed again";
    }
}

// The list opens under the box, leaving the frame's bottom line in view.
TEST_F(EntryControlStylesTest, ADropdownsListOpensBelowTheBoxsFrame) {
    HostedDropdown hosted;
    auto* dropdown = hosted.dropdown;
    auto* combo = hosted.combo;
    combo->showPopup();
    ASSERT_TRUE(dropdown->IsDropDownOpen());
    EXPECT_EQ(combo->view()->window()->geometry().top(), combo->mapToGlobal(QPoint(0, combo->height())).y());
    combo->hidePopup();
}

// Focus turns the frame to the accent from the resting look, not at once.
TEST_F(EntryControlStylesTest, ADropdownsFrameBlendsIntoTheFocusedLook) {
    HostedDropdown hosted(0);
    auto* combo = hosted.combo;
    const QPoint edge(0, combo->height() / 2);
    const auto shown = [&] { return QColor(combo->grab().toImage().pixel(edge)); };
    const QColor rest = shown();
    combo->setFocus();
    ASSERT_TRUE(combo->hasFocus());
    EXPECT_LE(Distance(shown(), rest), 2);
    EXPECT_TRUE(LooksSettle([&] { return Distance(shown(), AppTheme::Instance().Color("SystemAccentColor")) <= 2; }));
    const QColor focused = shown();
    EXPECT_GT(Distance(focused, rest), 20);
    EXPECT_LE(Distance(focused, AppTheme::Instance().Color("SystemAccentColor")), 2);
}

// Focus turns the frame to the accent from the resting look, not at once,
// and the sheet draws the box again once the blend has settled.
TEST_F(EntryControlStylesTest, ATextBoxsFrameBlendsIntoTheFocusedLook) {
    auto* box = new Ulzo::Controls::PositiveIntegerTextBox();
    Host host(box);
    const QPoint edge(0, box->height() / 2);
    const auto shown = [&] { return QColor(box->grab().toImage().pixel(edge)); };
    const QImage rest = box->grab().toImage();
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    EXPECT_LE(Distance(shown(), QColor(rest.pixel(edge))), 2);
    EXPECT_TRUE(box->property("fieldFading").toBool());
    EXPECT_TRUE(LooksSettle([&] { return !box->property("fieldFading").toBool(); }));
    EXPECT_LE(Distance(shown(), AppTheme::Instance().Color("SystemAccentColor")), 2);
    box->clearFocus();
    EXPECT_TRUE(LooksSettle([&] { return box->grab().toImage() == rest; }));
}

// Only changes of state blend; a switch of theme shows the new colours in
// the first paint after it.
TEST_F(EntryControlStylesTest, ASwitchOfThemeRecoloursDropdownsAndPickersAtOnce) {
    AppTheme::Instance().SetVariant(ThemeVariant::Light);
    auto* panel = new QWidget();
    auto* layout = new QVBoxLayout(panel);
    auto* dropdown = new Ulzo::Controls::Dropdown();
    auto* picker = new Ulzo::Controls::MaskedDatePicker();
    layout->addWidget(dropdown);
    layout->addWidget(picker);
    Host host(panel);
    auto* combo = dropdown->findChild<QComboBox*>(QStringLiteral("DropdownComboBox"));
    const QImage lightCombo = combo->grab().toImage();
    AppTheme::Instance().SetVariant(ThemeVariant::Dark);
    const QImage darkCombo = combo->grab().toImage();
    const QImage darkPicker = picker->grab().toImage();
    EXPECT_NE(darkCombo, lightCombo);
    // No blend follows: the looks stay as they are for longer than one would last.
    EXPECT_FALSE(QTest::qWaitFor(
        [&] { return combo->grab().toImage() != darkCombo || picker->grab().toImage() != darkPicker; }, 250));
    EXPECT_EQ(combo->grab().toImage(), darkCombo);
    EXPECT_EQ(picker->grab().toImage(), darkPicker);
}

// Each opening starts from transparent, and the fade ends fully opaque.
TEST_F(EntryControlStylesTest, ADropdownsListAndAMenuFadeInEachTimeTheyOpen) {
    HostedDropdown hosted;
    auto* combo = hosted.combo;
    QWidget* list = combo->view()->window();
    QMenu menu;
    menu.addAction(QStringLiteral("Open"));
    const auto opens = [](QWidget& popup, const std::function<void()>& open, const std::function<void()>& close,
                          int milliseconds) {
        for (int time = 0; time < 2; ++time) {
            open();
            EXPECT_EQ(popup.windowOpacity(), 0.0) << popup.metaObject()->className() << time;
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return popup.windowOpacity() > 0.0; }, milliseconds * 4 * SanitizerSlowdown))
                << time;
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return popup.windowOpacity() == 1.0; }, milliseconds * 4 * SanitizerSlowdown))
                << time;
            close();
        }
    };
    opens(*list, [&] { combo->showPopup(); }, [&] { combo->hidePopup(); }, 150);
    opens(menu, [&] { menu.popup(QPoint(0, 0)); }, [&] { menu.close(); }, 100);
}

TEST_F(EntryControlStylesTest, AnOpenDropdownListsItsItemsByNameBelowTheBoxInBothThemes) {
    for (const auto variant : {ThemeVariant::Dark, ThemeVariant::Light}) {
        AppTheme::Instance().SetVariant(variant);
        HostedDropdown hosted;
        QComboBox* combo = hosted.combo;
        QImage rows;
        QRect item;
        ASSERT_TRUE(hosted.OpenList(rows, item));
        EXPECT_GT(combo->view()->window()->geometry().top(), combo->mapToGlobal(combo->rect().center()).y())
            << "the list opens below the box, leaving its text in sight";
        QSet<QRgb> colours;
        for (int y = item.top(); y <= item.bottom(); ++y)
            for (int x = item.left(); x <= item.right(); ++x) colours.insert(rows.pixel(x, y));
        EXPECT_GT(colours.size(), 3) << "the item's name is drawn, not an empty row";
        combo->hidePopup();
    }
}

// Each item of an open dropdown's list is 26 high and its name stands 10
// pixels in from the list's left edge, clear of the list's frame.
TEST_F(EntryControlStylesTest, AnOpenDropdownsItemsAreTwentySixHighWithTheirNameTenPixelsIn) {
    HostedDropdown hosted;
    QImage rows;
    QRect item;
    ASSERT_TRUE(hosted.OpenList(rows, item));
    EXPECT_EQ(item.height(), 26);
    const int ground = qGray(rows.pixel(item.right() - 1, item.center().y()));
    int firstInk = -1;
    for (int x = item.left(); x <= item.right() && firstInk < 0; ++x)
        for (int y = item.top(); y <= item.bottom(); ++y)
            if (std::abs(qGray(rows.pixel(x, y)) - ground) > 60) {
                firstInk = x - item.left();
                break;
            }
    ASSERT_GE(firstInk, 0) << "the item's name is drawn";
    EXPECT_GE(firstInk, 10);
    EXPECT_LE(firstInk, 12) << "the name keeps to the padding, not far beyond it";
    hosted.combo->hidePopup();
}

// Where a field's text starts, from the field's left edge: the left of its
// ink less the left bearing of the same text drawn at x = 0.
int TextOrigin(QWidget* control, QLineEdit* box) {
    QImage reference(200, 40, QImage::Format_ARGB32);
    reference.fill(Qt::white);
    {
        QPainter painter(&reference);
        painter.setFont(box->font());
        painter.setPen(Qt::black);
        painter.drawText(0, 30, box->text());
    }
    const int bearing = InkBounds(reference, reference.rect()).left();
    const QImage image = control->grab().toImage();
    const int middle = image.height() / 2;
    int edge = 0;
    while (edge < image.width() && qAlpha(image.pixel(edge, middle)) == 0) ++edge;
    // Inside the frame and clear of the chevron strip at the right.
    const QRect field(edge + 2, 5, image.width() - edge - 36, image.height() - 10);
    return InkBounds(image, field).left() - bearing - edge;
}

// Values in a column of fields line up: the text box's text starts 8 pixels
// in, the dropdown's 7 and the pickers' 8, with the frame's line counted.
TEST_F(EntryControlStylesTest, EachFieldsTextStartsAtItsOwnDistanceFromTheFieldsLeftEdge) {
    using namespace Ulzo::Controls;
    struct Case {
        const char* Name;
        std::function<QWidget*()> Make;
        std::function<QLineEdit*(QWidget*)> Box;
        int Origin;
    };
    const std::vector<Case> cases{
        {"text box",
         [] {
             auto* box = new QLineEdit(QStringLiteral("Tropical"));
             return Classed(box, "regularTextBox");
         },
         [](QWidget* control) { return static_cast<QLineEdit*>(control); }, 8},
        {"dropdown",
         [] {
             auto* dropdown = new Dropdown();
             dropdown->SetText(QStringLiteral("Tropical"));
             return static_cast<QWidget*>(dropdown);
         },
         [](QWidget* control) { return control->findChild<QLineEdit*>(QStringLiteral("DropdownTextBox")); }, 7},
        {"date picker",
         [] {
             auto* picker = new MaskedDatePicker();
             picker->SetDate(QDate(2000, 1, 1));
             return static_cast<QWidget*>(picker);
         },
         [](QWidget* control) { return control->findChild<QLineEdit*>(QStringLiteral("PART_MaskedTextBox")); }, 8},
        {"time picker",
         [] {
             auto* picker = new MaskedTimePicker();
             picker->SetSelectedTime(QTime(12, 0));
             return static_cast<QWidget*>(picker);
         },
         [](QWidget* control) { return control->findChild<QLineEdit*>(QStringLiteral("PART_MaskedTextBox")); }, 8},
        {"calendar date picker",
         [] {
             auto* picker = new CalendarDatePicker();
             picker->SetSelectedDate(QDate(2000, 1, 1));
             return static_cast<QWidget*>(picker);
         },
         [](QWidget* control) { return static_cast<CalendarDatePicker*>(control)->TextBox(); }, 8},
    };
    for (const Case& c : cases) {
        QWidget* control = c.Make();
        Host host(control);
        QLineEdit* box = c.Box(control);
        ASSERT_NE(box, nullptr) << c.Name;
        ASSERT_FALSE(box->text().isEmpty()) << c.Name;
        EXPECT_EQ(TextOrigin(control, box), c.Origin) << c.Name << " \"" << box->text().toStdString() << "\"";
    }
}

// The class is for a box that shows a value: it refuses typing, not only the
// pointer-over and focus looks.
TEST_F(EntryControlStylesTest, AReadOnlyTextBoxRefusesTyping) {
    auto* box = static_cast<QLineEdit*>(Classed(new QLineEdit(QStringLiteral("Shown")), "readOnlyTextBox"));
    Host host(box);
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("typed"));
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->text(), QStringLiteral("Shown"));
}

// The wider accent frame of an open or just-closed dropdown is drawn inside
// the box: the settings column below it must not move.
TEST_F(EntryControlStylesTest, ADropdownKeepsItsHeightWhileOpenAndDuringTheAccentHold) {
    HostedDropdown hosted;
    auto* dropdown = hosted.dropdown;
    auto* combo = hosted.combo;
    QApplication::processEvents();
    const int rest = combo->height();
    EXPECT_EQ(rest, 24);

    combo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(combo, Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_TRUE(dropdown->IsDropDownOpen());
    EXPECT_EQ(combo->height(), rest) << "open";
    EXPECT_EQ(dropdown->sizeHint().height(), rest) << "open";

    combo->hidePopup();
    QApplication::processEvents();
    EXPECT_EQ(combo->height(), rest) << "accent hold";
    EXPECT_EQ(dropdown->sizeHint().height(), rest) << "accent hold";
}

// The item the keyboard highlights in an open list shows the accent at 60 %
// over the list, in both themes.
TEST_F(EntryControlStylesTest, TheKeyboardHighlightedItemOfAnOpenDropdownShowsTheAccentAtSixtyPercent) {
    for (const auto variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        HostedDropdown hosted(2);
        auto* dropdown = hosted.dropdown;
        auto* combo = hosted.combo;
        combo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(combo, Qt::Key_Down);
        QApplication::processEvents();
        ASSERT_TRUE(dropdown->IsDropDownOpen());

        QAbstractItemView* list = combo->view();
        const QImage rows = list->viewport()->grab().toImage();
        const QRect highlighted = list->visualRect(list->model()->index(0, 0));
        const QRect other = list->visualRect(list->model()->index(1, 0));
        const QColor ground = rows.pixelColor(other.right() - 2, other.center().y());
        const QColor accent = Ulzo::Resources::ColorSets::Color("SystemAccentColorLight2", variant);
        const auto mix = [](int top, int below) { return qRound(top * 0.6 + below * 0.4); };
        const QColor expected(mix(accent.red(), ground.red()), mix(accent.green(), ground.green()),
                              mix(accent.blue(), ground.blue()));
        const QColor shown = rows.pixelColor(highlighted.right() - 2, highlighted.center().y());
        EXPECT_LE(std::max({std::abs(shown.red() - expected.red()), std::abs(shown.green() - expected.green()),
                            std::abs(shown.blue() - expected.blue())}),
                  2)
            << shown.name().toStdString() << " " << expected.name().toStdString();
        combo->hidePopup();
    }
}

// The pickers draw their chevron at 85 %, a dropdown its own opaque: the same
// shape on the same field stands out 1/0.85 times as far from it.
TEST_F(EntryControlStylesTest, ADropdownsChevronIsOpaqueWhereAPickersIsAt85Percent) {
    using namespace Ulzo::Controls;
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        SCOPED_TRACE(variant == ThemeVariant::Dark ? "dark" : "light");
        AppTheme::Instance().SetVariant(variant);
        // The farthest a pixel of the chevron strip lies from the field.
        const auto reach = [](const QImage& image) {
            const QRect strip(image.width() - 30, 4, 28, image.height() - 8);
            const QColor field = image.pixelColor(strip.topLeft());
            int most = 0;
            for (int y = strip.top(); y <= strip.bottom(); ++y)
                for (int x = strip.left(); x <= strip.right(); ++x)
                    most = std::max(most, Distance(image.pixelColor(x, y), field));
            return most;
        };
        int picker = 0;
        {
            auto* control = new MaskedDatePicker();
            Host host(control);
            picker = reach(host.Grab());
        }
        auto* dropdown = new Dropdown();
        Host host(dropdown);
        dropdown->SetItems({std::make_shared<Zodiac>()});
        ASSERT_GT(picker, 40);
        EXPECT_NEAR(reach(host.Grab()) / double(picker), 1 / 0.85, 0.04);
    }
}

// A disabled picker keeps its chevron in the primary text colour at 0.85, its
// button dimmed to 70 %: the chevron's contrast to the field falls to 0.7 of
// the enabled one (less the small change of field), not to the disabled text.
TEST_F(EntryControlStylesTest, ADisabledPickersChevronIsThePrimaryTextDimmedWithItsButton) {
    using namespace Ulzo::Controls;
    AppTheme::Instance().SetVariant(ThemeVariant::Light);
    const std::vector<std::pair<const char*, std::function<QWidget*()>>> pickers{
        {"date picker", [] { return static_cast<QWidget*>(new MaskedDatePicker()); }},
        {"time picker", [] { return static_cast<QWidget*>(new MaskedTimePicker()); }},
        {"calendar date picker", [] { return static_cast<QWidget*>(new CalendarDatePicker()); }},
    };
    const auto contrast = [](const QImage& image) {
        const QRect strip(image.width() - 30, 4, 28, image.height() - 8);
        const int field = qRed(image.pixel(strip.topLeft()));
        int most = 0;
        for (int y = strip.top(); y <= strip.bottom(); ++y)
            for (int x = strip.left(); x <= strip.right(); ++x) most = std::max(most, field - qRed(image.pixel(x, y)));
        return most;
    };
    const Look rest = Expected(State::Rest, ThemeVariant::Light);
    const Look disabled = Expected(State::Disabled, ThemeVariant::Light);
    const double expected = 0.7 * (qRed(disabled.Field) - qRed(rest.Text)) / double(qRed(rest.Field) - qRed(rest.Text));
    for (const auto& [name, make] : pickers) {
        QWidget* picker = make();
        Host host(picker);
        const int enabled = contrast(host.Grab());
        ASSERT_GT(enabled, 60) << name << ": the chevron is drawn";
        host.Enter(State::Disabled, picker);
        EXPECT_NEAR(contrast(host.Grab()) / double(enabled), expected, 0.05) << name;
    }
}
