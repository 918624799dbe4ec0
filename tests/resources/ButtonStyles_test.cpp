/*
 * Checks the look of push buttons by their style class: fill, border, glyph and size at rest,
 * under the pointer, pressed, focused and disabled, in both themes. Most tests put one button into
 * a Stage, grab its window and compare pixels at the button's centre and top edge with the theme's
 * colour keys laid over the window's ground. Presses and menu item fills are animated, so those
 * tests look at the first frame and then wait for the end state. The theme is set before a Stage
 * is built, except where the switch itself is tested.
 */
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "ColourBlend.h"
#include "LooksSettle.h"
#include "ThemeFixture.h"
#include "controls/PresetsFlyoutMenu.h"
#include "controls/WidgetMarkers.h"
#include "resources/ColorSets.h"
#include "resources/IconGeometries.h"

using namespace Ulzo::DialogServices;
using namespace Ulzo::Resources;

namespace {

// The failure messages print the number of the state, from 0 for Rest to 3 for Disabled.
enum class State { Rest, Hover, Pressed, Disabled };

// Allows a difference of 2 in each channel for the rounding of blended colours: 0x2A matches 0x2C
// but not 0x2D. Alpha is not compared.
bool IsNear(const QColor& actual, const QColor& expected) {
    return std::max({std::abs(actual.red() - expected.red()), std::abs(actual.green() - expected.green()),
                     std::abs(actual.blue() - expected.blue())}) <= 2;
}

// Does not end the test, so the remaining cases still run after a mismatch.
void ExpectNear(const QColor& actual, const QColor& expected, const std::string& what) {
    EXPECT_TRUE(IsNear(actual, expected))
        << what << ": " << actual.name().toStdString() << " instead of " << expected.name().toStdString();
}

// A button alone in a window of the base background, put in the state.
struct Stage {
    // Declared before the button, which takes it as its parent. The window owns the button and
    // deletes it, so Stage must not.
    QWidget window;
    QPushButton* button = new QPushButton(&window);

    Stage(const QString& styleClass, State state) {
        Ulzo::Controls::SetStyleClasses(button, styleClass);
        auto* layout = new QHBoxLayout(&window);
        // The margin keeps the window's ground visible around the button.
        layout->setContentsMargins(10, 10, 10, 10);
        layout->addWidget(button);
        window.show();
        if (state == State::Hover) {
            // The pointer can only enter a window that is on screen. These are EXPECTs because the
            // fatal assertions return from the function, which a constructor does not allow.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
            QTest::mouseMove(button);
            Grab();  // past the fills that fade in, which start at a paint
            EXPECT_TRUE(LooksSettle([&] { return AnimationsStopped(window); }));
        }
        // Gives the pressed look without a click, and does not wait: the transition is only
        // beginning when the constructor returns.
        if (state == State::Pressed) button->setDown(true);
        if (state == State::Disabled) button->setEnabled(false);
    }

    // Paints the window anew at each call, so two calls may show two different frames of a
    // transition.
    QImage Grab() { return window.grab().toImage(); }
    // In window coordinates, used directly as image pixels; the two agree at a device pixel ratio
    // of 1.
    QPoint Centre() const { return button->geometry().center(); }
    // The border's top row at mid-width, well away from the corners.
    QPoint TopEdge() const { return QPoint(button->geometry().center().x(), button->geometry().top()); }
};

}  // namespace

using ButtonStylesTest = ThemeTest;

TEST_F(ButtonStylesTest, PushButtonsTakeTheFillAndBorderOfTheirClassStateAndTheme) {
    struct Case {
        const char* StyleClass;
        State Look;
        const char* Fill;
        const char* Border;
    };
    // Pressed is missing here because it is animated and has tests of its own. The menu item
    // button names one key for fill and border, so no separate frame shows.
    const Case cases[] = {
        {"regularButton", State::Rest, "ControlFillColorDefault", "ControlStrokeColorDefault"},
        {"regularButton", State::Hover, "ControlFillColorSecondary", "ControlStrokeColorSecondary"},
        {"regularButton", State::Disabled, "ControlFillColorDisabled", "ControlStrokeColorDisabled"},
        {"runButton", State::Rest, "SystemAccentBackgroundColor", "ControlStrokeColorDefault"},
        {"runButton", State::Hover, "SystemAccentBackgroundColorLight1", "ControlStrokeColorDefault"},
        {"runButton", State::Disabled, "ControlFillColorDisabled", "ControlStrokeColorDisabled"},
        {"inlineButton", State::Hover, "ControlFillColorSecondary", "ControlStrokeColorSecondary"},
        {"presetButton", State::Hover, "ControlFillColorSecondary", "ControlStrokeColorSecondary"},
        {"toolbarButton", State::Rest, "ControlFillColorDefault", "ControlStrokeColorDefault"},
        {"toolbarButton", State::Hover, "ControlFillColorSecondary", "ControlStrokeColorSecondary"},
        {"toolbarButton", State::Disabled, "ControlFillColorDisabled", "ControlStrokeColorDisabled"},
        {"menuItemButton", State::Hover, "ControlFillColorSecondary", "ControlFillColorSecondary"},
    };
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        const QColor ground = Key("SolidBackgroundFillColorBase", variant);
        for (const Case& c : cases) {
            // A fresh button for each case, so that no hover or running transition carries over
            // from the last one.
            Stage stage(QString::fromLatin1(c.StyleClass), c.Look);
            const QImage image = stage.Grab();
            // A disabled button is drawn at 0.9 opacity, so a tenth of the window's ground shows
            // through both its fill and its border.
            const double opacity = c.Look == State::Disabled ? 0.9 : 1.0;
            const std::string what = std::string(c.StyleClass) + " state " + std::to_string(static_cast<int>(c.Look)) +
                                     (variant == ThemeVariant::Dark ? " dark" : " light");
            ExpectNear(image.pixelColor(stage.Centre()), Over(Key(c.Fill, variant), opacity, ground), what + " fill");
            ExpectNear(image.pixelColor(stage.TopEdge()), Over(Key(c.Border, variant), opacity, ground),
                       what + " border");
        }
    }
}

TEST_F(ButtonStylesTest, ARegularButtonAtRestShowsTheDesignedColoursAndFollowsASwitchOfTheme) {
    struct Case {
        ThemeVariant Variant;
        QRgb Fill;
        QRgb Border;
        QRgb Text;
    };
    AppTheme::Instance().SetVariant(ThemeVariant::Light);
    Stage stage(QStringLiteral("regularButton"), State::Rest);
    // The full block covers the centre, so the pixel there is the pure text colour rather than the
    // softened edge of a letter.
    stage.button->setText(QStringLiteral("█"));
    for (const Case& c : {Case{ThemeVariant::Light, 0xFFF7F8FA, 0xFF747D8B, 0xFF14181E},
                          Case{ThemeVariant::Dark, 0xFF2A3542, 0xFF4C5A7A, 0xFFD5DDE4}}) {
        // The same button goes through both variants, so the second pass checks that one already
        // on screen is restyled.
        AppTheme::Instance().SetVariant(c.Variant);
        const QImage image = stage.Grab();
        EXPECT_EQ(image.pixel(stage.TopEdge()), c.Border);
        EXPECT_EQ(image.pixel(stage.Centre()), c.Text);
        // Eight pixels in and four down from the corner is inside the border and beside the block,
        // where the fill alone shows.
        EXPECT_EQ(image.pixel(stage.button->geometry().topLeft() + QPoint(8, 4)), c.Fill);
    }
}

TEST_F(ButtonStylesTest, ButtonsKeepTheSizeOfTheirClassWhateverTheCaption) {
    struct Case {
        const char* StyleClass;
        QSize Size;
    };
    for (const Case& c : {Case{"regularButton", {80, 26}}, Case{"runButton", {80, 26}}, Case{"toolbarButton", {28, 28}},
                          Case{"inlineButton", {24, 24}}, Case{"editButton", {24, 24}}, Case{"layoutButton", {17, 12}},
                          Case{"textBoxButton", {24, 24}}}) {
        Stage stage(QString::fromLatin1(c.StyleClass), State::Rest);
        // The caption is far wider than 80 pixels, the widest size listed, so a width that
        // followed the text would show.
        stage.button->setText(QStringLiteral("A caption far wider than any of these buttons"));
        // Lets the window take the size its layout asks for; the button then has the size its own
        // hints allow.
        stage.window.adjustSize();
        EXPECT_EQ(stage.button->size(), c.Size) << c.StyleClass;
    }
}

// Pressing shrinks a button about its centre and releasing grows it back,
// each over a short transition: the first frame after the change still shows
// the size it left, and the end state follows.
TEST_F(ButtonStylesTest, APressedButtonShrinksAroundItsCentreOverAShortTransitionAndGrowsBackOnRelease) {
    struct Case {
        const char* StyleClass;
        const char* PressedFill;
    };
    AppTheme::Instance().SetVariant(ThemeVariant::Light);
    const QColor ground = Key("SolidBackgroundFillColorBase", ThemeVariant::Light);
    // The square button beside a field keeps its pointer-over colours while
    // pressed; the regular button darkens.
    for (const Case& c :
         {Case{"regularButton", "ControlFillColorTertiary"}, Case{"textBoxButton", "ControlFillColorSecondary"}}) {
        SCOPED_TRACE(c.StyleClass);
        Stage stage(QString::fromLatin1(c.StyleClass), State::Rest);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage.window));
        // Grabs a new image at each call, so the waits below watch the transition move.
        const auto topEdge = [&] { return stage.Grab().pixelColor(stage.TopEdge()); };
        // The border at rest is measured here and serves as the target for the end of the release.
        const QColor border = topEdge();
        // If border and ground looked alike, the waits below would succeed without any movement.
        ASSERT_FALSE(IsNear(border, ground));

        stage.button->setDown(true);
        // Grabbed straight after the press, with no events handled in between, so the transition
        // has had no time to show.
        EXPECT_FALSE(IsNear(topEdge(), ground)) << "the first frame of the press is full size";
        // The top edge moves in by 5 % of the height, leaving the window's ground.
        EXPECT_TRUE(QTest::qWaitFor([&] { return IsNear(topEdge(), ground); }, 2000));
        ExpectNear(stage.Grab().pixelColor(stage.Centre()), Key(c.PressedFill, ThemeVariant::Light), "pressed fill");

        stage.button->setDown(false);
        // The first frame still has the shrunken size, so the top row shows the ground until the
        // button has grown back.
        ExpectNear(topEdge(), ground, "first frame of the release");
        EXPECT_TRUE(QTest::qWaitFor([&] { return IsNear(topEdge(), border); }, 2000));
    }
}

TEST_F(ButtonStylesTest, AButtonWithoutAClassKeepsTheToolkitLook) {
    // The button is given a class and then loses it, so the styling has to be taken off again,
    // with no graphics effect left behind.
    Stage stage(QStringLiteral("regularButton"), State::Rest);
    Ulzo::Controls::SetStyleClasses(stage.button, QString());
    EXPECT_EQ(stage.button->graphicsEffect(), nullptr);
}

TEST_F(ButtonStylesTest, AToolbarGlyphKeepsItsColourUntilTheButtonIsDisabled) {
    struct Case {
        ThemeVariant Variant;
        QRgb Glyph;
        QRgb Disabled;
    };
    for (const Case& c :
         {Case{ThemeVariant::Light, 0xFFDC2626, 0xFF9CA3AF}, Case{ThemeVariant::Dark, 0xFFCA595D, 0xFF4C5A7A}}) {
        AppTheme::Instance().SetVariant(c.Variant);
        for (const State state : {State::Rest, State::Hover, State::Pressed, State::Disabled}) {
            Stage stage(QStringLiteral("toolbarButton"), state);
            // The icon is set once the button is already in its state, so the glyph must take that
            // state's colour when it is painted.
            stage.button->setIconSize(QSize(16, 16));
            stage.button->setIcon(IconGeometries::GlyphIcon("DeleteItemGeometry", 7));
            // The glyph covers the centre, and a press shrinks the button about that point, so the
            // same pixel serves all four states.
            const QColor pixel = stage.Grab().pixelColor(stage.Centre());
            if (state == State::Disabled)
                ExpectNear(pixel,
                           Over(QColor::fromRgb(c.Disabled), 0.9, Key("SolidBackgroundFillColorBase", c.Variant)),
                           "disabled glyph");
            else
                ExpectNear(pixel, QColor::fromRgb(c.Glyph),
                           "glyph in state " + std::to_string(static_cast<int>(state)));
        }
    }
}

TEST_F(ButtonStylesTest, AMenuItemButtonsFillFadesOutWhilePressedAndBackInOnRelease) {
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        // The Hover stage has already waited for the fill to fade in, so the first comparison sees
        // the finished colour.
        Stage stage(QStringLiteral("menuItemButton"), State::Hover);
        const QColor ground = Key("SolidBackgroundFillColorBase", variant);
        const QColor fill = Key("ControlFillColorSecondary", variant);
        ExpectNear(stage.Grab().pixelColor(stage.Centre()), fill, "under the pointer");

        // Grabs the centre afresh each time it is asked, until the colour is within the tolerance
        // or the wait gives up.
        const auto settlesTo = [&](const QColor& colour) {
            return LooksSettle([&] { return IsNear(stage.Grab().pixelColor(stage.Centre()), colour); });
        };
        stage.button->setDown(true);
        EXPECT_TRUE(settlesTo(ground));
        // The wait only says whether the colour was reached; this comparison names both colours on
        // a failure.
        ExpectNear(stage.Grab().pixelColor(stage.Centre()), ground, "pressed");

        stage.button->setDown(false);
        // Right after the release the fill must not be back at once, or there would be no
        // transition. The comparison is exact, so even a nearly finished fade would pass.
        EXPECT_NE(stage.Grab().pixelColor(stage.Centre()).rgb(), fill.rgb()) << "the fill fades back in";
        EXPECT_TRUE(settlesTo(fill));
        ExpectNear(stage.Grab().pixelColor(stage.Centre()), fill, "released");

        // Disabled while the pointer is still over it: the hover fill must fade away again.
        stage.button->setEnabled(false);
        EXPECT_TRUE(settlesTo(ground));
        ExpectNear(stage.Grab().pixelColor(stage.Centre()), ground, "disabled");
    }
}

TEST_F(ButtonStylesTest, AFocusedButtonShowsTheHoverColoursWithAThickerBorder) {
    for (const char* styleClass : {"regularButton", "toolbarButton", "inlineButton"}) {
        AppTheme::Instance().SetVariant(ThemeVariant::Dark);
        Stage stage(QString::fromLatin1(styleClass), State::Rest);
        // A widget has the keyboard focus only in the active window, so hasFocus below depends on
        // this and on the wait.
        stage.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&stage.window));
        // The reason is Tab, as when the focus arrives from the keyboard rather than by a click.
        stage.button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(stage.button->hasFocus());
        const QImage image = stage.Grab();
        const QColor border = Key("ControlStrokeColorSecondary", ThemeVariant::Dark);
        ExpectNear(image.pixelColor(stage.TopEdge()), border, std::string(styleClass) + " outer border");
        // The row below the outer edge has the border colour too, which makes the border two
        // pixels thick; a thin one would show the fill here.
        ExpectNear(image.pixelColor(stage.TopEdge() + QPoint(0, 1)), border, std::string(styleClass) + " inner border");
        ExpectNear(image.pixelColor(stage.Centre()), Key("ControlFillColorSecondary", ThemeVariant::Dark),
                   std::string(styleClass) + " fill");
    }
}

// The presets button stands in a 16-pixel column beside the location field; a
// wider button lost its right edge there.
TEST_F(ButtonStylesTest, ThePresetsButtonIsSixteenWideWithItsWholeFrameInBothThemes) {
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        Ulzo::Controls::PresetsFlyoutMenu presets;
        presets.show();
        auto* button = presets.findChild<QPushButton*>();
        ASSERT_NE(button, nullptr);
        // The hint is what a layout will ask for and the width is what the button got; both have
        // to be 16 to fit the column.
        EXPECT_EQ(button->sizeHint().width(), 16);
        EXPECT_EQ(button->width(), 16);
        // The button is grabbed by itself, so columns 0 and width - 1 are its own outer edges, and
        // a frame cut off on the right would be missed there.
        const QImage image = button->grab().toImage();
        const QColor border = Key("ControlStrokeColorDefault", variant);
        const int middle = image.height() / 2;
        ExpectNear(image.pixelColor(0, middle), border, "left edge");
        ExpectNear(image.pixelColor(image.width() - 1, middle), border, "right edge");
    }
}

// A locked study's presets button fades to half, chevron and all: the chevron
// keeps the primary text colour under that fade rather than turning grey.
TEST_F(ButtonStylesTest, TheDisabledPresetsChevronIsThePrimaryTextAtHalfOpacity) {
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        SCOPED_TRACE(variant == ThemeVariant::Dark ? "dark" : "light");
        AppTheme::Instance().SetVariant(variant);
        QWidget window;
        auto* presets = new Ulzo::Controls::PresetsFlyoutMenu(&window);
        presets->move(10, 10);
        window.resize(60, 50);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto* button = presets->findChild<QPushButton*>();
        ASSERT_NE(button, nullptr);
        const auto shot = [&] { return window.grab().toImage(); };
        // The button's geometry is relative to the flyout, so it is moved by the flyout's position
        // into the coordinates of the window's image.
        const QRect face = button->geometry().translated(presets->pos());
        const QPoint faceSpot(face.center().x(), face.top() + 3);  // above the chevron

        // Where the chevron covers most, and how much, from the enabled button.
        const QImage enabled = shot();
        const QColor primary = Key("TextFillColorPrimary", variant);
        const QColor restFace = enabled.pixelColor(faceSpot);
        QPoint strongest;
        // Starts below zero so that the first pixel is taken even when it equals the face.
        int most = -1;
        // Skips two pixels on every side, so the frame cannot be mistaken for the chevron.
        for (int y = face.top() + 2; y < face.bottom() - 1; ++y)
            for (int x = face.left() + 2; x < face.right() - 1; ++x) {
                const QColor pixel = enabled.pixelColor(x, y);
                // The sum over the three channels, so a strong difference in one colour counts as
                // much as small ones in all.
                const int distance = std::abs(pixel.red() - restFace.red()) + std::abs(pixel.green() - restFace.green()) +
                                     std::abs(pixel.blue() - restFace.blue());
                if (distance > most) most = distance, strongest = QPoint(x, y);
            }
        // How far the pixel has gone from the face to the text colour. With red 247 for the face,
        // 20 for the text and 43 for the pixel, it is -204 / -227, about 0.9. The red of text and
        // face must differ, or this divides by zero.
        const double coverage = (enabled.pixelColor(strongest).red() - restFace.red()) /
                                static_cast<double>(primary.red() - restFace.red());
        // A thinner stroke would make the disabled pixel too faint to tell primary text from grey.
        ASSERT_GT(coverage, 0.5);

        presets->SetIsLocked(true);
        const QImage disabled = shot();
        const QColor fill = Key("ControlFillColorDisabled", variant);
        const QColor shownFace = disabled.pixelColor(faceSpot);
        // The shown face is already half fill and half ground. The chevron moves the fill towards
        // the text by its coverage, and the half opacity halves that step. With face 240, fill
        // 230, text 20 and coverage 0.8 the result is 240 + 0.4 * -210 = 156.
        const auto expected = [&](int face, int fillValue, int text) {
            return qRound(face + 0.5 * coverage * (text - fillValue));
        };
        const QColor chevron = disabled.pixelColor(strongest);
        ExpectNear(chevron,
                   QColor(expected(shownFace.red(), fill.red(), primary.red()),
                          expected(shownFace.green(), fill.green(), primary.green()),
                          expected(shownFace.blue(), fill.blue(), primary.blue())),
                   "the chevron's strongest pixel");
    }
}
