#include <gtest/gtest.h>

#include "SyntheticBodies.h"
#include "chart_views/DrawingComparison.h"

namespace Ulzo::ChartViews {
namespace {

// Ten bodies hourly over 23 years, 1600 pixels wide: the reduced drawing
// inks within half a percent of the pixels a drawing of every point inks.
// At 360° and 90° the Moon's line runs steeply through each column, so a
// reduced line that climbs at the column's first point instead of across
// the column lands a pixel column off for most of its height.
TEST(ReducedDrawing, DiffersFromDrawingEveryPointInAtMostHalfAPercentOfPixels) {
    const auto data = ChartSeries::Testing::TenBodies(200'000);
    for (const double modulus : {360.0, 90.0, 45.0})
        EXPECT_LE(ShareOfDifferingPixels(*data, modulus, QSize(1600, 600)), 0.005) << "modulus " << modulus;
}

}  // namespace
}  // namespace Ulzo::ChartViews
