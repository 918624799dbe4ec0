/*
 * Path strings are parsed and the resulting QPainterPath is judged by its bounds, by points inside
 * and outside it and by its fill rule. Text that cannot be read has to throw instead of giving a
 * partial path, while empty text gives an empty one.
 */
#include "dialog_services/PathData.h"

#include <gtest/gtest.h>

#include "core/Exceptions.h"

using Ulzo::DialogServices::ParsePathData;

namespace {

// boundingRect() measures the curve itself, not its control points, so curved paths can be checked
// here too. The tolerance absorbs floating-point rounding.
void ExpectRect(const QPainterPath& path, QRectF expected) {
    const QRectF bounds = path.boundingRect();
    EXPECT_NEAR(bounds.left(), expected.left(), 1e-6);
    EXPECT_NEAR(bounds.top(), expected.top(), 1e-6);
    EXPECT_NEAR(bounds.width(), expected.width(), 1e-6);
    EXPECT_NEAR(bounds.height(), expected.height(), 1e-6);
}

}  // namespace

TEST(PathData, AbsoluteAndRelativeLinesDrawTheSameSquare) {
    ExpectRect(ParsePathData("M10,10 L30,10 L30,30 L10,30 Z"), {10, 10, 20, 20});
    ExpectRect(ParsePathData("m10 10 h20 v20 h-20 z"), {10, 10, 20, 20});
    // Pairs after a move continue as lines.
    ExpectRect(ParsePathData("M10,10 30,10 30,30 10,30z"), {10, 10, 20, 20});
}

TEST(PathData, FullCircleOfTwoArcsHasItsDiameterAndArea) {
    const QPainterPath circle = ParsePathData("M50,10 A40,40 0 1 1 50,90 A40,40 0 1 1 50,10 Z");
    ExpectRect(circle, {10, 10, 80, 80});
    EXPECT_TRUE(circle.contains(QPointF(50, 50)));
    // 39 / 1.4142 is about 27.6 on both axes, a point 39 from the centre and just inside the
    // radius of 40; the next one is 41 away and outside. The diagonal shows that the arcs are
    // round there, which the bounds alone would not.
    EXPECT_TRUE(circle.contains(QPointF(50 + 39 / 1.4142, 50 + 39 / 1.4142)));
    EXPECT_FALSE(circle.contains(QPointF(50 + 41 / 1.4142, 50 + 41 / 1.4142)));
}

// The chord is 20 long, so the radius grows from 1 to 10; sweep flag 1 takes the upper side, hence
// the top at y = -10.
TEST(PathData, ArcTooSmallForItsEndpointsIsScaledUp) {
    // A radius of 1 cannot reach 20 units away; the arc becomes a half circle.
    ExpectRect(ParsePathData("M0,0 A1,1 0 0 1 20,0"), {0, -10, 20, 10});
}

TEST(PathData, FillRuleDefaultsToEvenOddAndF1SelectsNonZero) {
    EXPECT_EQ(ParsePathData("M0,0 L1,0 L1,1 Z").fillRule(), Qt::OddEvenFill);
    EXPECT_EQ(ParsePathData("F1 M0,0 L1,0 L1,1 Z").fillRule(), Qt::WindingFill);
    // Even-odd: the inner square of two nested ones is a hole.
    const QPainterPath ring = ParsePathData("M0,0 H10 V10 H0 Z M3,3 H7 V7 H3 Z");
    EXPECT_FALSE(ring.contains(QPointF(5, 5)));
    EXPECT_TRUE(ring.contains(QPointF(1, 1)));
}

TEST(PathData, CurvesSmoothFormsAndExponentsAreRead) {
    // S mirrors the control point (10,10) about (10,0) to (10,-10). With both control heights at
    // 10 a cubic peaks at 0.75 * 10, so y runs from -7.5 to 7.5.
    ExpectRect(ParsePathData("M0,0 C0,10 10,10 10,0 S20,-10 20,0"), {0, -7.5, 20, 15});
    // T mirrors (5,10) to (15,-10); a quadratic reaches half its control height, 5 down and 5 up.
    ExpectRect(ParsePathData("M0,0 Q5,10 10,0 T20,0"), {0, -5, 20, 10});
    ExpectRect(ParsePathData("M1e1,-.5e1 L+2E1,5"), {10, -5, 10, 10});
}

TEST(PathData, UnreadableTextIsAFormatError) {
    // In order: a missing y, an unknown command, an arc flag that is neither 0 nor 1, an unknown
    // fill rule, and a number too large for a double.
    for (const char* text : {"M10", "M10,10 X5,5", "M10,10 A5,5 0 2 0 20,20", "F2 M0,0", "M1e999,0"}) {
        EXPECT_THROW(ParsePathData(text), Ulzo::Core::FormatException) << text;
    }
    EXPECT_TRUE(ParsePathData("").isEmpty());
}
