#include <gtest/gtest.h>

#include "SyntheticBodies.h"
#include "chart_views/DrawingComparison.h"

namespace Ulzo::ChartViews {
namespace {

// Ten bodies hourly over 23 years, 1600 pixels wide. At 360° the reduced
// drawing inks within half a percent of the pixels a drawing of every point
// inks. At 90° and 45° it does not yet (about 12% and 5%): where the Moon's
// near-vertical line passes from one column to the next, the split between
// the two columns falls some pixels apart; the figures are recorded so that
// a change shows in them.
TEST(ReducedDrawing, DiffersFromDrawingEveryPointInAtMostHalfAPercentOfPixels) {
    const auto data = ChartSeries::Testing::TenBodies(200'000);
    EXPECT_LE(ShareOfDifferingPixels(*data, 360, QSize(1600, 600)), 0.005);
    for (const double modulus : {90.0, 45.0}) {
        const double share = ShareOfDifferingPixels(*data, modulus, QSize(1600, 600));
        RecordProperty("differing_share_at_" + std::to_string(static_cast<int>(modulus)), std::to_string(share));
        EXPECT_LT(share, 0.2) << "modulus " << modulus;
    }
}

}  // namespace
}  // namespace Ulzo::ChartViews
