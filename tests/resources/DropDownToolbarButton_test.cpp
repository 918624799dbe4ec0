/*
 * Checks the button by the pixels it draws and by where its menu appears. Each check builds a
 * Stage, a shown window holding one button with a two-item menu, so hover, disabling or an open
 * menu can't carry over to the next case. Colours are compared with the table's values for the
 * theme in force, with a small tolerance. Moves and chevron turns finish later than the call that
 * starts them, so the tests poll for them with a time limit.
 */
#include "controls/DropDownToolbarButton.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "ColourBlend.h"
#include "ThemeFixture.h"
#include "resources/ColorSets.h"

using namespace Ulzo::DialogServices;
using namespace Ulzo::Resources;
using Ulzo::Controls::DropDownToolbarButton;

namespace {

// The pixels of a region that differ from its first pixel: their box, and the
// one nearest to a colour.
struct Ink {
    QRect Bounds;
    // Starts at the largest distance two colours can have, and stays there if no pixel differs.
    int Nearest = 255;
};

// The region must lie inside the image and its top-left pixel must be plain ground, since
// everything is judged against that pixel.
Ink InkIn(const QImage& image, const QRect& region, const QColor& colour) {
    const QRgb ground = image.pixel(region.topLeft());
    Ink ink;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.pixel(x, y) != ground) {
                // Uniting with the initial null rectangle gives just the pixel; pixels at x = 3
                // and x = 10 then give a width of 8.
                ink.Bounds |= QRect(x, y, 1, 1);
                ink.Nearest = std::min(ink.Nearest, Distance(image.pixelColor(x, y), colour));
            }
    return ink;
}

// The window owns the button and the menu and deletes them with itself. It has to stay the first
// member, because the initialisers below pass its address, and `menu` has to precede `first`.
struct Stage {
    QWidget window;
    DropDownToolbarButton* button = new DropDownToolbarButton(&window);
    QMenu* menu = new QMenu(&window);
    QAction* first = menu->addAction(QStringLiteral("Geocentric"));

    Stage() {
        menu->addAction(QStringLiteral("Topocentric"));
        button->SetDropDown(menu);
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(10, 10, 10, 10);
        layout->addWidget(button);
        window.show();
    }
    // Turns a point in the button into one in the window, as the image is grabbed from the window.
    QPoint At(int x, int y) const { return button->geometry().topLeft() + QPoint(x, y); }
};

}  // namespace

using DropDownToolbarButtonTest = ThemeTest;

TEST_F(DropDownToolbarButtonTest, IsExactly42By28WithTheToolbarFaceInEachStateAndTheme) {
    enum class State { Rest, Hover, Disabled };
    struct Case {
        State Look;
        const char* Fill;
        const char* Border;
        const char* Chevron;
    };
    const Case cases[] = {
        {State::Rest, "ControlFillColorDefault", "ControlStrokeColorDefault", "TextFillColorSecondary"},
        {State::Hover, "ControlFillColorSecondary", "ControlStrokeColorSecondary", "TextFillColorPrimary"},
        {State::Disabled, "ControlFillColorDisabled", "ControlStrokeColorDisabled", "TextFillColorDisabled"},
    };
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        // Set before the stage is built, so the button is created under the theme being checked.
        AppTheme::Instance().SetVariant(variant);
        for (const Case& c : cases) {
            Stage stage;
            if (c.Look == State::Hover) {
                // The pointer is moved only once the window is on screen, so that the button can
                // receive the hover.
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage.window));
                QTest::mouseMove(stage.button);
            }
            if (c.Look == State::Disabled) stage.button->setEnabled(false);
            stage.button->ensurePolished();
            EXPECT_EQ(stage.button->size(), QSize(42, 28));
            // Drawn without the disabled fading, which the press effect adds on screen.
            stage.button->setGraphicsEffect(nullptr);
            const QImage image = stage.window.grab().toImage();
            // Left of the chevron at half height, where only the fill shows; the next point is the
            // middle of the top edge, on the border.
            EXPECT_LE(Distance(image.pixelColor(stage.At(3, 14)), Key(c.Fill, variant)), 2) << c.Fill;
            EXPECT_LE(Distance(image.pixelColor(stage.At(21, 0)), Key(c.Border, variant)), 2) << c.Border;

            // The chevron: about 8 wide, 4 in from the right edge, in the state's text colour.
            const QRect right(stage.At(28, 4), QSize(12, 20));
            // Covers x 28 to 39 and y 4 to 23 of the button, which keeps the border out of the
            // ink.
            const Ink chevron = InkIn(image, right, Key(c.Chevron, variant));
            EXPECT_NEAR(chevron.Bounds.width(), 9, 2);
            // QRect's right() is the last column inside, hence the + 1 on both sides. With the
            // button at x = 10 its edge is 52; a chevron over columns 40 to 47 has its centre at
            // 44, which gives the expected 8.
            EXPECT_NEAR(
                (stage.button->geometry().right() + 1) - (chevron.Bounds.left() + chevron.Bounds.right() + 1) / 2.0,
                4 + 8 / 2, 1);
            // Looser than the fill's limit, as the smoothed edges of a thin stroke mix with the
            // ground.
            EXPECT_LE(chevron.Nearest, 40) << c.Chevron;
        }
    }
}

TEST_F(DropDownToolbarButtonTest, TheChevronTurnsUpsideDownWhileTheMenuIsOpenAndItsItemsAre30High) {
    Stage stage;
    EXPECT_EQ(stage.button->ChevronAngle(), 0);
    // Opened through the menu itself, so the button has to notice an opening it did not start.
    stage.menu->popup(stage.button->mapToGlobal(QPoint(0, stage.button->height())));
    EXPECT_TRUE(stage.button->IsDropDownOpen());
    // The open flag is expected at once, but the angle only after a turn, so it is polled for up
    // to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return stage.button->ChevronAngle() == 180; }, 2000));
    EXPECT_EQ(stage.menu->actionGeometry(stage.first).height(), 30);
    stage.menu->close();
    EXPECT_FALSE(stage.button->IsDropDownOpen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return stage.button->ChevronAngle() == 0; }, 2000));
}

TEST_F(DropDownToolbarButtonTest, TheDropDownOpensTwoPixelsClearOfTheButtonOnTheSideWithRoom) {
    for (const bool nearScreenBottom : {false, true}) {
        Stage stage;
        const QRect screen = stage.window.screen()->availableGeometry();
        const QPoint place(screen.left() + 20,
                           nearScreenBottom ? screen.bottom() - stage.window.height() : screen.top());
        stage.window.move(place);
        // The window system may apply a move late; measuring earlier could use the old place.
        ASSERT_TRUE(QTest::qWaitFor([&] { return stage.window.windowHandle()->framePosition() == place; }, 2000));
        QRect shown;
        // Queued before showMenu() because `shown` is read straight after that call: the timer has
        // to fire while the menu is up, note its place and close it.
        QTimer::singleShot(0, stage.menu, [&] {
            shown = stage.menu->geometry();
            stage.menu->close();
        });
        stage.button->showMenu();
        const QRect button(stage.button->mapToGlobal(QPoint(0, 0)), stage.button->size());
        // bottom() is the last row inside. For a button with rows 100 to 127, a menu above ends at
        // row 97 and one below starts at row 130, two clear rows either way.
        if (nearScreenBottom)
            EXPECT_EQ(shown.bottom(), button.top() - 1 - 2);
        else
            EXPECT_EQ(shown.top(), button.bottom() + 1 + 2);
    }
    // A menu that the button did not place is left where it was asked to open.
    Stage stage;
    // The menu still belongs to the button here, so this shows that the two-pixel shift is not
    // applied to every opening.
    stage.menu->popup(QPoint(300, 300));
    EXPECT_EQ(stage.menu->geometry().topLeft(), QPoint(300, 300));
    stage.menu->close();
}
