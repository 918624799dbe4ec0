/*
 * The about box is built on a view model and checked for what it displays: the image or the glyph,
 * the name and the version. Later changes reach the widgets through the view model's signals, so
 * the tests change the model and read the window without rebuilding it. The view model is shared
 * and may live longer than the window, which makes the end of their connections part of the
 * contract.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "dialog_services/PathIcon.h"
#include "dialog_services/ThemedIcon.h"
#include "dialogs/BasicAboutDialogWindow.h"

using Ulzo::Dialogs::BasicAboutDialogViewModel;
using Ulzo::Dialogs::BasicAboutDialogWindow;

TEST(AboutDialog, BlankIconPathShowsTheGlyphInsteadOfTheImage) {
    for (const char* path : {"", "   ", "\t"}) {
        BasicAboutDialogWindow window(std::make_shared<BasicAboutDialogViewModel>("Ulzo", "1.2.3", path));
        // The window is never shown here, so isVisible() would be false for both widgets;
        // isHidden() tells which one was hidden on purpose.
        EXPECT_TRUE(window.ApplicationIconImage()->isHidden()) << '"' << path << '"';
        EXPECT_FALSE(window.ApplicationIconGlyph()->isHidden());
        EXPECT_EQ(window.ApplicationIconGlyph()->GeometryKey(), "AppIconGeometry");
    }
}

TEST(AboutDialog, IconPathShowsTheImageAndFollowsTheViewModel) {
    QTemporaryDir folder;
    const QString path = folder.filePath("icon.png");
    QImage image(120, 120, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path));

    auto viewModel = std::make_shared<BasicAboutDialogViewModel>("Ulzo", "1.2.3", path.toStdString());
    BasicAboutDialogWindow window(viewModel);
    EXPECT_FALSE(window.ApplicationIconImage()->isHidden());
    EXPECT_TRUE(window.ApplicationIconGlyph()->isHidden());
    // The image file is 120 pixels square and is scaled to half that for the label.
    EXPECT_EQ(window.ApplicationIconImage()->pixmap().size(), QSize(60, 60));
    EXPECT_EQ(window.ApplicationNameText()->text(), "Ulzo");
    EXPECT_EQ(window.VersionText()->text(), "1.2.3");

    // Emptying the path at run time swaps the image back for the glyph, the same choice as at
    // construction.
    viewModel->SetIconAssetPath("");
    viewModel->SetVersionNumber("2.0.0");
    EXPECT_TRUE(window.ApplicationIconImage()->isHidden());
    EXPECT_FALSE(window.ApplicationIconGlyph()->isHidden());
    EXPECT_EQ(window.VersionText()->text(), "2.0.0");
}

// The window's connections end with it; the view model announces a path,
// and whether there is an icon, only when the path really changes.
TEST(AboutDialog, ViewModelAnnouncesRealChangesOnlyAndOutlivesItsWindow) {
    auto viewModel = std::make_shared<BasicAboutDialogViewModel>("Ulzo", "1.2.3", "icon.png");
    QSignalSpy pathChanges(viewModel.get(), &BasicAboutDialogViewModel::IconAssetPathChanged);
    QSignalSpy iconChanges(viewModel.get(), &BasicAboutDialogViewModel::HasIconAssetChanged);
    // The spies are in place before the window is built, so the zero count below also shows that
    // building and destroying it announces nothing.
    QSignalSpy versionChanges(viewModel.get(), &BasicAboutDialogViewModel::VersionNumberChanged);
    { BasicAboutDialogWindow window(viewModel); }

    // By now the window is destroyed; setting the values already held must stay silent.
    viewModel->SetIconAssetPath("icon.png");
    viewModel->SetVersionNumber("1.2.3");
    EXPECT_EQ(pathChanges.count() + iconChanges.count() + versionChanges.count(), 0);
    viewModel->SetIconAssetPath("");
    viewModel->SetVersionNumber("2.0.0");
    EXPECT_EQ(pathChanges.count(), 1);
    // Going from "icon.png" to an empty path turns HasIconAsset from true to false, hence one
    // signal of each kind.
    EXPECT_EQ(iconChanges.count(), 1);
    EXPECT_EQ(versionChanges.count(), 1);
    EXPECT_FALSE(viewModel->HasIconAsset());
}

TEST(AboutDialog, WindowIsFixedInSizeAndClosesFromItsButton) {
    BasicAboutDialogWindow window(std::make_shared<BasicAboutDialogViewModel>("Ulzo", "1.2.3"));
    EXPECT_EQ(window.windowTitle(), "About Dialog");
    // Equal minimum and maximum sizes are what fix a widget's size in Qt.
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "not resizable";
    EXPECT_EQ(window.width(), 327);
    EXPECT_GE(window.height(), 195) << "taller only where the font needs it";
    EXPECT_EQ(Ulzo::DialogServices::ThemedIcon::GetGeometry(&window), "InformationDialogGeometry");
    EXPECT_FALSE(window.windowIcon().isNull()) << "the message dialogs' icons are merged in";
    window.show();
    EXPECT_EQ(window.CloseButton()->accessibleName(), "CloseButton");
    window.CloseButton()->click();
    EXPECT_FALSE(window.isVisible());
}

TEST(AboutDialog, UnreadableIconAssetLeavesTheBoxUsable) {
    // The path is not blank, so it counts as an icon, yet nothing can be loaded from it.
    // Construction must not throw; the label stays without a pixmap and the texts are filled in as
    // usual.
    BasicAboutDialogWindow window(std::make_shared<BasicAboutDialogViewModel>("Ulzo", "1.2.3", ":/missing/icon.png"));
    EXPECT_TRUE(window.ApplicationIconImage()->pixmap().isNull());
    EXPECT_EQ(window.ApplicationNameText()->text(), "Ulzo");
}
