/*
 * Checks that the embedded icon can be read through each asset path in use and that it becomes the
 * default icon of the application's windows. The images must hold an actual drawing, since a blank
 * pixmap would pass a null check.
 */
#include "resources/ApplicationIcon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include "controls/AssetPathToImageConverter.h"
#include "dialog_services/IconHelper.h"

using Ulzo::Resources::ApplicationIcon;

namespace {

// Opaque pixels of more than one colour: a drawing, not an empty square.
bool IsADrawing(const QImage& image) {
    // Stops at the first fully opaque pixel that differs from an earlier one. Translucent pixels
    // are skipped, so softened edges of a plain shape do not count; an empty image gives false.
    QRgb first = 0;
    bool seen = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) < 255) continue;
            if (seen && pixel != first) return true;
            first = pixel, seen = true;
        }
    return false;
}

}  // namespace

TEST(ApplicationIcon, TheAssetPathsTheWindowsNameReadTheEmbeddedIcon) {
    ASSERT_FALSE(ApplicationIcon::Icon().isNull());
    const Ulzo::Controls::AssetPathToImageConverter converter;
    const QPixmap image =
        converter
            .Convert(QString::fromLatin1(ApplicationIcon::ImageAsset), QMetaType::fromType<QPixmap>(), {}, QLocale())
            .value<QPixmap>();
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 60) << "sharp in the about box's 60-pixel square";
    EXPECT_TRUE(IsADrawing(image.toImage()));

    // The asset the main window names for its own icon.
    const QIcon windowIcon =
        Ulzo::DialogServices::IconHelper::CreateWindowIconFromAsset(QStringLiteral("Assets/Icons/ulzo.ico"));
    ASSERT_FALSE(windowIcon.isNull()) << "the main window's own asset";
    EXPECT_TRUE(IsADrawing(windowIcon.pixmap(32).toImage()));
}

TEST(ApplicationIcon, BecomesTheIconOfEveryWindowWithoutOneOfItsOwn) {
    // Clears an icon set earlier in the process, so the check passes only through the install.
    QApplication::setWindowIcon(QIcon());
    ApplicationIcon::InstallAsWindowIcon();
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    QWidget window;
    // Equal cache keys mean the window shows the application's very icon.
    EXPECT_EQ(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}
