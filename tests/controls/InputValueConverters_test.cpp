/*
 * Calls the value converters directly, without a binding around them, and checks mainly what they
 * do with values they cannot use. The integer converter answers with empty text or an invalid
 * QVariant, the comparison with false and the opacity with 0. The image converter gives an invalid
 * QVariant for a value that is no path, but throws for a path it cannot load. Two helpers supply
 * the target type and locale, so the tests name only the value and the parameter.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include "InputTestSupport.h"
#include "controls/AssetPathToImageConverter.h"
#include "controls/IntegerValueConverter.h"
#include "controls/OneWayConverters.h"

using namespace Ulzo::Controls;

namespace {

// The C locale is passed each time, so the results do not depend on the machine's settings.
QVariant Convert(const IValueConverter& converter, const QVariant& value, const QVariant& parameter = {}) {
    return converter.Convert(value, QMetaType::fromType<QVariant>(), parameter, QLocale::c());
}

QVariant ConvertBack(const IValueConverter& converter, const QVariant& value) {
    return converter.ConvertBack(value, QMetaType::fromType<QVariant>(), {}, QLocale::c());
}

TEST(IntegerValueConverterTest, IntsBecomeInvariantTextAndOnlyReadableIntsComeBack) {
    const IntegerValueConverter converter;
    EXPECT_EQ(Convert(converter, 0).toString(), QStringLiteral("0"));
    EXPECT_EQ(Convert(converter, -5).toString(), QStringLiteral("-5"));
    EXPECT_EQ(Convert(converter, QVariant()).toString(), QString());
    // A double is not rounded or cut to an int; it counts as no integer and gives empty text.
    EXPECT_EQ(Convert(converter, 2.5).toString(), QString());

    EXPECT_EQ(ConvertBack(converter, QStringLiteral(" 42 ")), QVariant(42));
    EXPECT_EQ(ConvertBack(converter, QStringLiteral("+7")), QVariant(7));
    // The smallest int is written as a subtraction because 2147483648 does not fit an int: with
    // the literal, the QVariant would hold a wider type than the converter returns.
    EXPECT_EQ(ConvertBack(converter, QStringLiteral("-2147483648")), QVariant(-2147483647 - 1));
    // Among these are one past the largest int, a space between digits, a sign without digits and,
    // last, a non-ASCII character given as UTF-8 bytes.
    for (const char* unreadable : {"", "   ", "2147483648", "12345678901", "4 2", "1e3", "+", "\xd9\xa3"}) {
        // An invalid QVariant keeps "not readable" apart from a real 0.
        EXPECT_FALSE(ConvertBack(converter, QString::fromUtf8(unreadable)).isValid()) << unreadable;
    }
}

TEST(LessThanConverterTest, ComparesOnlyADoubleWithANumberInTheParameterText) {
    const LessThanConverter converter;
    EXPECT_TRUE(Convert(converter, 799.99, QStringLiteral("800")).toBool());
    // The comparison is strict, so equal values give false.
    EXPECT_FALSE(Convert(converter, 800.0, QStringLiteral("800")).toBool());
    EXPECT_TRUE(Convert(converter, 999.5, QStringLiteral(" 1,000 ")).toBool()) << "thousands separators";
    EXPECT_TRUE(Convert(converter, -1.0, QStringLiteral("-0.5e0")).toBool());
    EXPECT_FALSE(Convert(converter, 1.0, QStringLiteral("wide")).toBool());
    EXPECT_FALSE(Convert(converter, 1, QStringLiteral("800")).toBool()) << "an int is not a double";
    EXPECT_FALSE(Convert(converter, 1.0, 800).toBool()) << "the parameter must be text";
    EXPECT_THROW(ConvertBack(converter, true), NotImplementedException);
}

TEST(BoolToOpacityConverterTest, OnlyTrueIsOpaque) {
    const BoolToOpacityConverter opacity;
    EXPECT_EQ(Convert(opacity, true).toDouble(), 1.0);
    // The type counts as well as the value: QVariant itself would turn the text "true" and the int
    // 1 into true, so a converter relying on toBool alone would fail here.
    for (const QVariant& value : {QVariant(false), QVariant(), QVariant(QStringLiteral("true")), QVariant(1)}) {
        EXPECT_EQ(Convert(opacity, value).toDouble(), 0.0) << value.typeName();
    }
    EXPECT_THROW(ConvertBack(opacity, 1.0), NotImplementedException);
}

TEST(AssetPathToImageConverterTest, OnePathLoadsOnceAndAnUnreadablePathThrows) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("logo.png"));
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(QColor(Qt::red));
    ASSERT_TRUE(image.save(path));

    const AssetPathToImageConverter converter;
    const auto first = Convert(converter, path).value<QPixmap>();
    const auto second = Convert(converter, path).value<QPixmap>();
    EXPECT_EQ(first.size(), QSize(4, 3));
    // Copies of one QPixmap share a cache key, while a second load from disk would get a new one.
    // Comparing pixels could not tell the two apart.
    EXPECT_EQ(first.cacheKey(), second.cacheKey()) << "the same image object";

    EXPECT_FALSE(Convert(converter, QStringLiteral(" ")).isValid());
    EXPECT_FALSE(Convert(converter, 5).isValid());
    const QString missing = folder.filePath(QStringLiteral("missing.png"));
    EXPECT_THROW(Convert(converter, missing), AssetLoadException);
    // The path that has just failed now gets a readable image, so a remembered failure would throw
    // again on the next line.
    ASSERT_TRUE(image.save(missing));
    EXPECT_EQ(Convert(converter, missing).value<QPixmap>().size(), QSize(4, 3)) << "a failure is not cached";
    EXPECT_THROW(ConvertBack(converter, path), NotSupportedException);
}

}  // namespace
