/*
 * Paints check boxes, list rows, the two switches and labels into images and compares chosen
 * pixels with the theme's colour keys, mostly in both the light and the dark variant. The fixture
 * has installed the theme and puts Dark back afterwards, so a test may change the variant freely.
 * Looks fade from one state to the next, so a test either builds a fresh widget, whose first
 * painting is already settled, or waits for the fade to end before it reads a pixel. The fade
 * tests also read the first frame after a change, which must still resemble the old look.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <functional>

#include "InkBounds.h"
#include "ThemeFixture.h"
#include "controls/ThemeSwitch.h"
#include "controls/ToggleSwitch.h"
#include "controls/WidgetMarkers.h"
#include "resources/ColorSets.h"

using namespace Ulzo::DialogServices;
using namespace Ulzo::Resources;
using Ulzo::Controls::ThemeSwitch;
using Ulzo::Controls::ToggleSwitch;

namespace {

// Returned as a QRgb, the form QImage::pixel gives, so a painted pixel and a theme colour compare
// with == over all four channels, alpha included.
QRgb Key(const char* key, ThemeVariant variant) { return ColorSets::Color(key, variant).rgba(); }

// Simulates the pointer without moving the real one. Qt derives the mouse-over state of a style
// option from the attribute, while the event lets the widget itself react. sendEvent delivers at
// once, so a fade started by the enter event is already running when this returns.
void PointAt(QWidget& widget) {
    widget.setAttribute(Qt::WA_UnderMouse, true);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&widget, &enter);
}

// The largest difference of any colour channel between two images of one size.
int Distance(const QImage& a, const QImage& b) {
    // The loops run over the size of `a`, so `b` must be at least as large. Alpha is left out of
    // the comparison.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // Pixels (10, 20, 30) and (12, 20, 90) differ by 2, 0 and 60, so this pair counts as
            // 60; 0 for the whole image means that no colour channel differs anywhere.
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// Checks and unchecks through `check`, expecting the mark to fade in from
// the unchecked look and out from the checked one, each settling on the look
// of its state as painted without a transition.
void ExpectTheMarkToFade(const std::function<QImage()>& grab, const std::function<void(bool)>& check,
                         const QImage& settledUnchecked, const QImage& settledChecked) {
    // The full way a fade has to go, and the scale for judging its first frame. More than 40
    // levels leaves at least 20 for the half used below. A failing ASSERT leaves only this helper;
    // the calling test runs on.
    const int apart = Distance(settledUnchecked, settledChecked);
    ASSERT_GT(apart, 40) << "the mark shows";
    // Checking comes first, so the caller must hand over something unchecked that has been painted
    // in that state. The second pass starts from the checked look on which the first one settled.
    for (const bool checked : {true, false}) {
        SCOPED_TRACE(checked ? "checking" : "unchecking");
        const QImage& from = checked ? settledUnchecked : settledChecked;
        const QImage& to = checked ? settledChecked : settledUnchecked;
        check(checked);
        // Grabbed straight after the change, with no event loop in between. With looks 200 levels
        // apart the first frame must lie within 99 of the old one; a mark that jumped would be 200
        // away.
        EXPECT_LT(Distance(grab(), from), apart / 2) << "the first frame is near the old look";
        // qWaitFor keeps the event loop turning, which lets the fade advance, and each poll grabs
        // a new image. Only an exact match with the settled look ends the wait early; otherwise it
        // fails after 2 seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Distance(grab(), to) == 0; }, 2000));
    }
}

}  // namespace

using ToggleControlStylesTest = ThemeTest;

// The check square is read where the fill and the outline are solid: the
// middle of its left edge and a point inside it, clear of the mark.
TEST_F(ToggleControlStylesTest, CheckBoxesKeepANeutralSquareInEveryCheckStateAndLightItUnderThePointer) {
    // Fill and Stroke are colour keys, looked up per variant when the pixel is checked. Focused
    // comes last with a default, so that only the one row needing it has to spell it out.
    struct Case {
        const char* Name;
        Qt::CheckState Check;
        bool PointerOver;
        bool Enabled;
        const char* Fill;
        const char* Stroke;
        bool Focused = false;
    };
    // The first three rows differ in check state alone and expect the same colours. The last two
    // set the precedence: focus keeps the resting fill even under the pointer and only changes the
    // outline, and a disabled box ignores the pointer.
    const Case cases[] = {
        {"unchecked", Qt::Unchecked, false, true, "ControlFillColorDefault", "ControlStrokeColorDefault"},
        {"checked", Qt::Checked, false, true, "ControlFillColorDefault", "ControlStrokeColorDefault"},
        {"indeterminate", Qt::PartiallyChecked, false, true, "ControlFillColorDefault", "ControlStrokeColorDefault"},
        {"pointer over", Qt::Checked, true, true, "ControlFillColorSecondary", "ControlStrokeColorSecondary"},
        {"focused under the pointer", Qt::Unchecked, true, true, "ControlFillColorDefault", "SystemAccentColor", true},
        {"disabled", Qt::Checked, true, false, "ControlFillColorDisabled", "ControlStrokeColorDisabled"},
    };
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.Name << (variant == ThemeVariant::Light ? ", light" : ", dark"));
            // A new box for each case has no earlier look to fade from, so the cases can't disturb
            // one another.
            QCheckBox box(QStringLiteral("Moon"));
            box.setTristate(true);
            box.setCheckState(c.Check);
            box.setEnabled(c.Enabled);
            box.show();
            // The attribute is enough here, without an enter event: the box fills its style option
            // from it whenever it is painted.
            if (c.PointerOver) box.setAttribute(Qt::WA_UnderMouse, true);
            QStyleOptionButton option;
            option.initFrom(&box);
            // The style is asked where the square lies, so the pixels read below follow it if the
            // box's margins change.
            const QRect square = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
            const QPoint edge(square.left(), square.center().y());
            if (c.Focused) {
                box.activateWindow();
                // Keyboard focus only takes effect in the active window, so the box has to be
                // active before setFocus can light its outline.
                ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
                box.setFocus(Qt::TabFocusReason);
                // Painted once before the focus came, the box fades to it.
                EXPECT_TRUE(
                    QTest::qWaitFor([&] { return box.grab().toImage().pixel(edge) == Key(c.Stroke, variant); }, 2000));
            }
            const QImage image = box.grab().toImage();
            EXPECT_EQ(square.size(), QSize(18, 18));
            EXPECT_EQ(image.pixel(edge), Key(c.Stroke, variant));
            EXPECT_EQ(image.pixel(square.left() + 2, square.top() + 3), Key(c.Fill, variant));
            // A widget's palette answers for its current colour group, so the disabled case also
            // expects the caption to keep the primary text colour; only the square changes.
            EXPECT_EQ(box.palette().color(QPalette::WindowText).rgba(), Key("TextFillColorPrimary", variant));
            EXPECT_GE(box.height(), 24);
        }
    }
}

// A shown check box moves to its new state's colours over a short fade and
// settles there; a change of theme recolours it at once.
TEST_F(ToggleControlStylesTest, ACheckBoxFadesToTheColoursOfItsNewStateButFollowsTheThemeAtOnce) {
    AppTheme::Instance().SetVariant(ThemeVariant::Light);
    QCheckBox box(QStringLiteral("Moon"));
    box.show();
    QStyleOptionButton option;
    option.initFrom(&box);
    const QRect square = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    const QPoint inside(square.left() + 2, square.top() + 3);
    // Each call paints the box anew, so it both reads the present colour and gives the style an
    // occasion to notice a new state.
    const auto fill = [&] { return box.grab().toImage().pixel(inside); };
    // More than a check of the start: this first painting gives the box the enabled look from
    // which it then fades.
    ASSERT_EQ(fill(), Key("ControlFillColorDefault", ThemeVariant::Light));

    box.setEnabled(false);
    EXPECT_NE(fill(), Key("ControlFillColorDisabled", ThemeVariant::Light));  // on its way
    EXPECT_TRUE(QTest::qWaitFor([&] { return fill() == Key("ControlFillColorDisabled", ThemeVariant::Light); }, 2000));

    // No wait follows. Had the theme change started a fade, the next grab would still show a
    // colour on the way from the light one.
    AppTheme::Instance().SetVariant(ThemeVariant::Dark);
    EXPECT_EQ(fill(), Key("ControlFillColorDisabled", ThemeVariant::Dark));
}

TEST_F(ToggleControlStylesTest, TheCheckMarkOfACheckBoxFadesInAndOut) {
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        SCOPED_TRACE(variant == ThemeVariant::Light ? "light" : "dark");
        AppTheme::Instance().SetVariant(variant);
        // Painted first in their state, these show it without a transition.
        QCheckBox unchecked(QStringLiteral("Moon"));
        // All three boxes carry the same caption, so their images have one size and differ only by
        // the mark.
        QCheckBox checked(QStringLiteral("Moon"));
        checked.setChecked(true);
        QCheckBox box(QStringLiteral("Moon"));
        const auto grab = [&box] { return box.grab().toImage(); };
        // Thrown away, but needed: it paints the box unchecked once. Otherwise its first painting
        // would come after setChecked and show the mark at once, with no fade to observe.
        grab();
        ExpectTheMarkToFade(
            grab, [&box](bool on) { box.setChecked(on); }, unchecked.grab().toImage(), checked.grab().toImage());
    }
}

// A list whose rows carry check boxes in the states given.
struct CheckList {
    // Declared before the view so that it is destroyed after it; the view only points to the model
    // and doesn't own it.
    QStandardItemModel model;
    QListView view;

    explicit CheckList(std::initializer_list<Qt::CheckState> states) {
        for (const Qt::CheckState state : states) {
            auto* row = new QStandardItem(QStringLiteral("Moon"));
            // Without ItemIsSelectable no row can be drawn as selected, which would alter the
            // colours being compared.
            row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            row->setCheckState(state);
            // The model takes ownership of the row, so nothing here deletes it.
            model.appendRow(row);
        }
        view.setModel(&model);
        // A fixed size makes the images of two lists comparable pixel by pixel.
        view.resize(160, 80);
    }
    QImage Grab() { return view.grab().toImage(); }
};

// The rows of a list tell their boxes apart by view and row, so a row's mark
// fades as a check box's does, while the other rows stay as they are.
TEST_F(ToggleControlStylesTest, TheCheckMarkOfAListRowFadesInAndOut) {
    AppTheme::Instance().SetVariant(ThemeVariant::Light);
    // Row 0 is checked in all three lists and the whole view is compared, so the test also fails
    // if that row stirs while row 1 changes.
    CheckList unchecked{Qt::Checked, Qt::Unchecked};
    CheckList checked{Qt::Checked, Qt::Checked};
    CheckList list{Qt::Checked, Qt::Unchecked};
    // As with the single check box, the list is painted once beforehand so that row 1 has an
    // unchecked look to fade from.
    list.Grab();
    ExpectTheMarkToFade([&list] { return list.Grab(); },
                        [&list](bool on) { list.model.item(1)->setCheckState(on ? Qt::Checked : Qt::Unchecked); },
                        unchecked.Grab(), checked.Grab());
}

// A row that takes another's place (a removal, a reorder) is a different box:
// it shows its own state at once rather than fading from the one before.
TEST_F(ToggleControlStylesTest, ARowMovedIntoAnotherRowsPlaceShowsItsOwnMarkAtOnce) {
    AppTheme::Instance().SetVariant(ThemeVariant::Light);
    CheckList list{Qt::Checked, Qt::Unchecked};
    // Row 0 is painted checked here. After the removal the unchecked row stands in its place, so a
    // style that remembered boxes by position alone would now fade the old mark out.
    list.Grab();
    list.model.removeRow(0);
    // The reference is a new list with one unchecked row, which has nothing to fade from. The
    // difference must be 0 on the very first grab, as even a faint remnant of the mark would
    // count.
    CheckList moved{Qt::Unchecked};
    EXPECT_EQ(Distance(list.Grab(), moved.Grab()), 0);
}

// A locked study's lists keep their rows enabled (for the menu and the
// selection) but refuse checking: their boxes take the disabled look.
TEST_F(ToggleControlStylesTest, ListRowsThatRefuseCheckingShowTheDisabledBox) {
    QStandardItemModel model;
    for (const bool checkable : {true, false}) {
        auto* row = new QStandardItem(QStringLiteral("Moon"));
        row->setFlags(checkable ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsEnabled);
        // Both rows are given the checked state, so the flags are the only thing that can make
        // their boxes look different.
        row->setData(Qt::Checked, Qt::CheckStateRole);
        model.appendRow(row);
    }
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        for (const bool checkable : {true, false}) {
            SCOPED_TRACE(testing::Message() << (checkable ? "checkable" : "locked")
                                            << (variant == ThemeVariant::Light ? ", light" : ", dark"));
            QStyleOptionViewItem option;
            option.rect = QRect(0, 0, 18, 18);
            // The option says enabled and checked for both rows. The disabled look can therefore
            // come only from the flags of the item behind `index`, which the style has to look up.
            option.state = QStyle::State_Enabled | QStyle::State_On;
            option.index = model.index(checkable ? 0 : 1, 0);
            // With the box's rectangle at the origin, image and box coordinates are the same: (0,
            // 9) is halfway down the left outline and (2, 3) lies in the fill, away from the mark.
            QImage image(18, 18, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            QApplication::style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &option, &painter);
            painter.end();
            EXPECT_EQ(image.pixel(0, 9),
                      Key(checkable ? "ControlStrokeColorDefault" : "ControlStrokeColorDisabled", variant));
            EXPECT_EQ(image.pixel(2, 3),
                      Key(checkable ? "ControlFillColorDefault" : "ControlFillColorDisabled", variant));
        }
    }
}

TEST_F(ToggleControlStylesTest, TheThemeSwitchShowsAMoonOrASunInAnOutlinedTrackRecolouredByPointerAndDisabling) {
    struct Case {
        const char* Name;
        bool Checked;
        bool PointerOver;
        bool Enabled;
        const char* Color;
    };
    // One colour draws outline and icon alike. In the last row the switch is both disabled and
    // under the pointer, and the disabled colour wins.
    const Case cases[] = {
        {"moon at rest", false, false, true, "SystemChromeGrayColor"},
        {"sun at rest", true, false, true, "SystemChromeGrayColor"},
        {"pointer over", false, true, true, "TextFillColorPrimary"},
        {"disabled under the pointer", true, true, false, "ControlFillColorDisabled"},
    };
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.Name << (variant == ThemeVariant::Light ? ", light" : ", dark"));
            ThemeSwitch themeSwitch;
            themeSwitch.setChecked(c.Checked);
            themeSwitch.setEnabled(c.Enabled);
            // The switch is neither shown nor put in a layout, so it has to be given its preferred
            // size here; the pixel positions below depend on its being 36 by 23.
            themeSwitch.adjustSize();
            if (c.PointerOver) {
                PointAt(themeSwitch);
                EXPECT_TRUE(themeSwitch.IsTransitionRunning());  // fades, no jump
            }
            // Waited for in every case, not just under the pointer, so that whatever setChecked or
            // setEnabled set going is over too.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !themeSwitch.IsTransitionRunning(); }, 2000));
            const QImage image = themeSwitch.grab().toImage();
            const QRgb color = Key(c.Color, variant);

            EXPECT_EQ(themeSwitch.size(), QSize(36, 23));
            // Of rows 0 to 22, row 11 is the middle one, and column 18 is at the middle of the 36.
            EXPECT_EQ(image.pixel(0, 11), color);   // the outline
            EXPECT_EQ(image.pixel(18, 11), color);  // the disc both icons share
            // Inside the full moon, between two rays of the sun.
            EXPECT_EQ(image.pixel(24, 10) == color, !c.Checked);
            // The sun's upright ray fills whole pixels rather than blurring
            // over two (and the moon covers the same spot).
            EXPECT_EQ(image.pixel(18, 5), color);
            // Rows 5 and 17 both lie 6 from the middle row, so the ray is checked above and below
            // the disc.
            EXPECT_EQ(image.pixel(18, 17), color);
        }
    }
}

// The flat switch keeps one neutral track whether on or off; the knob's side
// and colour tell the state. Read once each change has finished.
TEST_F(ToggleControlStylesTest, AFlatToggleSwitchShowsTheTrackAndKnobOfItsStateInBothThemes) {
    // Focus and disabling are both tried with the pointer over the switch, to show which of the
    // looks prevails.
    enum class State { Rest, PointerOver, FocusUnderPointer, DisabledUnderPointer };
    struct Case {
        const char* Name;
        bool On;
        State Look;
        const char* TrackFill;
        const char* TrackStroke;
        const char* Knob;
    };
    // Under focus the track keeps its resting fill and takes the accent outline, while the knob
    // alone changes colour. A disabled switch shows nothing of the pointer, though it still keeps
    // the knob on the side of its state.
    const Case cases[] = {
        {"off at rest", false, State::Rest, "ControlFillColorDefault", "ControlStrokeColorDefault",
         "ControlStrokeColorDefault"},
        {"on at rest", true, State::Rest, "ControlFillColorDefault", "ControlStrokeColorDefault",
         "ControlStrokeColorSecondary"},
        {"on under the pointer", true, State::PointerOver, "ControlFillColorSecondary", "ControlStrokeColorSecondary",
         "TextFillColorSecondary"},
        {"off, focused under the pointer", false, State::FocusUnderPointer, "ControlFillColorDefault",
         "SystemAccentColor", "TextFillColorTertiary"},
        {"on, disabled under the pointer", true, State::DisabledUnderPointer, "ControlFillColorDisabled",
         "ControlStrokeColorDisabled", "GlyphDisabledColor"},
    };
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.Name << (variant == ThemeVariant::Light ? ", light" : ", dark"));
            QWidget window;
            // The window owns the layout and, once they are added, the button and the switch, so
            // each case cleans up after itself.
            auto* layout = new QHBoxLayout(&window);
            auto* elsewhere = new QPushButton(QStringLiteral("Elsewhere"));  // holds the focus at rest
            auto* toggle = new ToggleSwitch();
            layout->addWidget(elsewhere);
            layout->addWidget(toggle);
            Ulzo::Controls::SetStyleClasses(toggle, ToggleSwitch::FlatClass);
            toggle->setText(QStringLiteral("Sidereal"));
            toggle->setChecked(c.On);
            window.show();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            (c.Look == State::FocusUnderPointer ? static_cast<QWidget*>(toggle) : elsewhere)
                ->setFocus(Qt::TabFocusReason);
            if (c.Look != State::Rest) PointAt(*toggle);
            // Disabled last, when the pointer is already there, so the disabled look has to
            // replace the lit one.
            if (c.Look == State::DisabledUnderPointer) toggle->setEnabled(false);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !toggle->IsTransitionRunning(); }, 2000));

            const QImage image = toggle->grab().toImage();
            const QRect track = toggle->TrackRect();
            // The knob is read 10 pixels in from the end it rests at. For a track from x = 0 to x
            // = 39, that is 29 when on and 10 when off.
            const int knobX = c.On ? track.right() - 10 : track.left() + 10;
            EXPECT_EQ(image.pixel(track.center().x(), track.top()), Key(c.TrackStroke, variant));
            // The centre of the track is clear of the knob at either end, so it shows the bare
            // fill.
            EXPECT_EQ(image.pixel(track.center()), Key(c.TrackFill, variant));
            EXPECT_EQ(image.pixel(knobX, track.center().y()), Key(c.Knob, variant));
            // Nothing drawn behind the track: the window shows through.
            EXPECT_EQ(image.pixel(0, 0), window.palette().color(QPalette::Window).rgba());
        }
    }
}

TEST_F(ToggleControlStylesTest, AToggleSwitchWithoutTheFlatClassFillsTheTrackOfAnOnSwitchWithTheAccent) {
    AppTheme::Instance().SetVariant(ThemeVariant::Light);
    ToggleSwitch toggle;
    toggle.setChecked(true);
    toggle.adjustSize();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toggle.IsTransitionRunning(); }, 2000));
    // The same spot shows a neutral fill on a flat switch that is on, so this pixel tells the two
    // looks apart.
    EXPECT_EQ(toggle.grab().toImage().pixel(toggle.TrackRect().center()),
              Key("SystemAccentColor", ThemeVariant::Light));
}

// A caption's text starts at its padding, 2 pixels in, its first letter's
// own bearing aside.
TEST_F(ToggleControlStylesTest, ALabelsTextStartsAtItsPadding) {
    for (const char* styleClass : {"regularLabel", "titleLabel"}) {
        SCOPED_TRACE(styleClass);
        QWidget window;
        auto* label = new QLabel(QStringLiteral("Location"), &window);
        Ulzo::Controls::SetStyleClasses(label, QString::fromLatin1(styleClass));
        label->move(10, 10);
        window.resize(120, 50);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QImage image = label->grab().toImage();
        // A letter may reach left of its origin, which gives a negative bearing; that counts as 0
        // here.
        const int bearing = std::max(0, label->fontMetrics().leftBearing(QLatin1Char('L')));
        // One pixel of tolerance allows for smoothed letter edges: a bearing of 1 expects 3 and
        // accepts 2 to 4.
        EXPECT_NEAR(InkBounds(image, image.rect()).left(), 2 + bearing, 1);
    }
}

TEST_F(ToggleControlStylesTest, LabelsTakeTheirClassSizeAndColour) {
    AppTheme::Instance().SetVariant(ThemeVariant::Light);
    struct Case {
        const char* Class;
        bool Enabled;
        int PixelSize;
        const char* Color;
        double Opacity;
    };
    // The two classes treat disabling differently: a regular label keeps its colour and its
    // opacity of 0.95, a title changes to the disabled text colour.
    for (const Case& c : {Case{"regularLabel", true, 11, "TextFillColorPrimary", 0.95},
                          Case{"regularLabel", false, 11, "TextFillColorPrimary", 0.95},
                          Case{"titleLabel", true, 13, "TextFillColorPrimary", 1.0},
                          Case{"titleLabel", false, 13, "TextFillColorDisabled", 1.0}}) {
        SCOPED_TRACE(testing::Message() << c.Class << (c.Enabled ? "" : ", disabled"));
        QLabel label(QStringLiteral("Start Date"));
        Ulzo::Controls::SetStyleClasses(&label, QString::fromLatin1(c.Class));
        label.setEnabled(c.Enabled);
        // A widget is normally polished when first shown. This label never is, so without this
        // call it might still have its plain font and palette.
        label.ensurePolished();
        EXPECT_EQ(label.font().pixelSize(), c.PixelSize);
        const auto group = c.Enabled ? QPalette::Active : QPalette::Disabled;
        QColor expected = ColorSets::Color(c.Color, ThemeVariant::Light);
        // Replaces the key's own alpha rather than multiplying it, so 1.0 expects a fully opaque
        // colour whatever the key holds.
        expected.setAlphaF(static_cast<float>(c.Opacity));
        EXPECT_EQ(label.palette().color(group, QPalette::WindowText).rgba(), expected.rgba());
    }
}
