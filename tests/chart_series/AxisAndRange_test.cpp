/*
 * Checks how axis ticks are chosen and how the visible range moves. ChooseTimeTicks and
 * ChooseValueTicks are called with a span, a length in pixels and a least spacing, and their
 * units, labels and positions are compared. ViewRange keeps its state between calls, so its test
 * is a sequence: a random walk, a reset, then zooms with known results.
 */
#include <gtest/gtest.h>

#include <random>

#include "chart_series/AxisTicks.h"
#include "chart_series/ViewRange.h"

namespace Ulzo::ChartSeries {
namespace {

// Positions are seconds from 1970-01-01: 20 years of 365 days plus 5 leap days make the 7305 days
// back to 1950.
constexpr double Day = 86400;
// 1950-01-01 00:00 in the chart's seconds.
constexpr double Y1950 = -7305 * Day;

TEST(TimeTicks, AdaptTheirUnitToTheSpanShown) {
    struct Case {
        double Span;
        TimeTickUnit Unit;
        const char* FirstLabel;
    };
    const Case cases[] = {
        {100 * 365.25 * Day, TimeTickUnit::Years, "1950"},
        {2 * 365.25 * Day, TimeTickUnit::Months, "Jan 1950"},
        {30 * Day, TimeTickUnit::Days, "Jan 01"},
        {Day, TimeTickUnit::Hours, "Jan 01 00:00"},
    };
    for (const Case& c : cases) {
        const TimeTicks ticks = ChooseTimeTicks(Y1950, Y1950 + c.Span, 1600, 90);
        EXPECT_EQ(ticks.Unit, c.Unit) << c.FirstLabel;
        // Has to stop the test on failure, since front() below needs at least one tick.
        ASSERT_GE(ticks.Ticks.size(), 4U) << c.FirstLabel;
        EXPECT_EQ(ticks.Ticks.front().Label, c.FirstLabel);
        // 1600 px hold 17 whole gaps of 90 px, and 17 gaps have 18 ticks at their ends.
        EXPECT_LE(ticks.Ticks.size(), 1600 / 90 + 1U) << c.FirstLabel;
        for (std::size_t i = 1; i < ticks.Ticks.size(); ++i) {
            EXPECT_GT(ticks.Ticks[i].Position, ticks.Ticks[i - 1].Position);
            EXPECT_LE(ticks.Ticks[i].Position, Y1950 + c.Span);
        }
    }
    // Years start on round ones; a start within a month ticks its next first.
    EXPECT_EQ(ChooseTimeTicks(Y1950 + 400 * Day, Y1950 + 400 * Day + 3000 * 365.25 * Day, 800, 90).Ticks.front().Label,
              "2000");
    EXPECT_EQ(ChooseTimeTicks(Y1950 + 10 * Day, Y1950 + 310 * Day, 1600, 90).Ticks.front().Label, "Feb 1950");
}

TEST(ValueTicks, DivideTheModulusOrFallOnRoundNumbers) {
    const auto labels = [](const std::vector<Tick>& ticks) {
        std::vector<std::string> out;
        for (const Tick& t : ticks) out.push_back(t.Label);
        return out;
    };
    // Steps of 30 make 12 gaps of 33 px over 400 px, just above the 30 px asked for.
    EXPECT_EQ(labels(ChooseValueTicks(0, 360, 400, 30, 360)),
              (std::vector<std::string>{"0", "30", "60", "90", "120", "150", "180", "210", "240", "270", "300", "330",
                                        "360"}));
    // Steps of 5 make 9 gaps of 44 px, above the least 40, and the last tick falls on the modulus
    // itself.
    EXPECT_EQ(labels(ChooseValueTicks(0, 45, 400, 40, 45)), (std::vector<std::string>{"0", "5", "10", "15", "20", "25", "30", "35", "40", "45"}));
    // A modulus of 0 means the values do not wrap. Here 200 px show 2.5 units, so a step of 0.5
    // takes exactly the 40 px allowed, and the uneven ends -1.2 and 1.3 get no tick.
    EXPECT_EQ(labels(ChooseValueTicks(-1.2, 1.3, 200, 40, 0)), (std::vector<std::string>{"-1.0", "-0.5", "0.0", "0.5", "1.0"}));
}

// A label rounded to fewer places than its step has reads a value the tick is
// not at (22.5° steps once read 112, 292 and 338).
TEST(ValueTicks, EveryLabelReadsTheValueItMarks) {
    for (const double modulus : {360.0, 180.0, 120.0, 90.0, 60.0, 45.0, 30.0, 22.5, 15.0, 360.0 / 7, 0.0}) {
        // Without a modulus an uneven upper end of 3.7 stands in, so the round steps are tested
        // too.
        const double high = modulus > 0 ? modulus : 3.7;
        for (int height = 120; height <= 1200; height += 60) {
            for (const Tick& tick : ChooseValueTicks(0, high, height, 30, modulus)) {
                EXPECT_NEAR(std::stod(tick.Label), tick.Position, 1e-9)
                    << "modulus " << modulus << ", " << height << " px: " << tick.Label;
            }
        }
    }
}

TEST(ViewRange, ZoomAndPanKeepTheRangeWithinTheStudys) {
    // The last argument is the shortest span a zoom may reach, one hour.
    ViewRange range(1000, 1000 + 100 * Day, 3600);
    std::mt19937 random(3);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 2000; ++i) {
        const double anchor = range.Start() + unit(random) * (range.End() - range.Start());
        // The walk mixes zooms by 0.2 to 1.8, pans of up to 150 days in a range of 100, targets
        // whose end may lie before their start, and hard zooms by 0.01 that press against the
        // shortest span.
        switch (i % 4) {
            case 0:
                range.ZoomAt(anchor, 0.2 + 1.6 * unit(random));
                break;
            case 1:
                range.PanBy((unit(random) - 0.5) * 300 * Day);
                break;
            case 2:
                range.ZoomTo(anchor, anchor + (unit(random) - 0.5) * 10 * Day);
                break;
            default:
                range.ZoomAt(anchor, 0.01);
        }
        ASSERT_GE(range.Start(), 1000);
        ASSERT_LE(range.End(), 1000 + 100 * Day);
        ASSERT_GE(range.End() - range.Start(), 3600 - 1e-6);
    }
    // The walk ends at an arbitrary range, so the exact checks below need a fresh start.
    range.Reset();
    EXPECT_TRUE(range.IsWhole());
    // Zooming out all the way is the whole range again.
    range.ZoomAt(5000, 0.5);
    range.ZoomAt(5000, 1000);
    EXPECT_TRUE(range.IsWhole());
    // A zoom keeps its anchor in place.
    range.ZoomAt(1000 + 25 * Day, 0.5);
    // The anchor lies a quarter of the way along. Halving 100 days leaves 50, of which a quarter,
    // 12.5 days, stays before day 25, giving 12.5 to 62.5.
    EXPECT_DOUBLE_EQ(range.Start(), 1000 + 12.5 * Day);
    EXPECT_DOUBLE_EQ(range.End(), 1000 + 62.5 * Day);
}

}  // namespace
}  // namespace Ulzo::ChartSeries
