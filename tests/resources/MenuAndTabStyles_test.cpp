/*
 * Checks the look of menus, menu bars and tab bars by their geometry and by the pixels of grabbed
 * images. Entries are told apart by a "class" property on their action: a typical menu test adds
 * entries of chosen classes, pops the menu up so that it is laid out, then measures it with
 * actionGeometry and InkBounds. Colours are compared with the colour set of the theme variant,
 * which is set before the widgets are made. The accent line of a tab fades, so the test that
 * switches tabs looks at both the start and the end of the fade.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <vector>

#include "ColourBlend.h"
#include "InkBounds.h"
#include "LooksSettle.h"
#include "ThemeFixture.h"
#include "controls/WidgetMarkers.h"
#include "dialog_services/GlyphIconEngine.h"
#include "resources/ColorSets.h"
#include "resources/IconGeometries.h"

using namespace Ulzo::DialogServices;
using namespace Ulzo::Resources;

namespace {

// The menu owns the action; the returned pointer serves to find the entry's rectangle later. The
// class goes on as a dynamic property, so a misspelt name raises no error here.
QAction* AddItem(QMenu& menu, const QString& text, const char* styleClass) {
    QAction* action = menu.addAction(text);
    action->setProperty("class", QString::fromLatin1(styleClass));
    return action;
}

}  // namespace

using MenuAndTabStylesTest = ThemeTest;

TEST_F(MenuAndTabStylesTest, TheMenuBarIs24HighAndMenuEntries28WithTheirText10In) {
    QMenuBar bar;
    QAction* file = bar.addAction(QStringLiteral("File"));
    QMenu menu;
    QAction* open = menu.addAction(QStringLiteral("Open"));
    bar.show();
    // The menu is never shown here, so the style has to be applied and the size settled by hand
    // before the entry's geometry is read.
    menu.ensurePolished();
    menu.adjustSize();
    EXPECT_EQ(bar.height(), 24);
    EXPECT_EQ(bar.actionGeometry(file).height(), 24);
    EXPECT_NEAR(bar.actionGeometry(file).width(), bar.fontMetrics().horizontalAdvance(QStringLiteral("File")) + 20, 1);
    EXPECT_EQ(menu.actionGeometry(open).height(), 28);
}

// The items follow each other with no gap, the first at the bar's edge.
TEST_F(MenuAndTabStylesTest, MenuBarItemsSitSideBySideFromTheBarsEdge) {
    QMenuBar bar;
    std::vector<QAction*> items;
    for (const char* text : {"File", "Ephemerides", "Edit", "View", "Help"})
        items.push_back(bar.addAction(QString::fromLatin1(text)));
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    EXPECT_EQ(bar.actionGeometry(items.front()).left(), 0);
    // QRect::right() is the last column inside, left + width - 1: an item at 0 that is 40 wide
    // ends at 39, and its neighbour must start at 40.
    for (std::size_t i = 1; i < items.size(); ++i)
        EXPECT_EQ(bar.actionGeometry(items[i]).left(), bar.actionGeometry(items[i - 1]).right() + 1)
            << items[i]->text().toStdString();
}

// The third and fourth cases put one parentMenuItem among two entries of another class. It opens
// no sub-menu here and takes the height of the majority, 28 or the text's; a parentMenuItem that
// does open one is covered by the next test.
TEST_F(MenuAndTabStylesTest, AMenuTakesTheHeightsOfTheClassItsItemsMostlyWear) {
    struct Case {
        std::vector<const char*> Classes;
        int Height;  // 0: the text's height with 5 above and below
    };
    const Case cases[] = {
        {{"subMenuItem", "subMenuItem"}, 28},
        {{"contextMenuItem", "contextMenuItem"}, 0},
        {{"subMenuItem", "parentMenuItem", "subMenuItem"}, 28},
        {{"contextMenuItem", "parentMenuItem", "contextMenuItem"}, 0},
    };
    for (const Case& c : cases) {
        QMenu menu;
        std::vector<QAction*> items;
        for (const char* styleClass : c.Classes) items.push_back(AddItem(menu, QStringLiteral("Entry"), styleClass));
        // Popping up lays the menu out and returns at once, so its geometry can be read while it
        // stands open.
        menu.popup(QPoint(0, 0));
        // The text's height comes from the menu's font, so a font 16 high gives 26 where the fixed
        // height is 28.
        const int expected = c.Height ? c.Height : menu.fontMetrics().height() + 10;
        for (QAction* item : items) EXPECT_EQ(menu.actionGeometry(item).height(), expected) << c.Classes.front();
        menu.close();
    }
}

TEST_F(MenuAndTabStylesTest, AnEntryKeepsItsOwnClasssHeightAndPaddingAmongEntriesOfAnother) {
    struct Case {
        const char* MenuClass;  // the class of the other entries
        const char* EntryClass;
        bool OpensSubMenu;
        int Height;  // 0: the text's height with 5 above and below
        // Where the text starts, counted from the entry's left edge: 10 in the classes that are 28
        // high, 15 in a context entry.
        int TextLeft;
    };
    const Case cases[] = {
        {"contextMenuItem", "parentMenuItem", true, 28, 10},
        {"contextMenuItem", "subMenuItem", false, 28, 10},
        {"subMenuItem", "contextMenuItem", false, 0, 15},
        {"subMenuItem", "contextMenuItem", true, 0, 15},
    };
    for (const Case& c : cases) {
        QMenu menu;
        for (const char* text : {"Select", "Deselect", "Clear All"})
            AddItem(menu, QString::fromLatin1(text), c.MenuClass);
        QAction* entry = nullptr;
        if (c.OpensSubMenu) {
            QMenu* sub = menu.addMenu(QStringLiteral("Presets"));
            AddItem(*sub, QStringLiteral("New Preset"), "subMenuItem");
            // In the parent menu a sub-menu is represented by its menu action, so that action
            // carries the class and has the geometry.
            entry = sub->menuAction();
            entry->setProperty("class", QString::fromLatin1(c.EntryClass));
        } else {
            entry = AddItem(menu, QStringLiteral("Presets"), c.EntryClass);
        }
        menu.popup(QPoint(0, 0));
        const QRect item = menu.actionGeometry(entry);
        const QRect other = menu.actionGeometry(menu.actions().front());
        const int textHigh = menu.fontMetrics().height() + 10;
        const std::string label = std::string(c.EntryClass) + " among " + c.MenuClass;
        EXPECT_EQ(item.height(), c.Height ? c.Height : textHigh) << label;
        // The table pairs a 28-high entry with context entries and a context entry with 28-high
        // ones, so the neighbours have the height that the entry does not.
        EXPECT_EQ(other.height(), c.Height ? textHigh : 28) << label;
        // One row is left out at the top and bottom so that neighbours add no ink, and 40 columns
        // are enough to find the first letter. For a 28-high entry that is 26 rows.
        const QRect ink = InkBounds(menu.grab().toImage(), QRect(item.left(), item.top() + 1, 40, item.height() - 2));
        EXPECT_NEAR(ink.left() - item.left(), c.TextLeft, 2) << label;
        menu.close();
    }
}

TEST_F(MenuAndTabStylesTest, AContextEntrysChevronKeeps24BeforeItAnd10AfterIt) {
    QMenu menu;
    AddItem(menu, QStringLiteral("Open"), "subMenuItem");
    // Its length makes it the widest entry, so the space between text and chevron is no more than
    // the style itself reserves.
    QMenu* sub = menu.addMenu(QStringLiteral("A context entry, the widest"));
    sub->menuAction()->setProperty("class", QStringLiteral("contextMenuItem"));
    AddItem(*sub, QStringLiteral("one"), "contextMenuItem");
    menu.popup(QPoint(0, 0));
    const QImage image = menu.grab().toImage();
    const QRect item = menu.actionGeometry(sub->menuAction());
    // Twenty columns take in the chevron's 6 and the 10 after it, but not the text, which ends
    // about 40 before the edge.
    const QRect chevron = InkBounds(image, QRect(item.right() - 20, item.top() + 1, 20, item.height() - 2));
    // The chevron has to be found first: the search for the text stops short of it, as both would
    // otherwise count as one stretch of ink.
    const QRect text =
        InkBounds(image, QRect(item.left(), item.top() + 1, chevron.left() - item.left() - 1, item.height() - 2));
    EXPECT_NEAR(chevron.width(), 6, 1);
    EXPECT_NEAR(item.right() - chevron.right(), 10, 1);
    // The 1 turns a distance into a count of empty columns: text ending at 100 and a chevron
    // starting at 125 leave 24.
    EXPECT_NEAR(chevron.left() - text.right() - 1, 24, 2);
    menu.close();

    // An entry without a sub-menu keeps the chevron's 10 after its text, off the menu's edge.
    QMenu plain;
    QAction* widest = AddItem(plain, QStringLiteral("As Tab-Delimited"), "contextMenuItem");
    plain.popup(QPoint(0, 0));
    const QRect entry = plain.actionGeometry(widest);
    const QRect ink = InkBounds(plain.grab().toImage(), entry.adjusted(0, 1, 0, -1));
    EXPECT_NEAR(entry.right() - ink.right(), 10, 2);
    plain.close();
}

TEST_F(MenuAndTabStylesTest, ADialogsMenuBarStandsOnTheDialogsGround) {
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        QMenuBar bar;
        QMenu* file = bar.addMenu(QStringLiteral("File"));
        file->menuAction()->setProperty("class", QStringLiteral("dialogMenuItem"));
        bar.resize(300, 28);
        bar.show();
        const QImage image = bar.grab().toImage();
        // Near the right end of the 300-wide bar there is no item, so the pixel shows the bare
        // ground.
        EXPECT_EQ(image.pixel(bar.width() - 5, bar.height() / 2),
                  ColorSets::Color("SolidBackgroundFillColorSecondary", variant).rgb());
    }
}

TEST_F(MenuAndTabStylesTest, ABarItemWithItsOwnPaddingKeepsItWhereTheOthersKeep10OnEitherSide) {
    QMenuBar bar;
    QMenu* file = bar.addMenu(QStringLiteral("&File"));
    // Left 3 and right 12, so the item is 15 wider than its text, against 10 + 10 = 20 for the one
    // without margins of its own.
    Ulzo::Controls::SetItemPadding(file->menuAction(), QMargins(3, 0, 12, 0));
    QMenu* edit = bar.addMenu(QStringLiteral("E&dit"));
    bar.resize(300, 24);
    bar.show();
    const auto textWidth = [&](const QString& text) { return bar.fontMetrics().horizontalAdvance(text); };
    const QRect fileItem = bar.actionGeometry(file->menuAction());
    const QRect editItem = bar.actionGeometry(edit->menuAction());
    EXPECT_NEAR(fileItem.width(), textWidth(QStringLiteral("File")) + 15, 1);
    EXPECT_NEAR(editItem.width(), textWidth(QStringLiteral("Edit")) + 20, 1);
    const QImage image = bar.grab().toImage();
    // The text's ink starts where the padding ends, give or take the letter's own bearing.
    EXPECT_NEAR(InkBounds(image, fileItem).left() - fileItem.left(), 3, 2);
    EXPECT_NEAR(InkBounds(image, editItem).left() - editItem.left(), 10, 2);
}

// The pointer opens a menu from the bar, Escape closes it, and the pointer
// passes over the title and off the bar again.
TEST_F(MenuAndTabStylesTest, EscapeInAMenuThePointerOpenedLetsGoOfTheBarAsWell) {
    QWidget window;
    auto* bar = new QMenuBar(&window);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("Open"));
    auto* field = new QLineEdit(&window);
    field->move(0, 40);
    window.resize(300, 100);
    window.show();
    const auto activate = [&] {
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    };
    ASSERT_TRUE(activate());
    field->setFocus();
    // Taken with the field focused and no menu opened yet; at the end the bar has to look the same
    // pixel for pixel.
    const QImage resting = bar->grab().toImage();
    const QPoint title = bar->actionGeometry(file->menuAction()).center();

    QTest::mousePress(bar, Qt::LeftButton, {}, title);
    ASSERT_TRUE(file->isVisible());
    // While the menu is open it receives the mouse, so the release goes to it, at the title's
    // place translated into its coordinates. That place is on the bar and not on an entry, so no
    // command is triggered.
    QTest::mouseRelease(file, Qt::LeftButton, {}, file->mapFromGlobal(bar->mapToGlobal(title)));
    QTest::keyClick(file, Qt::Key_Escape);
    // The bar lets go once the menu's closing has been handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !file->isVisible() && bar->activeAction() == nullptr; }, 2000));
    ASSERT_TRUE(activate());  // the offscreen platform leaves that to the test
    // Sent by hand with no button down: a bar that still took a menu to be open could make the
    // title active again as the pointer passes over it.
    QMouseEvent move(QEvent::MouseMove, QPointF(title), bar->mapToGlobal(QPointF(title)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(bar, &leave);

    EXPECT_EQ(bar->activeAction(), nullptr);
    EXPECT_EQ(window.focusWidget(), field);
    EXPECT_EQ(bar->grab().toImage(), resting);
}

TEST_F(MenuAndTabStylesTest, AnItemThatOpensASubMenuShowsA6By12ChevronInThePrimaryTextColour) {
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        QMenu menu;
        QMenu* sub = menu.addMenu(QStringLiteral("Recent"));
        AddItem(menu, QStringLiteral("A much longer entry"), "subMenuItem");
        sub->menuAction()->setProperty("class", QStringLiteral("parentMenuItem"));
        AddItem(*sub, QStringLiteral("one"), "subMenuItem");
        menu.popup(QPoint(0, 0));
        const QImage image = menu.grab().toImage();
        const QRect item = menu.actionGeometry(sub->menuAction());
        const QRect tail(item.right() - 30, item.top() + 1, 30, item.height() - 2);
        const QRect chevron = InkBounds(image, tail);
        EXPECT_NEAR(chevron.width(), 6, 1);
        EXPECT_NEAR(chevron.height(), 12, 1);
        EXPECT_NEAR(item.right() - chevron.right(), 10, 1);
        const QColor primary = ColorSets::Color("TextFillColorPrimary", variant);
        // A pixel's distance is its largest channel difference, and the nearest pixel counts. The
        // limit below is as wide as 40, which leaves room for antialiased lines that cover no
        // pixel fully.
        int closest = 255;
        for (int y = chevron.top(); y <= chevron.bottom(); ++y)
            for (int x = chevron.left(); x <= chevron.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                closest = std::min(
                    closest, std::max({std::abs(pixel.red() - primary.red()), std::abs(pixel.green() - primary.green()),
                                       std::abs(pixel.blue() - primary.blue())}));
            }
        EXPECT_LE(closest, 40);
        menu.close();
    }
}

TEST_F(MenuAndTabStylesTest, ADisabledCommandShowsItsTextAt70PercentWhereAContextEntryDoesNot) {
    struct Case {
        const char* StyleClass;
        double Opacity;
    };
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        const QColor disabled = ColorSets::Color("TextFillColorDisabled", variant);
        const QColor ground = ColorSets::Color("MenuFlyoutPresenterBackground", variant);
        for (const Case& c : {Case{"subMenuItem", 0.7}, Case{"contextMenuItem", 1.0}}) {
            QMenu menu;
            QAction* entry = AddItem(menu, QStringLiteral("Delete Study"), c.StyleClass);
            entry->setEnabled(false);
            menu.popup(QPoint(0, 0));
            const QImage image = menu.grab().toImage();
            const QRect item = menu.actionGeometry(entry);
            // Blends a channel over the ground: 100 over 200 at 0.7 gives 70 + 60 = 130, and at
            // 1.0 stays 100.
            const auto mix = [&](int a, int b) { return qRound(a * c.Opacity + b * (1 - c.Opacity)); };
            const QColor expected(mix(disabled.red(), ground.red()), mix(disabled.green(), ground.green()),
                                  mix(disabled.blue(), ground.blue()));
            // The text's most covered pixel, the one farthest from the ground, shows its colour.
            const auto distance = [](const QColor& a, const QColor& b) {
                return std::max(
                    {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
            };
            // Begins at the ground itself, so an entry that draws no text keeps that colour and is
            // then compared with the expected one.
            QColor strongest = ground;
            for (int y = item.top(); y <= item.bottom(); ++y)
                for (int x = item.left(); x <= item.right(); ++x)
                    if (distance(image.pixelColor(x, y), ground) > distance(strongest, ground))
                        strongest = image.pixelColor(x, y);
            const int closest = distance(strongest, expected);
            EXPECT_LE(closest, 3) << c.StyleClass << (variant == ThemeVariant::Dark ? " dark" : " light");
            menu.close();
        }
    }
}

TEST_F(MenuAndTabStylesTest, TheWidestItemOfAMenuLeavesRoomForTheChevronOfASubMenu) {
    // The entry that opens the sub-menu is a parentMenuItem in both rounds; what changes is the
    // class of its neighbour, and it must leave the room in either company.
    for (const char* styleClass : {"subMenuItem", "contextMenuItem"}) {
        QMenu menu;
        AddItem(menu, QStringLiteral("Open"), styleClass);
        QMenu* sub = menu.addMenu(QStringLiteral("Recent Files, the widest entry"));
        sub->menuAction()->setProperty("class", QStringLiteral("parentMenuItem"));
        menu.popup(QPoint(0, 0));
        const QRect item = menu.actionGeometry(sub->menuAction());
        const int textEnd = item.left() + menu.fontMetrics().horizontalAdvance(sub->title());
        // The text's own left padding, then the chevron (6) with 10 on either side.
        EXPECT_GE(item.right() - textEnd, 10 + 6 + 10) << styleClass;
        menu.close();
    }
}

TEST_F(MenuAndTabStylesTest, AMenuEntrysIconTakesTheColourOfItsKindInEveryStateOfTheEntry) {
    using Ulzo::DialogServices::GlyphIconEngine;
    enum class State { Rest, Hover, Disabled };
    struct Case {
        bool Glyph;  // a glyph icon, else a plain path icon of a menu entry
        State Look;
        const char* Colour;
    };
    // A glyph icon keeps its colour under the pointer, so hover repeats the colour at rest; a
    // plain icon has a colour of its own in each of the three states.
    const Case cases[] = {
        {true, State::Rest, "GlyphType7Color"},        {true, State::Hover, "GlyphType7Color"},
        {true, State::Disabled, "GlyphDisabledColor"}, {false, State::Rest, "TextFillColorSecondary"},
        {false, State::Hover, "TextFillColorPrimary"}, {false, State::Disabled, "TextFillColorDisabled"},
    };
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        for (const Case& c : cases) {
            QMenu menu;
            QAction* entry = AddItem(menu, QStringLiteral("Delete"), "subMenuItem");
            // The icon takes over the engine made with new. Its three colour names are given in
            // the order rest, disabled, hover, which is not the order of the enum.
            entry->setIcon(c.Glyph ? IconGeometries::GlyphIcon("DeleteItemGeometry", 7)
                                   : QIcon(new GlyphIconEngine(
                                         IconGeometries::Geometry("DeleteItemGeometry"),
                                         GlyphIconEngine::ThemeColors(QStringLiteral("TextFillColorSecondary"),
                                                                      QStringLiteral("TextFillColorDisabled"),
                                                                      QStringLiteral("TextFillColorPrimary")))));
            AddItem(menu, QStringLiteral("Other"), "subMenuItem");
            entry->setEnabled(c.Look != State::Disabled);
            menu.popup(QPoint(0, 0));
            if (c.Look == State::Hover) menu.setActiveAction(entry);
            const QImage image = menu.grab().toImage();
            const QRect item = menu.actionGeometry(entry);
            const QColor expected = ColorSets::Color(c.Colour, variant);
            // The search is confined to the entry's first 40 columns, where the icon stands. The
            // limit can be as strict as 2 because the icon is a filled shape with fully covered
            // pixels inside.
            int closest = 255;
            for (int y = item.top(); y <= item.bottom(); ++y)
                for (int x = item.left(); x < item.left() + 40; ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    closest = std::min(closest, std::max({std::abs(pixel.red() - expected.red()),
                                                          std::abs(pixel.green() - expected.green()),
                                                          std::abs(pixel.blue() - expected.blue())}));
                }
            EXPECT_LE(closest, 2) << c.Colour << (variant == ThemeVariant::Dark ? " dark" : " light");
            menu.close();
        }
    }
}

namespace {

// Two tabs, "First" and "Second", in the regular tab control's look, shown.
void ShowTwoRegularTabs(QTabWidget& tabs) {
    Ulzo::Controls::SetStyleClasses(&tabs, QStringLiteral("regularTabControl"));
    tabs.addTab(new QWidget, QStringLiteral("First"));
    tabs.addTab(new QWidget, QStringLiteral("Second"));
    tabs.resize(300, 150);
    tabs.show();
}

}  // namespace

TEST_F(MenuAndTabStylesTest, ARegularTabHeaderIs30HighAndTheSelectedOneIsUnderlinedInTheAccent) {
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        QTabWidget tabs;
        ShowTwoRegularTabs(tabs);
        QTabBar* bar = tabs.tabBar();
        EXPECT_EQ(bar->tabRect(0).height(), 30);
        const QImage image = bar->grab().toImage();
        const QRect selected = bar->tabRect(0);
        const QRect other = bar->tabRect(1);
        // tabRect and the grabbed image both count from the bar, and the underline is expected on
        // the header's very last row.
        EXPECT_EQ(image.pixel(selected.center().x(), selected.bottom()),
                  ColorSets::Color("SystemAccentColor", variant).rgb());
        EXPECT_NE(image.pixel(other.center().x(), other.bottom()),
                  ColorSets::Color("SystemAccentColor", variant).rgb());
    }
}

TEST_F(MenuAndTabStylesTest, SelectingATabFadesItsAccentLineInAndTheLeftTabsOut) {
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        QTabWidget tabs;
        ShowTwoRegularTabs(tabs);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
        QTabBar* bar = tabs.tabBar();
        // Asks for the rectangle anew at each call, because a tab's width changes when it is
        // selected, and grabs the bar so that the colour is the present one.
        const auto line = [bar](int tab) {
            const QRect rect = bar->tabRect(tab);
            return bar->grab().toImage().pixelColor(rect.center().x(), rect.bottom());
        };
        const QColor accent = ColorSets::Color("SystemAccentColor", variant);
        // The second tab is not selected yet, so its bottom row shows the colour without a line.
        // If that were near the accent, the fade could not be seen, hence the check that follows.
        const QColor ground = line(1);
        ASSERT_GT(Distance(ground, accent), 40);

        tabs.setCurrentIndex(1);
        // The newly selected tab's medium face is a pixel wider: the bar
        // takes its new width when its layout request is handled.
        QApplication::processEvents();
        // At the start of the fade the picture is still the one from before the switch: the tab
        // just left has the full line and the new one none.
        EXPECT_EQ(line(0).rgb(), accent.rgb()) << "the line fades, so it is whole at first";
        EXPECT_EQ(line(1).rgb(), ground.rgb());
        EXPECT_TRUE(LooksSettle([&] { return line(0).rgb() == ground.rgb() && line(1).rgb() == accent.rgb(); }));
        EXPECT_EQ(line(0).rgb(), ground.rgb());
        EXPECT_EQ(line(1).rgb(), accent.rgb());
    }
}

// A label with a mnemonic came out a few pixels wider than it was measured
// and lost its last letter ("Toggle Them").
TEST_F(MenuAndTabStylesTest, AnEntrysLabelIsDrawnWholeUpToItsLastLetter) {
    for (const char* styleClass : {"subMenuItem", "contextMenuItem", ""}) {
        SCOPED_TRACE(styleClass);
        QMenu menu;
        QAction* entry = AddItem(menu, QStringLiteral("&Toggle Theme"), styleClass);
        menu.popup(QPoint(0, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        const QRect place = menu.actionGeometry(entry);
        const QImage shown = menu.grab().toImage();
        const QRect shownInk = InkBounds(shown, place.adjusted(1, 1, -1, -1));

        // A reference drawing of the same label in the menu's font. The canvas is twice the
        // entry's size and clipping is off, so that no letter is cut, and the mnemonic flag keeps
        // the ampersand from being drawn.
        QImage alone(place.size() * 2, QImage::Format_ARGB32);
        alone.fill(Qt::white);
        QPainter painter(&alone);
        painter.setFont(menu.font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(0, 0), alone.size()), Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip,
                         entry->text());
        painter.end();
        const QRect labelInk = InkBounds(alone, alone.rect());
        // Widths are compared, not positions, because the text stands elsewhere in the reference.
        // A lost last letter would cost several pixels, more than the 1 allowed.
        EXPECT_GE(shownInk.width(), labelInk.width() - 1);  // antialiasing on another ground
        menu.close();
    }
}

// A sub-menu entry's icon stands 10 pixels before its text.
TEST_F(MenuAndTabStylesTest, AMenuEntrysTextStandsTenPixelsAfterItsIcon) {
    QMenu menu;
    QPixmap square(14, 14);
    square.fill(Qt::red);
    QAction* open = AddItem(menu, QStringLiteral("Open"), "subMenuItem");
    open->setIcon(QIcon(square));
    menu.popup(QPoint(0, 0));
    const QImage image = menu.grab().toImage();
    const QRect item = menu.actionGeometry(open);
    const QRect row(item.left(), item.top() + 1, item.width(), item.height() - 2);
    // Ends as the last red column in the middle row; -1 stands for none, and the ASSERT then stops
    // before a rectangle is built on it.
    int iconRight = -1;
    for (int x = row.left(); x <= row.right(); ++x)
        if (image.pixelColor(x, row.center().y()) == QColor(Qt::red)) iconRight = x;
    ASSERT_GE(iconRight, 0) << "the icon is drawn";
    const QRect text = InkBounds(image, QRect(iconRight + 1, row.top(), row.right() - iconRight, row.height()));
    // Counts the empty columns between the two: an icon ending at 23 and a text starting at 34
    // leave 34 - 23 - 1 = 10.
    EXPECT_NEAR(text.left() - iconRight - 1, 10, 1);
}
