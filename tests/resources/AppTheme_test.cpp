/*
 * Shows real windows, menus and dialogs, grabs them as images and compares single pixels with the
 * colours expected of the dark and light variants. The variant is state of the one AppTheme
 * instance, switched by Toggle or SetVariant, and the tests count on starting in the dark one.
 * Other tests look at the palette, at the application's style sheet, which must survive a switch
 * unchanged, and at how ScopeToVariant rewrites a rule so that it applies in one variant.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGraphicsOpacityEffect>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QWidget>

#include "ThemeFixture.h"
#include "dialogs/BasicAboutDialogViewModel.h"
#include "dialogs/BasicAboutDialogWindow.h"
#include "message_dialogs/MessageDialog.h"
#include "resources/ColorSets.h"
#include "resources/VariantScopedSheet.h"

using namespace Ulzo::DialogServices;
using namespace Ulzo::Resources;

namespace {

// Measured in the image's own pixels, so the result stays the centre on a screen with a scale
// factor as well.
QRgb CentreOf(QWidget& window) {
    const QImage image = window.grab().toImage();
    return image.pixel(image.width() / 2, image.height() / 2);
}

// Stands for an application's own subclass of QDialog. Without Q_OBJECT its meta object is
// QDialog's, so a failure message names it QDialog.
class OwnDialog final : public QDialog {};

}  // namespace

using AppThemeTest = ThemeTest;

TEST_F(AppThemeTest, OpenWindowsTakeTheBaseBackgroundOfEachVariantWhenToggled) {
    QWidget plain;
    QMainWindow main;
    OwnDialog dialog;
    // The casts give the list one element type; without them the loop's initializer list could not
    // be deduced.
    for (QWidget* window : {&plain, static_cast<QWidget*>(&main), static_cast<QWidget*>(&dialog)}) {
        window->resize(120, 80);
        window->show();
    }
    // Created after the windows are shown, so that it records the toggle alone.
    QSignalSpy changed(&AppTheme::Instance(), &AppTheme::VariantChanged);

    for (QWidget* window : {&plain, static_cast<QWidget*>(&main), static_cast<QWidget*>(&dialog)})
        EXPECT_EQ(CentreOf(*window), 0xFF15181Fu) << window->metaObject()->className();

    AppTheme::Instance().Toggle();
    // One switch sends one signal. The assertion is fatal because the next line reads that
    // signal's argument.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<ThemeVariant>(), ThemeVariant::Light);
    for (QWidget* window : {&plain, static_cast<QWidget*>(&main), static_cast<QWidget*>(&dialog)})
        EXPECT_EQ(CentreOf(*window), 0xFFFFFFFFu) << window->metaObject()->className();

    AppTheme::Instance().Toggle();
    EXPECT_EQ(CentreOf(main), 0xFF15181Fu);
}

TEST_F(AppThemeTest, SelectionAndFocusTakeTheApplicationsAccent) {
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight).rgba(), 0xFFBF4800u);
    // The inactive group is checked too: a selection keeps the accent when its window loses
    // activation.
    EXPECT_EQ(QWidget().palette().color(QPalette::Inactive, QPalette::Highlight).rgba(), 0xFFBF4800u);
    AppTheme::Instance().SetVariant(ThemeVariant::Light);
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight).rgba(), 0xFF2563EBu);
    EXPECT_EQ(QApplication::palette().color(QPalette::WindowText).rgba(), 0xFF14181Eu);
    // Disabled text has its own colour group, so setting the ordinary text colour does not cover
    // it.
    EXPECT_EQ(QApplication::palette().color(QPalette::Disabled, QPalette::WindowText).rgba(), 0xFF8C94A1u);
}

TEST_F(AppThemeTest, MenusTakeThePopUpColoursAndHighlightTheItemUnderThePointer) {
    struct Case {
        ThemeVariant Variant;
        QRgb Background;
        QRgb Border;
        QRgb Highlight;
    };
    for (const Case& c : {Case{ThemeVariant::Dark, 0xFF1E252F, 0xFF4C5A7A, 0xFF404D66},
                          Case{ThemeVariant::Light, 0xFFFFFFFF, 0xFF747D8B, 0xFFEBEEF2}}) {
        AppTheme::Instance().SetVariant(c.Variant);
        QMenu menu;
        menu.addAction(QStringLiteral("New"));
        QAction* open = menu.addAction(QStringLiteral("Open"));
        // The menu is never popped up, so it is polished by hand first; adjustSize then measures
        // it with the style sheet applied.
        menu.ensurePolished();
        menu.adjustSize();
        QImage image = menu.grab().toImage();
        // The corner pixel belongs to the border. Two rows down in the middle is already inside
        // it, on the background above the first item's text.
        EXPECT_EQ(image.pixel(0, 0), c.Border);
        EXPECT_EQ(image.pixel(image.width() / 2, 2), c.Background);

        // Making the action active gives it the highlighted look without a real pointer.
        menu.setActiveAction(open);
        image = menu.grab().toImage();
        const QRect item = menu.actionGeometry(open);
        // Two pixels in from the item's left edge lies on the highlight and clear of the label.
        EXPECT_EQ(image.pixel(item.left() + 2, item.center().y()), c.Highlight);
    }
}

TEST_F(AppThemeTest, TheStyleSheetHoldsBothVariantsAndASwitchKeepsItAndTheStyle) {
    const QString sheet = qApp->styleSheet();
    EXPECT_EQ(sheet, AppTheme::ApplicationStyleSheet());
    EXPECT_FALSE(sheet.contains(QLatin1Char('@')));
    // Both variants' rules live in the one sheet and are told apart by the themeVariant property,
    // which is why a toggle can leave the sheet as it is.
    EXPECT_TRUE(sheet.contains(QStringLiteral("[themeVariant=\"dark\"] { background-color: #ff15181f; }")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("[themeVariant=\"light\"] { background-color: #ffffffff; }")));

    // Setting either again would re-polish every widget.
    const QStyle* style = QApplication::style();
    AppTheme::Instance().Toggle();
    EXPECT_EQ(qApp->styleSheet(), sheet);
    EXPECT_EQ(QApplication::style(), style);
}

// The variant's condition belongs to the last widget of a selector, ahead of any sub-control or
// state. In a descendant selector such as QTableView QHeaderView::section:hover, only QHeaderView
// receives it.
TEST_F(AppThemeTest, EachRuleIsLimitedToTheWidgetItStylesInTheVariant) {
    struct Case {
        const char* Rule;
        const char* Scoped;
    };
    // The cases also cover a list, where each selector is scoped for itself, a comment, which is
    // dropped, and a quoted value with a space, which must not be taken for a descendant.
    const Case cases[] = {
        {"QMenu { color: red; }", "QMenu[themeVariant=\"light\"] { color: red; }"},
        {"QTableView[class~=\"grid\"] QHeaderView::section:hover { color: red; }",
         "QTableView[class~=\"grid\"] QHeaderView[themeVariant=\"light\"]::section:hover { color: red; }"},
        {"QPushButton[class~=\"a\"][keyboardFocus=\"true\"]:focus,\n  Ns--Picker QLineEdit#PART_Box { border: none; }",
         "QPushButton[class~=\"a\"][keyboardFocus=\"true\"][themeVariant=\"light\"]:focus, "
         "Ns--Picker QLineEdit#PART_Box[themeVariant=\"light\"] { border: none; }"},
        {"/* a note */ QLabel[x=\"a b\"] { qproperty-alignment: AlignCenter; }",
         "QLabel[x=\"a b\"][themeVariant=\"light\"] { qproperty-alignment: AlignCenter; }"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScopeToVariant(QString::fromUtf8(c.Rule), ThemeVariant::Light).trimmed(), QString::fromUtf8(c.Scoped))
            << c.Rule;
}

// A window that names its own ground keeps it over the base background every
// other window takes, in both themes and across a switch.
TEST_F(AppThemeTest, MessageDialogsAndTheAboutBoxPaintTheirOwnGround) {
    using Ulzo::Dialogs::BasicAboutDialogViewModel;
    using Ulzo::Dialogs::BasicAboutDialogWindow;
    using Ulzo::MessageDialogs::MessageDialog;
    MessageDialog message(QStringLiteral("Error"), QStringLiteral("It failed."),
                          Ulzo::FailureReporting::MessageDialogType::Error);
    BasicAboutDialogWindow about(std::make_shared<BasicAboutDialogViewModel>("Ulzo", "1.2.3"));
    // Each window is paired with the colour key of the ground it should paint.
    const std::pair<QWidget*, const char*> windows[] = {{&message, "SolidBackgroundFillColorTertiary"},
                                                        {&about, "SystemChromeHighColor"}};
    for (const auto& [window, key] : windows) window->show();
    // The entrance fade has ended once no content keeps its opacity effect.
    const auto entered = [&] {
        for (const auto& [window, key] : windows) {
            // The search is recursive, so an effect on a nested widget also counts as a fade still
            // running.
            for (const QWidget* content : window->findChildren<QWidget*>())
                if (qobject_cast<QGraphicsOpacityEffect*>(content->graphicsEffect())) return false;
        }
        return true;
    };
    ASSERT_TRUE(QTest::qWaitFor(entered, 4000));
    // The last step returns to dark, which shows that a ground does not stay behind from the light
    // variant.
    for (const ThemeVariant variant : {ThemeVariant::Dark, ThemeVariant::Light, ThemeVariant::Dark}) {
        AppTheme::Instance().SetVariant(variant);
        for (const auto& [window, key] : windows) {
            SCOPED_TRACE(std::string(key) + (variant == ThemeVariant::Dark ? " dark" : " light"));
            const QImage image = window->grab().toImage();
            // Opposite corners, each two pixels in, avoid the outermost edge and the content.
            // rgb() reports full opacity on both sides, so only the colour is compared.
            EXPECT_EQ(image.pixelColor(2, 2).rgb(), ColorSets::Color(key, variant).rgb());
            EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() - 3).rgb(), ColorSets::Color(key, variant).rgb());
        }
    }
}
