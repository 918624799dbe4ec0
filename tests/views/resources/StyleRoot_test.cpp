/*
 * Checks the text of the style sheet first and then its effect on the running application.
 * Sections are located by their marker comments, whose offsets must rise in the declared order.
 * The second test draws through the application's style and reads the application font.
 */
#include "Vantel/Ulzo/Resources/StyleRoot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "ThemeFixture.h"

using namespace Ulzo::Resources;

using StyleRootTest = ThemeTest;

TEST_F(StyleRootTest, SectionsFollowTheFixedOrderAndEveryColourTokenIsResolvedInBothThemes) {
    const QString rules = StyleRoot::Rules();
    // Starts below 0, so that a section at the very start of the text passes.
    qsizetype previous = -1;
    for (const std::string_view name : StyleRoot::SectionOrder()) {
        const qsizetype at =
            rules.indexOf(QStringLiteral("/* %1 */").arg(QString::fromLatin1(name.data(), name.size())));
        // A listed name without a marker is passed over and leaves the last offset as it was, so
        // the next section found is still compared with the one before the gap.
        if (at < 0) continue;
        EXPECT_GT(at, previous) << name;
        previous = at;
    }
    for (const StyleSection& section : StyleRoot::InputControlSections())
        EXPECT_NE(std::ranges::find(StyleRoot::SectionOrder(), section.Name), StyleRoot::SectionOrder().end())
            << section.Name;
    // Rules on bare types come after every section.
    EXPECT_GT(rules.indexOf(QStringLiteral("QLineEdit { selection-background-color")), previous);

    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark})
        EXPECT_FALSE(AppTheme::BuildStyleSheet(variant).contains(u'@'));
}

TEST_F(StyleRootTest, NoFocusRectangleIsDrawnAndTextIsWrittenAtTheControlFontSize) {
    QImage canvas(40, 20, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the alpha check needs this fill.
    canvas.fill(Qt::transparent);
    QStyleOptionFocusRect option;
    option.rect = canvas.rect();
    option.state = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&canvas);
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter);
    }
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) ASSERT_EQ(qAlpha(canvas.pixel(x, y)), 0) << x << "," << y;

    EXPECT_EQ(QApplication::font().pixelSize(), ControlContentThemeFontSize);
    EXPECT_EQ(QApplication::font().family(), StyleRoot::FontFamily());
    // QFont::family() gives back the name that was asked for even when another font stands in, so
    // the family is looked up in the database too.
    EXPECT_TRUE(QFontDatabase::families().contains(StyleRoot::FontFamily()));
}
