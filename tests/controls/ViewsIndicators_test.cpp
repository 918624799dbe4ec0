/*
 * Checks a percentage bar and a status lamp with a caption, both in the values they report and in
 * the pixels they draw. Values go in through setters; fades then advance on the event loop, so the
 * tests wait until the reported opacity or colour settles before they look. Drawing is judged on
 * grabbed images by exact colours, which the tests choose through the theme lookup. That lookup
 * belongs to a single shared ThemeResources object, so a test that replaces it has to clear it
 * again.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPropertyAnimation>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "controls/ProgressIndicator.h"
#include "controls/StatusIndicator.h"
#include "controls/StatusLamp.h"
#include "controls/ThemeResources.h"
#include "controls/WidgetMarkers.h"

namespace {

using namespace Ulzo::Controls;

// This is a limit in milliseconds. qWaitFor returns as soon as its condition holds, so a generous
// value costs time only when a test fails.
constexpr int AfterTransition = 2000;

TEST(ProgressIndicatorTest, ShowsThePercentageAsGivenAndKeepsTheBarInRange) {
    ProgressIndicator indicator;
    EXPECT_EQ(indicator.DisplayedText(), "0%");
    struct Case {
        int Percent;
        // The text shows the number as it was given, while the bar holds it to 0 to 100: 130 reads
        // "130%" on a full bar, and -5 reads "-5%" on an empty one.
        QString Text;
        int Bar;
    } cases[] = {{42, "42%", 42}, {100, "100%", 100}, {130, "130%", 100}, {-5, "-5%", 0}, {0, "0%", 0}};
    for (const auto& c : cases) {
        indicator.SetPercentComplete(c.Percent);
        EXPECT_EQ(indicator.DisplayedText(), c.Text);
        EXPECT_EQ(indicator.BarValue(), c.Bar);
    }
}

TEST(ProgressIndicatorTest, FadesInWhileRunningAndOutAfterwardKeepingItsSize) {
    ProgressIndicator indicator;
    indicator.show();
    // The widget is shown but its content starts out fully transparent, because nothing is running
    // yet.
    EXPECT_EQ(indicator.ContentOpacity(), 0.0);
    const QSize size = indicator.sizeHint();
    EXPECT_GE(size.width(), 165);

    indicator.SetIsRunning(true);
    EXPECT_LT(indicator.ContentOpacity(), 1.0);  // fades, no jump
    EXPECT_TRUE(QTest::qWaitFor([&] { return indicator.ContentOpacity() == 1.0; }, AfterTransition));

    indicator.SetIsRunning(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return indicator.ContentOpacity() == 0.0; }, AfterTransition));
    // Only the opacity goes to 0. The widget stays visible with the same size hint, so a layout
    // around it does not shift when a run ends.
    EXPECT_TRUE(indicator.isVisible());
    EXPECT_EQ(indicator.sizeHint(), size);
    EXPECT_EQ(indicator.focusPolicy(), Qt::NoFocus);
}

// Colours the track, fill and text tell apart from each other and the ground.
class ProgressIndicatorLooksTest : public testing::Test {
protected:
    // The helpers below compare pixels for exact equality, so these colours must differ from one
    // another and from whatever ground the bar is drawn on.
    static inline const QColor Outline{0x4C, 0x5A, 0x7A};
    static inline const QColor Fill{0xE8, 0x70, 0x30};
    static inline const QColor Text{0x10, 0xA0, 0x10};
    // The outline's left edge is at x = 1 and the border takes 2 pixels, so the inside begins at x
    // = 3.
    static constexpr int BarLeft = 1;
    static constexpr int Border = 2;

    void SetUp() override {
        ThemeResources::Instance().SetLookup([](const QString& key) -> std::optional<QColor> {
            if (key == "ControlStrokeColorDefault") return Outline;
            if (key == "SystemAccentColorLight2") return Fill;
            if (key == "TextFillColorPrimary") return Text;
            return std::nullopt;
        });
    }
    // GoogleTest runs this even after a failed ASSERT in the test body, so the colours never leak
    // into later tests.
    void TearDown() override { ThemeResources::Instance().SetLookup({}); }

    // The fill's width along the inside's lowest row, below the text.
    static int FillWidth(const QImage& image) {
        // For an image 24 pixels high this is row 21, the last one inside the border.
        const int y = image.height() - 1 - Border;
        int x = BarLeft + Border;
        while (x < image.width() && image.pixelColor(x, y) == Fill) ++x;
        // The result is 0 when the first inside pixel is not fill, as on an empty bar.
        return x - BarLeft - Border;
    }
    // Fill colour right of where the fill ends: what a repaint of the text
    // alone leaves behind it.
    static bool FillBeyond(const QImage& image, int fillWidth) {
        // The search starts one pixel past the end of the fill, which leaves room for a blended
        // edge pixel. That matches the one pixel of tolerance in the width checks.
        for (int y = Border; y < image.height() - Border; ++y)
            for (int x = BarLeft + Border + fillWidth + 1; x < image.width() - Border; ++x)
                if (image.pixelColor(x, y) == Fill) return true;
        return false;
    }
    // The right end of the text: any pixel of the inside that is neither
    // fill nor ground.
    static int TextRight(const QImage& image) {
        // The lower right corner of the inside is away from the text. On a full bar this pixel has
        // the fill colour itself, so ground and fill are then the same and anything else still
        // counts as text.
        const QColor ground = image.pixelColor(image.width() - 1 - Border, image.height() - 1 - Border);
        // It stays -1 when no text is found, which the caller's check for a value above 0 catches.
        int right = -1;
        for (int y = Border; y < image.height() - Border; ++y)
            for (int x = BarLeft + Border; x < image.width() - Border; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel != Fill && pixel != ground) right = std::max(right, x);
            }
        return right;
    }
};

// A run's progress is read against a visible track, and the percent sign
// does not wander as the number grows.
TEST_F(ProgressIndicatorLooksTest, DrawsItsTrackFromTheThemeAndKeepsThePercentSignInPlace) {
    ProgressIndicator indicator;
    indicator.SetIsRunning(true);
    indicator.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&indicator));
    ASSERT_TRUE(QTest::qWaitFor([&] { return indicator.ContentOpacity() == 1.0; }, AfterTransition));
    std::optional<int> signRight;
    // These values have one, two and three digits, so the text changes its width while the right
    // end of the percent sign has to stay where it was.
    for (const int percent : {0, 7, 42, 100}) {
        SCOPED_TRACE(percent);
        indicator.SetPercentComplete(percent);
        const QImage image = indicator.grab().toImage();
        const int y = image.height() - 1;
        EXPECT_EQ(image.pixelColor(BarLeft, image.height() / 2), Outline);  // the track's outline, on every side
        EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() / 2), Outline);
        EXPECT_EQ(image.pixelColor(image.width() / 2, 0), Outline);
        EXPECT_EQ(image.pixelColor(image.width() / 2, y), Outline);
        // The left margin is taken off once and the border on both sides. The indicator has its
        // natural size here, so the width is read from the image.
        const int inside = image.width() - BarLeft - 2 * Border;
        EXPECT_NEAR(FillWidth(image), inside * percent / 100, 1);
        const int right = TextRight(image);
        EXPECT_GT(right, 0);
        if (signRight) {
            EXPECT_EQ(right, *signRight);
        }
        // Each pass is compared with the one before it; the first has nothing to compare with and
        // only sets the value.
        signRight = right;
    }
}

// During a run the percentage moves by one at a time, each a repaint of its
// own; what reaches the window after each step is the bar of that step,
// with nothing of the fill past its end, behind the digits or elsewhere.
TEST_F(ProgressIndicatorLooksTest, TheFillFollowsEveryStepOfARun) {
    QWidget window;
    auto* indicator = new ProgressIndicator(&window);
    indicator->move(10, 10);
    // The size is fixed so that the steps are known: the inside is 166 - 1 - 4 = 161 pixels wide,
    // and 50 percent should fill 161 * 50 / 100 = 80 of them.
    indicator->resize(166, 24);
    window.resize(200, 50);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    indicator->SetIsRunning(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return indicator->ContentOpacity() == 1.0; }, AfterTransition));
    const int inside = indicator->width() - BarLeft - 2 * Border;
    const auto inTheWindow = [&] {
        // This reads what is really on the screen, including pixels that an incomplete repaint
        // left behind. The window is the direct parent, so the indicator's geometry is already in
        // the window's coordinates.
        return window.screen()->grabWindow(window.winId()).toImage().copy(indicator->geometry());
    };
    for (int percent = 1; percent <= 100; ++percent) {
        SCOPED_TRACE(percent);
        indicator->SetPercentComplete(percent);
        // The step's repaint reaches the window on a later turn of the loop.
        EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(FillWidth(inTheWindow()) - inside * percent / 100) <= 1; },
                                    AfterTransition));
        // grab() renders the widget afresh, so a fault in both images points to the drawing
        // itself, and a fault in the window alone to the area that was repainted.
        const std::pair<const char*, QImage> images[] = {{"its own rendering", indicator->grab().toImage()},
                                                         {"the window", inTheWindow()}};
        for (const auto& [where, image] : images) {
            const int fill = FillWidth(image);
            // ASSERT ends the test at the first wrong step, because the steps after it would most
            // likely fail in the same way.
            ASSERT_NEAR(fill, inside * percent / 100, 1) << where;
            ASSERT_FALSE(FillBeyond(image, fill)) << where;
        }
    }
}

TEST(StatusIndicatorTest, LampColourFollowsTheStatusThroughAFade) {
    StatusIndicator indicator;
    StatusLamp& lamp = indicator.Lamp();
    EXPECT_EQ(lamp.DisplayedColors().Filling[0], QColor::fromRgba(0xFFFFA500));  // no status yet: amber
    EXPECT_FALSE(lamp.DisplayedColors().Bloom);

    indicator.SetStatus(true);
    // The lamp reports a running transition as soon as the status is set, so the wait on the next
    // line cannot end before the fade has begun.
    EXPECT_TRUE(lamp.IsTransitionRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lamp.IsTransitionRunning(); }, AfterTransition));
    EXPECT_EQ(lamp.DisplayedColors().Filling[0], QColor::fromRgba(0xFF008000));
    EXPECT_FALSE(lamp.DisplayedColors().Bloom);

    indicator.SetStatus(false);
    // This waits only until the colour has left green, so that the value read next comes from
    // inside the fade. A lamp that jumped would already be red and fail the check after it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lamp.DisplayedColors().Filling[0] != QColor::fromRgba(0xFF008000); },
                                AfterTransition));
    const QColor midway = lamp.DisplayedColors().Filling[0];
    EXPECT_NE(midway, QColor::fromRgba(0xFFFF0000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lamp.IsTransitionRunning(); }, AfterTransition));
    EXPECT_EQ(lamp.DisplayedColors().Filling[0], QColor::fromRgba(0xFFFF0000));
    EXPECT_TRUE(lamp.DisplayedColors().Bloom);  // the red glow
}

TEST(StatusIndicatorTest, PaintsTheLampInItsStateColour) {
    StatusIndicator indicator;
    indicator.SetSize(40);
    indicator.SetStatus(true);
    indicator.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !indicator.Lamp().IsTransitionRunning(); }, AfterTransition));
    const QImage image = indicator.Lamp().grab().toImage();
    // The pixel lies on the vertical middle line, three quarters of the way down. Only the order
    // of the channels is compared, so shading does not matter, yet a lamp still amber (red 255,
    // green 165) would fail.
    const QColor lower = image.pixelColor(image.width() / 2, image.height() * 3 / 4);
    EXPECT_GT(lower.green(), lower.red());
}

TEST(StatusIndicatorTest, SizeVisibilityAndCaption) {
    StatusIndicator indicator;
    EXPECT_EQ(indicator.Lamp().size(), QSize(18, 18));
    indicator.SetSize(30);
    // Minimum and maximum are set to the same value, so no layout can stretch or squeeze the lamp.
    EXPECT_EQ(indicator.Lamp().minimumSize(), QSize(30, 30));
    EXPECT_EQ(indicator.Lamp().maximumSize(), QSize(30, 30));
    EXPECT_EQ(indicator.Lamp().objectName(), "StatusCheckBox");

    indicator.SetText("Saved");
    EXPECT_EQ(indicator.Caption().text(), "Saved");
    indicator.SetText("");
    EXPECT_TRUE(indicator.Caption().text().isEmpty());

    // A child counts as visible only while its parent is shown, so without this the last check
    // could not hold.
    indicator.show();
    indicator.SetVisible(false);
    EXPECT_FALSE(indicator.Lamp().isVisible());
    EXPECT_FALSE(indicator.Caption().isVisible());
    indicator.SetVisible(true);
    EXPECT_TRUE(indicator.Lamp().isVisible());
}

TEST(StatusIndicatorTest, TheUserCannotToggleOrFocusTheLamp) {
    StatusIndicator indicator;
    indicator.SetStatus(true);
    indicator.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&indicator));
    // A click and the space bar are how a user toggles an ordinary check box. QTest sends both
    // straight to the lamp, so the key arrives although the lamp takes no focus.
    QTest::mouseClick(&indicator.Lamp(), Qt::LeftButton);
    QTest::keyClick(&indicator.Lamp(), Qt::Key_Space);
    EXPECT_EQ(indicator.Status(), std::optional<bool>(true));
    EXPECT_EQ(indicator.Lamp().checkState(), Qt::Checked);
    EXPECT_EQ(indicator.Lamp().focusPolicy(), Qt::NoFocus);
}

TEST(StatusIndicatorTest, WithTheFadingClassOpacityChangesFadeLinearlyAndWithoutItTheyJump) {
    StatusIndicator indicator;
    indicator.show();
    indicator.SetOpacity(0.0);
    EXPECT_EQ(indicator.DisplayedOpacity(), 0.0);  // no class: at once
    indicator.SetOpacity(1.0);
    EXPECT_EQ(indicator.DisplayedOpacity(), 1.0);

    // Linear: what shows follows the fade's own time gone by. A loaded
    // machine delays the fade's frames, so the wall clock only bounds it.
    SetStyleClasses(&indicator, StatusIndicator::FadingClass);
    QElapsedTimer clock;
    // The clock starts before the fade does, so its reading is an upper limit for the time the
    // fade has run.
    clock.start();
    indicator.SetOpacity(0.0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return indicator.DisplayedOpacity() <= 0.5; }, AfterTransition));
    // The animation is found by its type among the indicator's children, which gives the test the
    // fade's own time instead of a guess from outside.
    const auto* fade = indicator.findChild<QPropertyAnimation*>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->duration(), StatusIndicator::FadeMilliseconds);
    constexpr int FrameMilliseconds = 20;  // the animation clock ticks by frames
    EXPECT_LE(fade->currentTime(), clock.elapsed() + FrameMilliseconds);
    // The fade runs from 1 to 0, so with a quarter of its duration gone the opacity should be
    // 0.75. The animation's own time is used, so a slow machine does not break the check.
    EXPECT_NEAR(indicator.DisplayedOpacity(), 1.0 - double(fade->currentTime()) / StatusIndicator::FadeMilliseconds,
                0.02);
    EXPECT_TRUE(QTest::qWaitFor([&] { return indicator.DisplayedOpacity() == 0.0; }, AfterTransition));

    // Hiding does not go through the opacity: it is at once, class or not.
    indicator.SetOpacity(1.0);
    indicator.SetVisible(false);
    EXPECT_FALSE(indicator.Lamp().isVisible());
    indicator.SetVisible(true);

    // Taking the class away mid-fade ends the fade where it was going.
    EXPECT_LT(indicator.DisplayedOpacity(), 1.0);
    // The fade towards 1 is still under way here. Clearing the class must show that target at
    // once, not freeze the value reached so far.
    SetStyleClasses(&indicator, QString());
    EXPECT_EQ(indicator.DisplayedOpacity(), 1.0);
    indicator.SetOpacity(0.5);
    EXPECT_EQ(indicator.DisplayedOpacity(), 0.5);
}

TEST(StatusIndicatorTest, CaptionTakesTheThemeTextColour) {
    auto& resources = ThemeResources::Instance();
    resources.SetLookup([](const QString& key) -> std::optional<QColor> {
        if (key == "TextFillColorPrimary") return QColor(Qt::red);
        return std::nullopt;
    });
    StatusIndicator indicator;
    // The colour is written with its alpha first: ff for opaque, then ff0000 for red.
    EXPECT_TRUE(indicator.Caption().styleSheet().contains("#ffff0000"));
    // Clearing the lookup must also reach the indicator that already exists, whose caption drops
    // its style without being built again.
    resources.SetLookup({});
    EXPECT_TRUE(indicator.Caption().styleSheet().isEmpty());
}

}  // namespace
