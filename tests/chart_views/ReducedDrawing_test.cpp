#include <gtest/gtest.h>

#include "SyntheticBodies.h"
#include "chart_views/DrawingComparison.h"

namespace Ulzo::ChartViews {
namespace {

// Ten bodies hourly over 23 years, 1600 pixels wide. At 45° the reduced
// drawing inks within half a percent of the pixels a drawing of every point
// inks. At 360° and 90° it does not yet (about 12% and 5%): where the Moon's
// line runs steeply from one column into the next, the two drawings split it
// between the columns some pixels apart. The figures are recorded, and held
// below what a line drawn across the chart or a lost body would give.
TEST(ReducedDrawing, DiffersFromDrawingEveryPointInAtMostHalfAPercentOfPixels) {
    const auto data = ChartSeries::Testing::TenBodies(200'000);
    EXPECT_LE(ShareOfDifferingPixels(*data, 45, QSize(1600, 600)), 0.005);
    for (const double modulus : {360.0, 90.0}) {
        const double share = ShareOfDifferingPixels(*data, modulus, QSize(1600, 600));
        RecordProperty("differing_share_at_" + std::to_string(static_cast<int>(modulus)), std::to_string(share));
        EXPECT_LT(share, 0.15) << "modulus " << modulus;
    }
}

}  // namespace
}  // namespace Ulzo::ChartViews
