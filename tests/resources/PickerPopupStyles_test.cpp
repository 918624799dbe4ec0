/*
 * Renders the calendar, the time list and the picker fields into images and compares single pixels
 * with the light and dark values listed here. The colour tests set the variant on the shared
 * AppTheme instance, let events run through Settle or WaitForFrame, then grab the widget and read
 * pixels at places taken from its own geometry. CalendarHost fixes the month, the selection and
 * the first date, so that day cells can be hovered and pressed by synthetic events. Text goes
 * through InkIs, because smoothed digits may hold no pixel of their exact colour.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <functional>

#include "ThemeFixture.h"
#include "controls/Calendar.h"
#include "controls/CalendarDatePicker.h"
#include "controls/MaskedDatePicker.h"
#include "controls/MaskedTimePicker.h"
#include "controls/Popup.h"
#include "controls/TimePickerPresenter.h"
#include "controls/WidgetMarkers.h"

using namespace Ulzo::DialogServices;
using namespace Ulzo::Resources;
using namespace Ulzo::Controls;

namespace {

// A colour key's light and dark values.
struct Pair {
    QRgb Light;
    QRgb Dark;
    QRgb In(ThemeVariant variant) const { return variant == ThemeVariant::Light ? Light : Dark; }
};

// The alpha byte is 0xFF throughout because exact comparisons take in the whole QRgb, alpha
// included, and an opaque widget grabs as opaque pixels. Some keys share their values, such as
// SubtleFillTertiary and ControlFillDefault, so a pixel cannot tell those two apart.
constexpr Pair SubtleFillSecondary{0xFFF1F3F6, 0xFF333F52};
constexpr Pair SubtleFillTertiary{0xFFF7F8FA, 0xFF2A3542};
constexpr Pair ControlFillDefault{0xFFF7F8FA, 0xFF2A3542};
constexpr Pair ControlFillTertiary{0xFFE4E7EC, 0xFF252F3A};
constexpr Pair ControlStrokeDefault{0xFF747D8B, 0xFF4C5A7A};
constexpr Pair TextSecondary{0xFF3A4250, 0xFFC2CBD5};
constexpr Pair Accent{0xFF2563EB, 0xFFBF4800};
constexpr Pair TextPrimary{0xFF14181E, 0xFFD5DDE4};
constexpr Pair TextDisabled{0xFF8C94A1, 0xFFA5B0BA};
// SystemAccentColorLight2 at 60 % over ControlFillColorDefault.
constexpr Pair Band{0xFF9CC6FA, 0xFF9C5835};

// Handling one event can post others, such as a layout request followed by a repaint, so the queue
// is run more than once. No time is waited out here: a timed blend needs WaitForFrame or qWaitFor.
void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Waits, up to a second, for a picker's field and frame to end their 0.1 s
// blend into `stroke` and `field`, read at the left edge's middle.
void WaitForFrame(QWidget& picker, QRgb stroke, QRgb field) {
    (void)QTest::qWaitFor(
        [&] {
            // The picker is grabbed anew on each poll, since the blend changes it between polls. A
            // timeout is not reported; the pixel checks that follow in the caller fail instead.
            const QImage image = picker.grab().toImage();
            return image.pixel(0, image.height() / 2) == stroke && image.pixel(3, image.height() / 2) == field;
        },
        1000);
}

// Allows one step per channel for the rounding of a blended colour: a red of 0x9D passes against
// 0x9C, 0x9E does not. Alpha is not compared.
bool Near(QRgb actual, QRgb expected) {
    return std::abs(qRed(actual) - qRed(expected)) <= 1 && std::abs(qGreen(actual) - qGreen(expected)) <= 1 &&
           std::abs(qBlue(actual) - qBlue(expected)) <= 1;
}

// The bounds are inclusive because QRect's right() and bottom() name the last column and row
// inside it. An empty area gives false, and the area must lie within the image.
bool Contains(const QImage& image, const QRect& area, QRgb color) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == color) return true;
    return false;
}

// Whether the area's strongest ink is the colour laid over the field: a
// digit's thin stems may cover no pixel whole, so the strongest pixel is
// taken as the colour at part coverage and must lie on the way to it.
bool InkIs(const QImage& image, const QRect& area, QRgb field, QRgb color) {
    // Channels become doubles so that the differences below can be negative and fractional.
    const auto channels = [](QRgb rgb) {
        return std::array<double, 3>{double(qRed(rgb)), double(qGreen(rgb)), double(qBlue(rgb))};
    };
    const auto ground = channels(field);
    const auto towards = channels(color);
    // Starting from the field itself means an area without any ink ends with a coverage of 0 and
    // is refused.
    std::array<double, 3> strongest = ground;
    double most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const auto pixel = channels(image.pixel(x, y));
            double distance = 0;
            // A pixel's strength is its largest difference in any one channel, so ink that departs
            // from the field in one channel only still counts.
            for (int i = 0; i < 3; ++i) distance = std::max(distance, std::abs(pixel[i] - ground[i]));
            if (distance > most) most = distance, strongest = pixel;
        }
    // Projects the strongest pixel onto the line from field to colour. For a grey field of 200, a
    // colour of 100 and a pixel of 130, along is 21000 and length 30000, a coverage of 0.7. The
    // colour must differ from the field, or length is zero.
    double along = 0, length = 0;
    for (int i = 0; i < 3; ++i) {
        along += (strongest[i] - ground[i]) * (towards[i] - ground[i]);
        length += (towards[i] - ground[i]) * (towards[i] - ground[i]);
    }
    // The clamp turns ink that overshoots the colour into a residual: in the same example a pixel
    // of 80 would give 1.2, is held at 1, and is then 20 steps off.
    const double coverage = std::clamp(along / length, 0.0, 1.0);
    double residual = 0;
    for (int i = 0; i < 3; ++i)
        residual = std::max(residual, std::abs(ground[i] + coverage * (towards[i] - ground[i]) - strongest[i]));
    // Over half coverage is asked for because faint ink looks alike whatever its colour. Whole
    // TextDisabled ink on the light SubtleFillSecondary reaches only about 0.43 of the way to
    // TextPrimary and is refused. The 8 steps leave room for uneven smoothing across the channels.
    return coverage > 0.5 && residual <= 8;
}

// A shown window with one calendar in a known state: March 2024, the 14th selected, nothing before
// the 4th allowed. Each instance starts without the hover or press of an earlier one.
class CalendarHost {
public:
    CalendarHost() : calendar_(new Calendar(&window_)) {
        (new QVBoxLayout(&window_))->addWidget(calendar_);
        // Puts 1 March, which is still on the page, before the first date, so the tests have a day
        // in that state.
        calendar_->setMinimumDate(QDate(2024, 3, 4));
        calendar_->setSelectedDate(QDate(2024, 3, 14));
        calendar_->setCurrentPage(2024, 3);
        // The window is shown and settled before any cell is asked for, so that the layout has
        // given the calendar its size.
        window_.show();
        Settle();
    }

    Calendar& Get() { return *calendar_; }
    // DayCellRect is used in this viewport's coordinates, so events go to it and Grab renders it
    // alone; cell positions then index the image directly.
    QWidget& Page() { return *calendar_->MonthView()->viewport(); }
    // Sends the event straight to the page without moving the real pointer. As Qt expects, a move
    // names no button as its cause, and only a press reports the left button as held.
    void Mouse(QEvent::Type type, QDate date) {
        const QPointF at = calendar_->DayCellRect(date).center();
        QMouseEvent event(type, at, Page().mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&Page(), &event);
        Settle();
    }
    QImage Grab() { return Page().grab().toImage(); }

private:
    // Declared before calendar_ because members are built in that order and the calendar takes the
    // window as its parent. The window also deletes the calendar, so the raw pointer needs no
    // clean-up.
    QWidget window_;
    Calendar* calendar_;
};

}  // namespace

using PickerPopupStylesTest = ThemeTest;

TEST_F(PickerPopupStylesTest, EachCalendarDayShowsTheFieldFrameAndTextOfItsStateInBothThemes) {
    struct Case {
        const char* Name;
        QDate Day;
        // Brings a fresh host into the state under test; it does nothing for states that the
        // host's set-up already gives.
        std::function<void(CalendarHost&)> Enter;
        Pair Field;
        std::optional<Pair> Frame;  // none: the frame is transparent
        Pair Text;
    };
    // Days whose digits have straight stems, which show the text colour unblended.
    const QDate rest(2024, 3, 11);
    const QDate hovered(2024, 3, 21);
    const QDate selected(2024, 3, 14);
    // The selected day has the same field, frame and text at rest, under the pointer and pressed,
    // so selection wins over both pointer states. Hover changes only the frame of an ordinary day,
    // a press its field as well.
    const std::vector<Case> cases{
        {"rest", rest, [](CalendarHost&) {}, SubtleFillSecondary, std::nullopt, TextPrimary},
        {"another month's day", QDate(2024, 4, 2), [](CalendarHost&) {}, SubtleFillTertiary, std::nullopt, TextPrimary},
        {"pointer over", hovered, [&](CalendarHost& host) { host.Mouse(QEvent::MouseMove, hovered); },
         SubtleFillSecondary, TextSecondary, TextPrimary},
        {"pressed", hovered,
         [&](CalendarHost& host) {
             // The move comes first, as with a real pointer, and no release follows, so the day is
             // still pressed when the image is taken.
             host.Mouse(QEvent::MouseMove, hovered);
             host.Mouse(QEvent::MouseButtonPress, hovered);
         },
         ControlFillTertiary, TextSecondary, TextPrimary},
        {"selected", selected, [](CalendarHost&) {}, SubtleFillSecondary, Accent, TextPrimary},
        {"selected under the pointer", selected, [&](CalendarHost& host) { host.Mouse(QEvent::MouseMove, selected); },
         SubtleFillSecondary, Accent, TextPrimary},
        {"selected and pressed", selected,
         [&](CalendarHost& host) {
             host.Mouse(QEvent::MouseMove, selected);
             host.Mouse(QEvent::MouseButtonPress, selected);
         },
         SubtleFillSecondary, Accent, TextPrimary},
        {"before the first date", QDate(2024, 3, 1), [](CalendarHost&) {}, SubtleFillSecondary, std::nullopt,
         TextDisabled},
    };
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.Name << ", " << (variant == ThemeVariant::Light ? "light" : "dark"));
            CalendarHost host;
            c.Enter(host);
            const QImage image = host.Grab();
            const QRect cell = host.Get().DayCellRect(c.Day);
            // An empty rectangle would mean the day is not on the page, so the case stops before
            // reading pixels from it.
            ASSERT_FALSE(cell.isEmpty());
            const int middle = cell.center().y();
            // Four pixels in from the corner lies inside the frame and clear of the digits. The
            // next check reads the outermost column, where the field shows when the frame is
            // transparent.
            EXPECT_EQ(image.pixel(cell.left() + 4, cell.top() + 4), c.Field.In(variant));
            EXPECT_EQ(image.pixel(cell.left(), middle), (c.Frame ? *c.Frame : c.Field).In(variant));
            // Leaves the frame out, as an accent frame could otherwise be taken for the strongest
            // ink.
            const QRect inside = cell.adjusted(3, 3, -3, -3);
            EXPECT_TRUE(InkIs(image, inside, c.Field.In(variant), c.Text.In(variant)));
            // On the dark SubtleFillSecondary, TextDisabled lies within about one step of the line
            // to TextPrimary, at a coverage of 0.71, so InkIs accepts it as primary. Looking for a
            // whole pixel of the other colour separates the two.
            const Pair other = c.Text.Light == TextPrimary.Light ? TextDisabled : TextPrimary;
            EXPECT_FALSE(Contains(image, cell.adjusted(2, 2, -2, -2), other.In(variant)));
        }
    }
}

TEST_F(PickerPopupStylesTest, TheDaysStandOnTheFrameColourAndTheWeekDayTitlesOnTheCalendarsField) {
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        CalendarHost host;
        const QImage image = host.Grab();
        // An ordinary day, neither selected nor hovered. The last column and row of its rectangle
        // hold the dividing lines, while its own frame is read at the left edge.
        const QRect day = host.Get().DayCellRect(QDate(2024, 3, 6));
        EXPECT_EQ(image.pixel(day.right(), day.center().y()), ControlStrokeDefault.In(variant)) << "between days";
        EXPECT_EQ(image.pixel(day.center().x(), day.bottom()), ControlStrokeDefault.In(variant)) << "between weeks";
        EXPECT_EQ(image.pixel(2, 2), ControlFillDefault.In(variant)) << "the week-day titles";
        // Grabs the whole calendar, since its outer frame lies outside the viewport that Grab
        // renders.
        const QImage whole = host.Get().grab().toImage();
        EXPECT_EQ(whole.pixel(0, whole.height() / 2), ControlStrokeDefault.In(variant)) << "the calendar's frame";
    }
}

TEST_F(PickerPopupStylesTest, AThemeSwitchRecoloursAShownCalendarAndTimeListAtOnce) {
    // Starts from a known variant, so that setting Dark below is a real change. Both widgets are
    // already shown by then and must repaint without being rebuilt.
    AppTheme::Instance().SetVariant(ThemeVariant::Light);
    CalendarHost host;
    TimePickerPresenter presenter;
    presenter.show();
    Settle();
    AppTheme::Instance().SetVariant(ThemeVariant::Dark);
    Settle();
    const QImage page = host.Grab();
    const QRect day = host.Get().DayCellRect(QDate(2024, 3, 11));
    EXPECT_EQ(page.pixel(2, 2), ControlFillDefault.Dark) << "the week-day titles";
    EXPECT_EQ(page.pixel(day.left() + 4, day.top() + 4), SubtleFillSecondary.Dark);
    EXPECT_TRUE(InkIs(page, day.adjusted(3, 3, -3, -3), SubtleFillSecondary.Dark, TextPrimary.Dark));
    const QImage list = presenter.grab().toImage();
    // The band is a blend, hence Near rather than an exact match.
    EXPECT_TRUE(Near(list.pixel(presenter.BandRect().left() + 2, presenter.BandRect().center().y()), Band.Dark));
}

TEST_F(PickerPopupStylesTest, TheTimeListShowsTheChosenValuesOnThePaleAccentBandInBothThemes) {
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        SCOPED_TRACE(variant == ThemeVariant::Light ? "light" : "dark");
        TimePickerPresenter presenter;
        presenter.SetTime(QTime(9, 30, 0));
        presenter.show();
        Settle();
        const QImage image = presenter.grab().toImage();
        const QRect band = presenter.BandRect();
        EXPECT_EQ(presenter.width(), 145);
        EXPECT_EQ(band.height(), 23);
        // Two pixels in from the band's left end is clear of the digits. On failure the value
        // found is printed in hexadecimal, to be held against Band.
        EXPECT_TRUE(Near(image.pixel(band.left() + 2, band.center().y()), Band.In(variant)))
            << std::hex << image.pixel(band.left() + 2, band.center().y());
        EXPECT_EQ(image.pixel(band.left() + 2, band.top() - 3), ControlFillDefault.In(variant)) << "off the band";
        EXPECT_EQ(image.pixel(0, image.height() / 2), ControlStrokeDefault.In(variant)) << "the frame";
        // The scroll buttons show at rest: each column's first row holds a chevron.
        const QRect topRow(band.left(), 1, band.width(), band.height());
        // An exact match is enough here, as the chevron must have at least one pixel wholly in the
        // text colour. The row starts at 1 to leave out the frame's top line.
        EXPECT_TRUE(Contains(image, topRow, TextPrimary.In(variant)));
    }
}

TEST_F(PickerPopupStylesTest, APickersTextFieldAndButtonShareOneFrameAndLockedItLooksLikeALockedTextBox) {
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        for (const bool locked : {false, true}) {
            SCOPED_TRACE(testing::Message() << (locked ? "locked" : "open") << ", "
                                            << (variant == ThemeVariant::Light ? "light" : "dark"));
            QWidget window;
            auto* layout = new QVBoxLayout(&window);
            // Holds the focus, so every field is at rest.
            auto* elsewhere = new QPushButton(QStringLiteral("Elsewhere"));
            layout->addWidget(elsewhere);
            auto* date = new MaskedDatePicker();
            date->SetDate(QDate(2024, 3, 14));
            auto* time = new MaskedTimePicker();
            auto* text = new QLineEdit(QStringLiteral("1"));
            // This plain text box is the reference: stroke and field are read from it rather than
            // from the constants, so the pickers are held to however a text box looks in that
            // state.
            Ulzo::Controls::SetStyleClasses(text, QStringLiteral("regularTextBox"));
            for (QWidget* field : std::initializer_list<QWidget*>{date, time, text}) layout->addWidget(field);
            window.resize(220, 120);
            window.show();
            // Locking happens after the window is shown, so the fields may still be blending when
            // Settle returns; the text box and the pickers are each waited for separately.
            date->SetIsLocked(locked);
            time->SetIsLocked(locked);
            text->setEnabled(!locked);
            elsewhere->setFocus();
            Settle();
            // The text box blends into its locked look.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !text->property("fieldFading").toBool(); }, 1000));
            const QImage reference = text->grab().toImage();
            const QRgb stroke = reference.pixel(0, reference.height() / 2);
            const QRgb field = reference.pixel(3, reference.height() / 2);
            for (MaskedPickerBase* picker : std::initializer_list<MaskedPickerBase*>{date, time}) {
                WaitForFrame(*picker, stroke, field);
                const QImage image = picker->grab().toImage();
                const int button = picker->DropDownButton()->geometry().left();
                // One point above the text and one above the button. With the button starting at
                // 180 these are 90 and 196, so the frame must run unbroken over both parts.
                for (const int x : {button / 2, button + 16}) {
                    EXPECT_EQ(image.pixel(x, 0), stroke) << "top edge at " << x;
                    EXPECT_EQ(image.pixel(x, image.height() - 1), stroke) << "bottom edge at " << x;
                }
                EXPECT_EQ(image.pixel(3, image.height() / 2), field);
                // No frame of its own between the text and the button.
                for (int x = button - 3; x <= button + 3; ++x)
                    EXPECT_NE(image.pixel(x, 3), stroke) << "a line at " << x;
            }
        }
    }
}

TEST_F(PickerPopupStylesTest, ACalendarDatePickerShowsItsPressAndAnUnreadableDateOnItsFrame) {
    constexpr Pair ControlStrokeSecondary{0xFF586170, 0xFF7A8AB0};
    constexpr Pair Critical{0xFFC0271A, 0xFFFF99A4};
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        SCOPED_TRACE(variant == ThemeVariant::Light ? "light" : "dark");
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* elsewhere = new QPushButton(QStringLiteral("Elsewhere"));
        auto* picker = new CalendarDatePicker();
        layout->addWidget(elsewhere);
        layout->addWidget(picker);
        window.show();
        elsewhere->setFocus();
        Settle();
        const auto frameAndField = [picker] {
            const QImage image = picker->grab().toImage();
            return std::pair{image.pixel(0, image.height() / 2), image.pixel(3, image.height() / 2)};
        };

        // Pressed near the corner, on the picker itself, and held until the checks are done,
        // because the pressed look has to outlast the blend.
        QTest::mousePress(picker, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        WaitForFrame(*picker, ControlStrokeSecondary.In(variant), ControlFillTertiary.In(variant));
        EXPECT_EQ(frameAndField(), std::pair(ControlStrokeSecondary.In(variant), ControlFillTertiary.In(variant)))
            << "pressed";
        QTest::mouseRelease(picker, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));

        // Neither 13/45 nor 45/13 is a date, so the text is unreadable whichever part is taken for
        // the month.
        picker->TextBox()->setText(QStringLiteral("13/45/2024"));
        QTest::keyClick(picker->TextBox(), Qt::Key_Return);
        elsewhere->setFocus();
        Settle();
        EXPECT_TRUE(picker->HasError());
        WaitForFrame(*picker, Critical.In(variant), ControlFillDefault.In(variant));
        // Disabled just long enough to read the placeholder colour, then enabled again so that the
        // frame is compared in the enabled state.
        picker->setEnabled(false);
        EXPECT_EQ(picker->TextBox()->palette().color(QPalette::Disabled, QPalette::PlaceholderText).rgba(),
                  TextDisabled.In(variant));
        picker->setEnabled(true);
        EXPECT_EQ(frameAndField(), std::pair(Critical.In(variant), ControlFillDefault.In(variant)))
            << "a date that cannot be read keeps the field of its state";
    }
}

TEST_F(PickerPopupStylesTest, ThePopupLinesUpWithTheWholeFieldAndAPressOnItsShadowClosesIt) {
    QWidget window;
    auto* picker = new MaskedDatePicker(&window);
    window.resize(240, 60);
    window.show();
    picker->DropDownButton()->click();
    auto* popup = picker->DropDownPopup();
    ASSERT_TRUE(popup->IsOpen());
    // The popup widget is larger than its content by the margin that holds the shadow, so
    // alignment is measured on the content and not on the popup's own corner.
    const QRect content = popup->ContentRect();
    EXPECT_EQ(popup->findChild<QWidget*>(QStringLiteral("PART_Calendar"))->geometry(), content);
    const QPoint contentOnScreen = popup->mapToGlobal(content.topLeft());
    const QPoint fieldOnScreen = picker->mapToGlobal(QPoint(0, picker->height()));
    EXPECT_EQ(contentOnScreen.x(), fieldOnScreen.x()) << "against the field, not the button";
    // The content may start level with the field's lower edge or up to 4 pixels below it, but may
    // not overlap the field.
    EXPECT_GE(contentOnScreen.y(), fieldOnScreen.y());
    EXPECT_LE(contentOnScreen.y(), fieldOnScreen.y() + 4);
    // Two pixels up and left of the content falls on the shadow, which still belongs to the popup
    // widget and so receives the press.
    QTest::mousePress(popup, Qt::LeftButton, Qt::NoModifier, content.topLeft() - QPoint(2, 2));
    EXPECT_FALSE(popup->IsOpen());
}
