/*
 * Checks the application's style sheet and font as they stand once the theme is applied: the order
 * of the rule sections, the replacement of colour tokens, the absence of a focus rectangle and the
 * font faces that the weights select. The rules are searched as text, while the focus rectangle
 * and fonts are tested through the running application's style and font matching.
 */
#include "resources/StyleRoot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "ThemeFixture.h"

using namespace Ulzo::DialogServices;
using namespace Ulzo::Resources;

using StyleRootTest = ThemeTest;

TEST_F(StyleRootTest, SectionsFollowTheFixedOrderAndEveryColourTokenIsResolvedInBothThemes) {
    const QString rules = StyleRoot::Rules();
    qsizetype previous = -1;
    for (const std::string_view name : StyleRoot::SectionOrder()) {
        const qsizetype at =
            rules.indexOf(QStringLiteral("/* %1 */").arg(QString::fromLatin1(name.data(), name.size())));
        // A section without rules of its own is passed over; those present must appear in rising
        // order.
        if (at < 0) continue;
        EXPECT_GT(at, previous) << name;
        previous = at;
    }
    for (const StyleSection& section : StyleRoot::InputControlSections())
        EXPECT_NE(std::ranges::find(StyleRoot::SectionOrder(), section.Name), StyleRoot::SectionOrder().end())
            << section.Name;
    // Rules on bare types come after every section.
    EXPECT_GT(rules.indexOf(QStringLiteral("QLineEdit { selection-background-color")), previous);

    // Tokens begin with an at sign, so one left in the built sheet is a colour that was not
    // replaced.
    for (const ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark})
        EXPECT_FALSE(AppTheme::BuildStyleSheet(variant).contains(u'@'));
}

TEST_F(StyleRootTest, NoFocusRectangleIsDrawnAndTextIsWrittenAtTheControlFontSize) {
    QImage canvas(40, 20, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before alpha is used to detect
    // drawing.
    canvas.fill(Qt::transparent);
    QStyleOptionFocusRect option;
    option.rect = canvas.rect();
    // Some styles draw the rectangle only after a keyboard focus change, so that flag is set to
    // ask for it outright.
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
    EXPECT_TRUE(QFontDatabase::families().contains(StyleRoot::FontFamily()));
}

// Hover, focus and selected rows are told apart from rest by weight 500 alone, and group names by
// 600; a family without those faces rounds them to regular or bold and the cue is lost.
TEST_F(StyleRootTest, TheApplicationFontIsInterWithItsMediumAndSemiboldFaces) {
    if (!QFontDatabase::families().contains(QStringLiteral("Inter")))
        GTEST_SKIP() << "The Inter font is not installed (Debian package fonts-inter; scripts/setup installs it).";
    ASSERT_EQ(StyleRoot::FontFamily(), QStringLiteral("Inter"));
    ASSERT_EQ(QApplication::font().family(), QStringLiteral("Inter"));

    struct Face {
        int Weight;
        const char* Style;
    };
    int previousWidth = 0;
    // The weights must rise, because each width is compared with the one before.
    for (const Face face : {Face{400, "Regular"}, Face{500, "Medium"}, Face{600, "Semi Bold"}, Face{700, "Bold"}}) {
        QLabel label(QStringLiteral("Mercury Venus"));
        label.setStyleSheet(QStringLiteral("QLabel { font-weight: %1; }").arg(face.Weight));
        // Applies the style sheet's font to a label that is never shown.
        label.ensurePolished();
        // QFontInfo reports the face actually matched, whereas QFont would only repeat the
        // request.
        const QFontInfo info(label.font());
        EXPECT_EQ(info.family(), QStringLiteral("Inter")) << face.Weight;
        EXPECT_EQ(info.styleName(), QString::fromLatin1(face.Style)) << face.Weight;
        const int width = QFontMetrics(label.font()).horizontalAdvance(label.text());
        // If 500 fell back to the regular face, both widths would be equal and this would fail.
        EXPECT_GT(width, previousWidth) << face.Weight << " draws no wider than the lighter face";
        previousWidth = width;
    }
}
