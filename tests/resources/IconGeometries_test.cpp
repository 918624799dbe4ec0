/*
 * Checks the icon shapes kept under string keys: that their path texts parse to the expected
 * boxes, fill with their holes open, and reach callers as shared geometries, paths and icons. The
 * first test walks all entries and compares them with a table of boxes; the others look up single
 * keys or read pixels back from rendered images. The colours of themed icons depend on the
 * application's one theme object, which the last test switches while it holds icons made earlier.
 */
#include "resources/IconGeometries.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <map>
#include <set>
#include <string>

#include "ThemeFixture.h"
#include "dialog_services/PathData.h"
#include "resources/ResourceErrors.h"

using namespace Ulzo::Resources;
using Ulzo::DialogServices::ParsePathData;

namespace {

// The four edges of a box in the shape's own units, left and right before top and bottom. The
// first row, {7.09, 504.91, 63.79, 448.21}, is therefore 497.82 wide and 384.42 high. Edges may be
// negative, as in the chevrons that point left or up.
struct Extent {
    double Left, Right, Top, Bottom;
};

// The box each shape must fill: left to right, top to bottom.
const std::map<std::string_view, Extent> Extents = {
    {"AppIconGeometry", {7.09, 504.91, 63.79, 448.21}},
    {"InformationDialogGeometry", {17.24, 146.6, 17.28, 146.56}},
    {"BirthGeometry", {102.07, 408.17, 19.14, 484.52}},
    {"CalculatorGeometry", {20.58, 143.26, 20.6, 143.24}},
    {"CopyItemGeometry", {25.32, 138.52, 16, 147.84}},
    {"CopyItemSimpleGeometry", {24.99, 138.85, 24.63, 139.21}},
    {"DeleteItemGeometry", {42.59, 121.25, 42.88, 120.96}},
    {"ExitApplicationGeometry", {27.92, 135.92, 22.47, 141.37}},
    {"LocationGeometry", {103.77, 408.24, 36.39, 474.63}},
    {"QuestionGeometry", {48.14, 115.69, 30.77, 133.07}},
    {"InformationGeometry", {59.2, 104.64, 31.05, 132.79}},
    {"NewItemGeometry", {34.03, 129.81, 22.82, 141.02}},
    {"OpenFolderGeometry", {20.34, 143.5, 29.12, 134.72}},
    {"SaveGeometry", {20.55, 143.29, 20.53, 143.31}},
    {"SaveAsGeometry", {9.68, 154.16, 33.3, 130.54}},
    {"WrenchGeometry", {27.07, 136.77, 28.04, 135.8}},
    {"ToggleGeometry", {13.43, 150.41, 38.63, 125.21}},
    {"TrashGeometry", {24.66, 139.18, 22.5, 141.34}},
    {"SearchGeometry", {17.73, 435.07, 15.87, 432.93}},
    {"ImportGeometry", {75.54, 436.46, 81.44, 430.56}},
    {"ExportGeometry", {75.54, 436.46, 81.44, 430.56}},
    {"DownloadGeometry", {107.64, 404.36, 66.75, 445.25}},
    {"ChevronRightGeometry", {0, 10, 0, 20}},
    {"ChevronLeftGeometry", {-10, 0, -20, 0}},
    {"ChevronUpGeometry", {0, 20, -10, 0}},
    {"ChevronDownGeometry", {-20, 0, 0, 10}},
    {"PlayRightGeometry", {1.09, 53.66, -60, -1.25}},
    {"PlayLeftGeometry", {1.34, 53.91, -59.75, -1}},
    {"DeleteIconGeometry", {250, 2695, -2680, -235}},
    {"TrashIconGeometry", {755, 4245, -4287.76, -665}},
    {"AddIconGeometry", {518.72, 3424.93, -3446.74, -532.75}},
    {"NewIconGeometry", {40, 2960, -3640, -40}},
    {"GeocentricEphemeridesStudyGeometry", {46.74, 465.26, 46.74, 465.26}},
    {"HeliocentricEphemeridesStudyGeometry", {46.74, 465.26, 46.74, 465.26}},
    {"TopocentricEphemeridesStudyGeometry", {46.74, 465.26, 46.74, 465.26}},
    {"MundaneChartGeometry", {35.33, 476.68, 35.33, 476.68}},
    {"NatalChartGeometry", {11.92, 151.92, 33.61, 130.23}},
    {"TransitChartGeometry", {39.82, 472.18, 57.49, 454.51}},
    {"AriesGeometry", {11.32, 88.68, 11.82, 88.19}},
    {"TaurusGeometry", {18.21, 81.79, 8.03, 91.97}},
    {"GeminiGeometry", {14.78, 85.22, 8.54, 90.48}},
    {"CancerGeometry", {9.83, 90.17, 17.37, 82.63}},
    {"LeoGeometry", {14.74, 85.26, 9.68, 90.27}},
    {"VirgoGeometry", {11.76, 88.24, 8.3, 91.7}},
    {"LibraGeometry", {8.01, 91.99, 22.11, 77.89}},
    {"ScorpioGeometry", {7.64, 88.86, 9.19, 90.81}},
    {"SagittariusGeometry", {11.88, 88.12, 12.1, 87.9}},
    {"CapricornGeometry", {6.39, 93.61, 11.88, 88.14}},
    {"AquariusGeometry", {6.07, 93.93, 29.08, 70.92}},
    {"PiscesGeometry", {19.86, 80.14, 12.87, 87.13}},
    {"SunGeometry", {8.58, 91.42, 8.58, 91.42}},
    {"MoonGeometry", {21.29, 78.72, 9.27, 90.73}},
    {"MercuryGeometry", {30.44, 69.56, 10.5, 89.8}},
    {"VenusGeometry", {20.4, 79.6, 8.22, 91.93}},
    {"EarthGeometry", {8.45, 91.45, 8.45, 91.45}},
    {"MarsGeometry", {14.14, 82.36, 17.64, 85.86}},
    {"JupiterGeometry", {20.97, 79.35, 12.19, 87.98}},
    {"SaturnGeometry", {24.95, 74.92, 10.28, 89.65}},
    {"UranusGeometry", {19.6, 80.4, 12.58, 87.42}},
    {"NeptuneGeometry", {23.89, 76.11, 11.34, 88.82}},
    {"PlutoGeometry", {20.31, 79.69, 10.1, 89.92}},
    {"NorthNodeGeometry", {12.63, 87.36, 12.23, 87.77}},
    {"SouthNodeGeometry", {12.63, 87.36, 12.23, 87.77}},
    {"MeanNorthNodeGeometry", {12.13, 87.86, 11.73, 88.27}},
    {"MeanSouthNodeGeometry", {12.13, 87.86, 11.73, 88.27}},
    {"LunarApogeeGeometry", {23.98, 72.42, 5.43, 89.72}},
    {"MeanLunarApogeeGeometry", {23.98, 72.42, 5.43, 89.72}},
    {"VestaGeometry", {10.01, 90.77, 16.65, 83.35}},
    {"JunoGeometry", {23.51, 76.49, 9.95, 90.12}},
    {"CeresGeometry", {23.41, 76.59, 11.47, 88.53}},
    {"PallasGeometry", {18.01, 81.99, 6.61, 91.94}},
    {"ChironGeometry", {28, 72, 8.95, 91.05}},
    {"PholusGeometry", {26.5, 73.5, 8.44, 91.56}},
};

// The colour at a point of the shape drawn at 1 unit per pixel, with the
// shape's own fill rule.
QColor FillAt(const QPainterPath& path, QPointF point) {
    // The canvas bounds what can be asked: a point must round to 0 to 99 on both axes, and a
    // larger shape has to be scaled down by the caller first.
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The painter is a temporary that ends with this statement, so the drawing is complete before
    // the pixel is read. It has no antialiasing, which leaves a pixel either untouched or fully
    // black.
    QPainter(&image).fillPath(path, Qt::black);
    return image.pixelColor(point.toPoint());
}

}  // namespace

using IconGeometriesTest = ThemeTest;

TEST_F(IconGeometriesTest, EveryShapeParsesAndFillsItsOwnBox) {
    std::set<std::string_view> keys;
    for (const IconGeometryEntry& entry : IconGeometries::Entries()) {
        SCOPED_TRACE(std::string(entry.Key));
        EXPECT_TRUE(keys.insert(entry.Key).second) << "twice";
        QPainterPath parsed;
        ASSERT_NO_THROW(parsed = ParsePathData(entry.PathData));
        EXPECT_EQ(parsed.fillRule(), Qt::OddEvenFill);
        const auto extent = Extents.find(entry.Key);
        ASSERT_NE(extent, Extents.end()) << "a shape of no known box";
        const QRectF box = parsed.boundingRect();
        // A hundredth of the frame: the shapes are drawn to their boxes.
        const double tolerance =
            std::max(extent->second.Right - extent->second.Left, extent->second.Bottom - extent->second.Top) / 100;
        // The longer side sets the tolerance for all four edges: a 10 by 20 chevron may be off by
        // 0.2, the application icon by about 4.98.
        EXPECT_NEAR(box.left(), extent->second.Left, tolerance);
        EXPECT_NEAR(box.right(), extent->second.Right, tolerance);
        EXPECT_NEAR(box.top(), extent->second.Top, tolerance);
        EXPECT_NEAR(box.bottom(), extent->second.Bottom, tolerance);
        // Registered with the application, and the same shape there.
        EXPECT_EQ(IconGeometries::Geometry(entry.Key)->PathData(), entry.PathData);
    }
    // Each distinct key was found in the table, so equal sizes mean that both hold the same keys.
    // A row whose shape has been removed fails here.
    EXPECT_EQ(keys.size(), Extents.size());
}

// Even-odd filling counts the outlines crossed on the way out of the shape, and an even count is a
// hole. An inner outline therefore cuts a hole whichever way it is drawn, while winding fill would
// close it if it ran the same way as the outer one.
TEST_F(IconGeometriesTest, EvenOddFillKeepsTheHolesOfHoleBearingShapes) {
    struct Case {
        const char* Key;
        QPointF InHole;
        QPointF OnShape;
    };
    // The Earth's quarter discs, Pallas' inner diamond, the pin's hole, the
    // ring of the Sun between its dot and its rim.
    for (const Case& c : {Case{"EarthGeometry", {30, 30}, {50, 12}}, Case{"PallasGeometry", {50, 38}, {50, 12}},
                          Case{"SunGeometry", {50, 30}, {50, 50}}}) {
        SCOPED_TRACE(c.Key);
        const QPainterPath& path = IconGeometries::Path(c.Key);
        EXPECT_EQ(FillAt(path, c.InHole).alpha(), 0);
        EXPECT_EQ(FillAt(path, c.OnShape).alpha(), 255);
    }
    // The pin, scaled into the 100-pixel canvas, keeps its round hole.
    const QPainterPath pin = QTransform::fromScale(0.2, 0.2).map(IconGeometries::Path("LocationGeometry"));
    // By the table the scaled pin spans about 20.8 to 81.6 across and 7.3 to 94.9 down, with its
    // centre near (51.2, 51.1). A tenth of its height is about 8.8, so the point tested is near
    // (51, 42), above the middle.
    const QPointF hole = pin.boundingRect().center() - QPointF(0, pin.boundingRect().height() * 0.1);
    EXPECT_EQ(FillAt(pin, hole).alpha(), 0);
}

TEST_F(IconGeometriesTest, EveryLookupOfAKeySharesOneParsedShape) {
    const auto first = IconGeometries::Geometry("GeocentricEphemeridesStudyGeometry");
    const auto second = IconGeometries::Geometry("GeocentricEphemeridesStudyGeometry");
    // Both pointers are held at once, so equal addresses mean one object and not memory used again
    // after a release.
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(&IconGeometries::Path("AriesGeometry"), &IconGeometries::Path("AriesGeometry"));
}

TEST_F(IconGeometriesTest, KeysThatAreNoShapeAreReportedByName) {
    const auto messageOf = [](const char* key) -> std::string {
        try {
            IconGeometries::Geometry(key);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_EQ(messageOf("MissingStudyGeometry"), "Resource with key 'MissingStudyGeometry' not found.");
    // This key exists, but as a colour, so the lookup has to tell a resource of the wrong type
    // from one that is absent.
    EXPECT_EQ(messageOf("SystemAccentColor"), "Resource with key 'SystemAccentColor' is not a StreamGeometry.");
    EXPECT_THROW(IconGeometries::Icon("MissingStudyGeometry", Qt::red), KeyNotFoundException);
}

TEST_F(IconGeometriesTest, IconsFitTheirSizeInTheirColour) {
    // The toggle is wider than tall: it spans the width and is centred in height.
    const QImage image = IconGeometries::Icon("ToggleGeometry", QColor(200, 0, 0)).pixmap(64, 64).toImage();
    // Starts null, and a null rectangle united with a pixel becomes that pixel. Counting pixels
    // that are at least half opaque keeps the faint antialiased rim out of the bounds.
    QRect covered;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 127) covered |= QRect(x, y, 1, 1);
    // The table gives the toggle 136.98 by 86.58, so fitting it to 64 wide scales it by about
    // 0.467 to a height near 40.5, with some 11.8 free above and below.
    EXPECT_EQ(covered.left(), 0);
    EXPECT_EQ(covered.right(), 63);
    EXPECT_NEAR(covered.center().y(), 32, 1);
    EXPECT_LT(covered.height(), 45);
    EXPECT_EQ(image.pixelColor(covered.left() + 1, covered.center().y()).rgb(), QColor(200, 0, 0).rgb());
}

TEST_F(IconGeometriesTest, ThemedIconsTakeTheColourOfTheVariantInForce) {
    const QIcon icon = IconGeometries::ThemedIcon("DeleteItemGeometry", QStringLiteral("SystemAccentColor"),
                                                  QStringLiteral("GlyphDisabledColor"));
    const QIcon glyph = IconGeometries::GlyphIcon("DeleteItemGeometry", 7);
    // Asks for the pixmap at each call and reads its middle, which must lie on the shape. The
    // value carries alpha in its top byte, so the expected FF also demands full cover.
    const auto centre = [](const QIcon& of, QIcon::Mode mode) {
        return of.pixmap(32, 32, mode).toImage().pixel(16, 16);
    };
    EXPECT_EQ(centre(icon, QIcon::Normal), 0xFFBF4800u);
    EXPECT_EQ(centre(icon, QIcon::Disabled), 0xFF4C5A7Au);
    EXPECT_EQ(centre(glyph, QIcon::Normal), 0xFFCA595Du);
    // The icons are not made again: the same objects must give the other variant's colours, so a
    // colour or pixmap kept from before the switch would fail.
    AppTheme::Instance().Toggle();
    EXPECT_EQ(centre(icon, QIcon::Normal), 0xFF2563EBu);
    EXPECT_EQ(centre(icon, QIcon::Disabled), 0xFF9CA3AFu);
    EXPECT_EQ(centre(glyph, QIcon::Normal), 0xFFDC2626u);
    EXPECT_EQ(centre(glyph, QIcon::Disabled), 0xFF9CA3AFu);
}
