/*
 * Shapes are drawn into window icons and judged by reading pixels back: where the shape lies,
 * which colour it has, and when no icon results. A key leads to a geometry in the window's or the
 * application's resources, and the colour comes from the theme in force for that window. The
 * application's resources and theme are shared by the whole process, so whatever a test changes
 * there must be put back before the next one runs.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include "dialog_services/ApplicationResources.h"
#include "dialog_services/IconHelper.h"
#include "dialog_services/PathData.h"
#include "dialog_services/ThemedIcon.h"
#include "dialog_services/WindowResources.h"

using namespace Ulzo::DialogServices;

namespace {

// Theme colours and shapes of these tests, under keys of their own.
class WindowIconsTest : public testing::Test {
protected:
    // Runs once for the suite. Light is red and Dark is blue, so one pixel tells which theme an
    // icon was drawn for. The flat shape has a width but no height, and the plain colour is a
    // resource that exists but is no geometry; both serve the test of keys without a shape.
    static void SetUpTestSuite() {
        auto& resources = ApplicationResources::Instance().Resources();
        resources.AddThemed(ThemeVariant::Light, "TextFillColorSecondary", QColor(200, 0, 0));
        resources.AddThemed(ThemeVariant::Dark, "TextFillColorSecondary", QColor(0, 0, 200));
        resources.AddGeometry("IconTestTallGeometry", "M0,0 H10 V20 H0 Z");
        resources.AddGeometry("IconTestFlatGeometry", "M0,0 H10");
        resources.Add("IconTestColour", QColor(Qt::green));
    }
    // Tests that switch to Light would otherwise hand it on; the test of theme switches expects
    // the Dark colour without setting it first.
    void TearDown() override { ApplicationResources::Instance().SetActualThemeVariant(ThemeVariant::Dark); }

    // At 32 pixels, (16, 16) is the middle, which the shapes drawn here cover. A null icon gives
    // an invalid colour, which matches no expected one.
    static QColor CentreOf(const QIcon& icon) {
        return icon.pixmap(IconHelper::IconSize, IconHelper::IconSize).toImage().pixelColor(16, 16);
    }
};

// The rows and columns that the shape covers at least half.
QRect CoveredPixels(const QImage& image) {
    // Starts as a null rectangle and grows to enclose each covered pixel, so it is the bounding
    // box and stays null for an empty drawing.
    QRect covered;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 127) covered |= QRect(x, y, 1, 1);
    return covered;
}

}  // namespace

TEST_F(WindowIconsTest, ShapeKeepsItsAspectAndIsCentredWithinThePadding) {
    // 20 tall, 10 wide: drawn 28.8 by 14.4 pixels, from 1.6 to 30.4 and 8.8 to 23.2.
    const QImage tall = IconHelper::RenderGeometry(ParsePathData("M0,0 H10 V20 H0 Z"), Qt::black, 32, 0.1);
    // A padding of 0.1 takes 3.2 of the 32 pixels, 1.6 at each end. Column 8 is covered only from
    // 8.8 and column 23 only up to 23.2, a fifth each, so 9 to 22 remain; rows 1 and 30 are
    // covered by 0.4 and drop out likewise. Both corners of this QRect are inclusive.
    EXPECT_EQ(CoveredPixels(tall), QRect(QPoint(9, 2), QPoint(22, 29)));
    // Offsets in the path data do not move the drawing.
    const QImage shifted = IconHelper::RenderGeometry(ParsePathData("M100,-50 H110 V-30 H100 Z"), Qt::black, 32, 0.1);
    EXPECT_EQ(shifted, tall);
}

TEST_F(WindowIconsTest, KeysThatGiveNoShapeGiveNoIcon) {
    QWidget host;
    // No such resource, a resource of another type, and a shape without height: all three give a
    // null icon and do not throw.
    for (const char* key : {"IconTestMissingGeometry", "IconTestColour", "IconTestFlatGeometry"})
        EXPECT_TRUE(IconHelper::CreateWindowIconFromStreamGeometry(key, 0.1, &host).isNull()) << key;
}

TEST_F(WindowIconsTest, IconTakesTheSecondaryTextColourOfTheWindowsTheme) {
    QWidget window;
    ApplicationResources::Instance().SetActualThemeVariant(ThemeVariant::Light);
    EXPECT_EQ(CentreOf(IconHelper::CreateWindowIconFromStreamGeometry("IconTestTallGeometry", 0.1, &window)),
              QColor(200, 0, 0));
    // The application stays on Light, so blue shows that the window's own request wins.
    WindowResources::SetRequestedThemeVariant(&window, ThemeVariant::Dark);
    EXPECT_EQ(CentreOf(IconHelper::CreateWindowIconFromStreamGeometry("IconTestTallGeometry", 0.1, &window)),
              QColor(0, 0, 200));
}

TEST_F(WindowIconsTest, ShapeOfTheWindowsOwnResourcesIsFoundAndDrawnBlackWithoutTheColour) {
    auto dictionary = std::make_shared<ResourceDictionary>();
    dictionary->AddGeometry("IconTestWindowOnlyGeometry", "M0,0 H10 V10 H0 Z");
    QWidget window;
    WindowResources::Merge(&window, dictionary);
    // Without a request of its own the window follows the application's theme, set to Light below.
    WindowResources::SetRequestedThemeVariant(&window, std::nullopt);
    // The key is still found but holds text, not a colour, which makes the drawing fall back to
    // black.
    ApplicationResources::Instance().Resources().AddThemed(ThemeVariant::Light, "TextFillColorSecondary", QString("x"));
    ApplicationResources::Instance().SetActualThemeVariant(ThemeVariant::Light);
    EXPECT_EQ(CentreOf(IconHelper::CreateWindowIconFromStreamGeometry("IconTestWindowOnlyGeometry", 0.1, &window)),
              QColor(Qt::black));
    // Puts the shared entry back for the tests that expect red. The check above is an EXPECT, so
    // this line is reached even when it fails.
    ApplicationResources::Instance().Resources().AddThemed(ThemeVariant::Light, "TextFillColorSecondary",
                                                           QColor(200, 0, 0));
}

TEST_F(WindowIconsTest, ThemedIconFollowsThemeSwitchesWhileTheWindowIsOpen) {
    QWidget window;
    ThemedIcon::SetGeometry(&window, "IconTestTallGeometry");
    EXPECT_TRUE(ThemedIcon::GetIsWired(&window));
    window.show();
    EXPECT_EQ(CentreOf(window.windowIcon()), QColor(0, 0, 200));
    ApplicationResources::Instance().SetActualThemeVariant(ThemeVariant::Light);
    EXPECT_EQ(CentreOf(window.windowIcon()), QColor(200, 0, 0));

    // The icon keeps the red of the last drawing, although the theme is Dark again.
    window.close();
    ApplicationResources::Instance().SetActualThemeVariant(ThemeVariant::Dark);
    EXPECT_EQ(CentreOf(window.windowIcon()), QColor(200, 0, 0)) << "a closed window is not redrawn";
}

TEST_F(WindowIconsTest, GeometryThatGivesNoIconLeavesTheWindowWithoutOneOfItsOwn) {
    QWidget window;
    ThemedIcon::SetGeometry(&window, "IconTestTallGeometry");
    // The second key is unknown, so the icon from the first has to be cleared, not kept.
    ThemedIcon::SetGeometry(&window, "IconTestMissingGeometry");
    EXPECT_TRUE(window.windowIcon().isNull());
}

TEST(IconHelper, AssetIconNeedsAnExistingImage) {
    QTemporaryDir folder;
    const QString path = folder.filePath("icon.png");
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(path));
    EXPECT_FALSE(IconHelper::CreateWindowIconFromAsset(path).isNull());
    EXPECT_TRUE(IconHelper::CreateWindowIconFromAsset("  ").isNull());
    EXPECT_TRUE(IconHelper::CreateWindowIconFromAsset(folder.filePath("missing.png")).isNull());

    const QString notAnImage = folder.filePath("text.png");
    QFile file(notAnImage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an image");
    // Closing flushes the bytes to disk before the helper reads the file.
    file.close();
    // A file that exists but cannot be decoded is an error, unlike a blank or missing path, which
    // gives a null icon.
    EXPECT_THROW(IconHelper::CreateWindowIconFromAsset(notAnImage), std::runtime_error);
}
