/*
 * Checks how ReduceToColumns turns a series of instants and values into spans for pixel columns.
 * The tests look at whether a span continues the one before it, where a wrapped line is split,
 * when a column is filled and which spans are retrograde. Line builds long, steadily moving
 * series, while the short ones are written out by hand so that exact spans can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "chart_series/ColumnReduction.h"

namespace Ulzo::ChartSeries {
namespace {

// A body moving `speed` degrees a step for `count` steps from `start`.
struct Line {
    TimeAxis Times;
    std::vector<float> Values;
    // Stays empty here even for negative speeds, so these lines have no retrograde marks.
    IndexRuns Backwards;

    Line(std::size_t count, double speed, double start = 0) {
        for (std::size_t i = 0; i < count; ++i) {
            Times.Append(3600.0 * static_cast<double>(i));
            Values.push_back(static_cast<float>(std::fmod(start + speed * static_cast<double>(i) + 3600, 360)));
        }
    }
    // The window runs from the first to the last instant, so only the width sets how many points
    // share a column.
    PlotWindow Whole(int width) const { return {Times.First(), Times.Last(), width}; }
    std::vector<ColumnSpan> Reduce(const PlotWindow& window, double modulus) const {
        return ReduceToColumns(Times, Values, Backwards, window, modulus);
    }
};

TEST(ColumnReduction, NoStrokeSpansMoreThanHalfTheModulus) {
    for (const double speed : {0.7, -0.7, 13.2, -13.2}) {
        const Line line(20'000, speed, 100);
        for (const double modulus : {360.0, 90.0, 45.0, 22.5, 360.0 / 7}) {
            // From about 200 points in a column to two columns for each point.
            for (const int width : {100, 1600, 40'000}) {
                const auto spans = line.Reduce(line.Whole(width), modulus);
                ASSERT_FALSE(spans.empty());
                for (std::size_t i = 0; i < spans.size(); ++i) {
                    const ColumnSpan& s = spans[i];
                    EXPECT_GE(s.Min, 0);
                    EXPECT_LE(s.Max, modulus + 1e-3);
                    // A span that does not continue begins a new stroke, so its distance from the
                    // one before has no limit.
                    if (i == 0 || !s.Continues) continue;
                    // A longer step would mean the stroke crossed the chart instead of leaving at
                    // one edge and returning at the other. The small allowance is for float
                    // rounding.
                    EXPECT_LE(std::abs(s.First - spans[i - 1].Last), modulus / 2 + 1e-3)
                        << "speed " << speed << ", modulus " << modulus << ", width " << width << ", column " << s.Column;
                    if (!s.Filled && s.Column == spans[i - 1].Column)
                        ADD_FAILURE() << "two spans of a column that continue one another";
                }
            }
        }
    }
}

TEST(ColumnReduction, FollowsTheWidthAndFillsColumnsThatWrapTwice) {
    // 13.2° an hour over 20,000 hours: at 1600 columns about 12.5 hours a
    // column, 165° a column: no column wraps twice at 360°, each does at 45°.
    const Line line(20'000, 13.2);
    const auto whole = line.Reduce(line.Whole(1600), 360);
    // A column that wraps once needs two spans, one on each side of the wrap. The last instant
    // falls on x = 1600, which makes 1601 columns.
    EXPECT_LE(whole.size(), 2 * 1601U);
    EXPECT_FALSE(std::ranges::any_of(whole, &ColumnSpan::Filled));
    const auto fine = line.Reduce(line.Whole(1600), 45);
    // 165° a column is more than three turns of 45°, so such a column is a single filled span.
    EXPECT_LE(fine.size(), 1601U);
    EXPECT_GT(std::ranges::count_if(fine, &ColumnSpan::Filled), 1500);
    // Zoomed in to 40 hours, the line is drawn point by point again.
    const auto near = line.Reduce({3600.0 * 1000, 3600.0 * 1040, 1600}, 45);
    EXPECT_FALSE(std::ranges::any_of(near, &ColumnSpan::Filled));
}

TEST(ColumnReduction, DrawsTheLineToTheEdgeWhereItWraps) {
    // 350, 355, then 0 and 5: the line leaves at the top and comes back at the bottom.
    TimeAxis times;
    for (int i = 0; i < 4; ++i) times.Append(100.0 * i);
    const std::vector<float> values = {350, 355, 0, 5};
    const auto spans = ReduceToColumns(times, values, IndexRuns(), {0, 300, 300}, 360);
    // Four points give five spans because the wrap is drawn twice. From 355 the line needs 5 more
    // to reach 360, which it does at x = 200, and the next span starts there from 0.
    ASSERT_EQ(spans.size(), 5U);
    EXPECT_FLOAT_EQ(spans[2].Last, 360);
    EXPECT_FLOAT_EQ(spans[2].XLast, 200);
    EXPECT_FALSE(spans[3].Continues);
    EXPECT_FLOAT_EQ(spans[3].First, 0);
    EXPECT_FLOAT_EQ(spans[3].XFirst, 200);
    EXPECT_TRUE(spans[4].Continues);
}

TEST(ColumnReduction, MarksRetrogradeColumnsAndBreaksAtMissingValues) {
    TimeAxis times;
    for (int i = 0; i < 6; ++i) times.Append(10.0 * i);
    const std::vector<float> values = {1, 2, NAN, 3, 2, 1};
    IndexRuns backwards;
    backwards.Mark(4);
    backwards.Mark(5);
    // 60 seconds over 6 px give each instant a column of its own, and a modulus of 0 turns
    // wrapping off.
    const auto spans = ReduceToColumns(times, values, backwards, {0, 60, 6}, 0);
    ASSERT_EQ(spans.size(), 5U);
    // The missing value yields no span, so index 2 is the fourth instant, in column 3. It starts a
    // new stroke, so no line is drawn across the gap.
    EXPECT_FALSE(spans[2].Continues);
    EXPECT_EQ(spans[2].Column, 3);
    EXPECT_FALSE(spans[2].Retrograde);
    EXPECT_TRUE(spans[3].Retrograde);
    EXPECT_TRUE(spans[4].Retrograde);
}

}  // namespace
}  // namespace Ulzo::ChartSeries
