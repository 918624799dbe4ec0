#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

#include "controls/Views/ProgressIndicator.h"
#include "controls/Views/StatusIndicator.h"
#include "controls/Views/StatusLamp.h"
#include "controls/Views/ThemeResources.h"
#include "controls/Views/WidgetMarkers.h"

namespace {

using namespace Vantel::Controls::Views;

constexpr int AfterTransition = 2000;

TEST(ProgressIndicatorTest, ShowsThePercentageAsGivenAndKeepsTheBarInRange) {
    ProgressIndicator indicator;
    EXPECT_EQ(indicator.DisplayedText(), "0%");
    struct Case {
        int Percent;
        QString Text;
        int Bar;
    } cases[] = {{42, "42%", 42}, {100, "100%", 100}, {130, "130%", 100}, {-5, "-5%", 0}, {0, "0%", 0}};
    for (const auto& c : cases) {
        indicator.SetPercentComplete(c.Percent);
        EXPECT_EQ(indicator.DisplayedText(), c.Text);
        EXPECT_EQ(indicator.Bar().value(), c.Bar);
    }
}

TEST(ProgressIndicatorTest, FadesInWhileRunningAndOutAfterwardKeepingItsSize) {
    ProgressIndicator indicator;
    indicator.show();
    EXPECT_EQ(indicator.ContentOpacity(), 0.0);
    const QSize size = indicator.sizeHint();
    EXPECT_GE(size.width(), 165);

    indicator.SetIsRunning(true);
    EXPECT_LT(indicator.ContentOpacity(), 1.0);  // fades, no jump
    EXPECT_TRUE(QTest::qWaitFor([&] { return indicator.ContentOpacity() == 1.0; }, AfterTransition));

    indicator.SetIsRunning(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return indicator.ContentOpacity() == 0.0; }, AfterTransition));
    EXPECT_TRUE(indicator.isVisible());
    EXPECT_EQ(indicator.sizeHint(), size);
    EXPECT_EQ(indicator.focusPolicy(), Qt::NoFocus);
}

// A run's progress is read against a visible track, and the percent sign
// does not wander as the number grows.
TEST(ProgressIndicatorTest, DrawsItsTrackFromTheThemeAndKeepsThePercentSignInPlace) {
    auto& resources = ThemeResources::Instance();
    resources.SetLookup([](const QString& key) -> std::optional<QColor> {
        if (key == "ControlStrokeColorDefault") return QColor(0x4C, 0x5A, 0x7A);
        if (key == "SystemAccentColorLight2") return QColor(0xE8, 0x70, 0x30);
        return std::nullopt;
    });
    ProgressIndicator indicator;
    indicator.SetIsRunning(true);
    indicator.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&indicator));
    QProgressBar& bar = *indicator.findChild<QProgressBar*>();
    QLabel* sign = nullptr;
    for (auto* label : indicator.findChildren<QLabel*>())
        if (label->text() == "%") sign = label;
    ASSERT_NE(sign, nullptr);
    std::optional<QRect> signPlace;
    for (const int percent : {0, 7, 42, 100}) {
        SCOPED_TRACE(percent);
        indicator.SetPercentComplete(percent);
        QTest::qWait(1);
        const QImage image = bar.grab().toImage();
        const int y = bar.height() / 2 + 6;                           // below the text
        const QColor outline(0x4C, 0x5A, 0x7A);
        EXPECT_EQ(image.pixelColor(0, y), outline);  // the track's outline, on every side
        EXPECT_EQ(image.pixelColor(bar.width() - 1, y), outline);
        EXPECT_EQ(image.pixelColor(bar.width() / 2, 0), outline);
        EXPECT_EQ(image.pixelColor(bar.width() / 2, bar.height() - 1), outline);
        if (percent < 100) {
            EXPECT_NE(image.pixelColor(bar.width() - 5, y), QColor(0xE8, 0x70, 0x30));  // still to run
        }
        if (percent > 0) {
            EXPECT_EQ(image.pixelColor(4, y), QColor(0xE8, 0x70, 0x30));  // the run so far
        }
        const QRect place(sign->mapTo(&indicator, QPoint(0, 0)), sign->size());
        if (signPlace) {
            EXPECT_EQ(place, *signPlace);
        }
        signPlace = place;
    }
    resources.SetLookup({});
}

TEST(StatusIndicatorTest, LampColourFollowsTheStatusThroughAFade) {
    StatusIndicator indicator;
    StatusLamp& lamp = indicator.Lamp();
    EXPECT_EQ(lamp.DisplayedColors().Filling[0], QColor::fromRgba(0xFFFFA500));  // no status yet: amber
    EXPECT_FALSE(lamp.DisplayedColors().Bloom);

    indicator.SetStatus(true);
    EXPECT_TRUE(lamp.IsTransitionRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lamp.IsTransitionRunning(); }, AfterTransition));
    EXPECT_EQ(lamp.DisplayedColors().Filling[0], QColor::fromRgba(0xFF008000));
    EXPECT_FALSE(lamp.DisplayedColors().Bloom);

    indicator.SetStatus(false);
    QTest::qWait(StatusLamp::TransitionMilliseconds / 2);
    const QColor midway = lamp.DisplayedColors().Filling[0];
    EXPECT_NE(midway, QColor::fromRgba(0xFF008000));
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
    const QColor lower = image.pixelColor(image.width() / 2, image.height() * 3 / 4);
    EXPECT_GT(lower.green(), lower.red());
}

TEST(StatusIndicatorTest, SizeVisibilityAndCaption) {
    StatusIndicator indicator;
    EXPECT_EQ(indicator.Lamp().size(), QSize(18, 18));
    indicator.SetSize(30);
    EXPECT_EQ(indicator.Lamp().minimumSize(), QSize(30, 30));
    EXPECT_EQ(indicator.Lamp().maximumSize(), QSize(30, 30));
    EXPECT_EQ(indicator.Lamp().objectName(), "StatusCheckBox");

    indicator.SetText("Saved");
    EXPECT_EQ(indicator.Caption().text(), "Saved");
    indicator.SetText("");
    EXPECT_TRUE(indicator.Caption().text().isEmpty());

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

    // Linear: what shows follows the time gone by (within a frame or two).
    SetStyleClasses(&indicator, StatusIndicator::FadingClass);
    QElapsedTimer clock;
    clock.start();
    indicator.SetOpacity(0.0);
    QTest::qWait(StatusIndicator::FadeMilliseconds / 2);
    const double gone = std::min(1.0, static_cast<double>(clock.elapsed()) / StatusIndicator::FadeMilliseconds);
    EXPECT_NEAR(indicator.DisplayedOpacity(), 1.0 - gone, 0.12);
    EXPECT_TRUE(QTest::qWaitFor([&] { return indicator.DisplayedOpacity() == 0.0; }, AfterTransition));

    // Hiding does not go through the opacity: it is at once, class or not.
    indicator.SetOpacity(1.0);
    indicator.SetVisible(false);
    EXPECT_FALSE(indicator.Lamp().isVisible());
    indicator.SetVisible(true);

    // Taking the class away mid-fade ends the fade where it was going.
    EXPECT_LT(indicator.DisplayedOpacity(), 1.0);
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
    EXPECT_TRUE(indicator.Caption().styleSheet().contains("#ffff0000"));
    resources.SetLookup({});
    EXPECT_TRUE(indicator.Caption().styleSheet().isEmpty());
}

}  // namespace
