/*
 * Lays out menus and tabs under the application's theme and compares their geometry with fixed
 * pixel sizes. The tab test also grabs the tab bar as an image, because the underline exists in
 * the painted result and not in the geometry.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>

#include "ThemeFixture.h"
#include "Vantel/Controls/Views/WidgetMarkers.h"
#include "Vantel/Ulzo/Resources/ColorSets.h"

using namespace Ulzo::Resources;

using MenuAndTabStylesTest = ThemeTest;

TEST_F(MenuAndTabStylesTest, MenuEntriesAre28HighWith10OnEitherSide) {
    QMenuBar bar;
    QAction* file = bar.addAction(QStringLiteral("File"));
    QMenu menu;
    QAction* open = menu.addAction(QStringLiteral("Open"));
    bar.show();
    // This menu is never shown, so it is polished by hand; the style sheet has to be applied
    // before adjustSize measures the entries.
    menu.ensurePolished();
    menu.adjustSize();
    EXPECT_EQ(bar.actionGeometry(file).height(), 28);
    // The text's advance plus 10 on either side gives the 20; a difference of one pixel passes.
    EXPECT_NEAR(bar.actionGeometry(file).width(), bar.fontMetrics().horizontalAdvance(QStringLiteral("File")) + 20, 1);
    EXPECT_EQ(menu.actionGeometry(open).height(), 28);
}

TEST_F(MenuAndTabStylesTest, ARegularTabHeaderIs30HighAndTheSelectedOneIsUnderlinedInTheAccent) {
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        QTabWidget tabs;
        Vantel::Controls::Views::SetStyleClasses(&tabs, QStringLiteral("regularTabControl"));
        // The first page added becomes the current one, so tab 0 is the selected tab below.
        tabs.addTab(new QWidget, QStringLiteral("First"));
        tabs.addTab(new QWidget, QStringLiteral("Second"));
        tabs.resize(300, 150);
        tabs.show();
        QTabBar* bar = tabs.tabBar();
        EXPECT_EQ(bar->tabRect(0).height(), 30);
        const QImage image = bar->grab().toImage();
        const QRect selected = bar->tabRect(0);
        const QRect other = bar->tabRect(1);
        // bottom() is the last row inside the rectangle: row 29 for a tab 30 high that starts at
        // 0.
        EXPECT_EQ(image.pixel(selected.center().x(), selected.bottom()),
                  ColorSets::Color("SystemAccentColor", variant).rgb());
        EXPECT_NE(image.pixel(other.center().x(), other.bottom()),
                  ColorSets::Color("SystemAccentColor", variant).rgb());
    }
}
