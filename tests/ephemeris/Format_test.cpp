/*
 * Checks angle arithmetic, frame transforms, solar disk tests and number formatting against closed
 * forms, slower reference code and worked text. In the formatting tests a double goes through
 * TrySettle into a Decimal, a whole count of units of 10^-Decimals, which is then wrapped at 360
 * and cut to fewer digits. TrySettle is compared with a printf-based reference and with
 * TrySettleExactly, and the one-call TryWriteCutDecimal with the separate steps. The random tests
 * use fixed seeds, so a failing value comes back on the next run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <random>

#include "ephemeris/Format.h"
#include "ephemeris/ZodiacMath.h"

using namespace Ulzo::EphemerisEngine;

TEST(ZodiacMath, Norm360WrapsIntoOneTurnWithPositiveZero) {
    EXPECT_EQ(ZodiacMath::Norm360(-30), 330);
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit needs a check of its own here and
    // for the -0.0 input.
    EXPECT_FALSE(std::signbit(ZodiacMath::Norm360(720)));
    EXPECT_EQ(ZodiacMath::Norm360(720), 0);
    EXPECT_FALSE(std::signbit(ZodiacMath::Norm360(-0.0)));
    EXPECT_LT(ZodiacMath::Norm360(359.9999999), 360);
    EXPECT_EQ(ZodiacMath::Norm360(-1e-20), 0);  // 360 − 1e-20 rounds to 360
    EXPECT_TRUE(std::isnan(ZodiacMath::Norm360(std::nan(""))));
}

TEST(ZodiacMath, TravelTakesTheShortWayRound) {
    EXPECT_EQ(ZodiacMath::Travel(350, 10), 20);
    EXPECT_EQ(ZodiacMath::Travel(10, 350), -20);
    EXPECT_EQ(ZodiacMath::Travel(10, 20), 10);
}

TEST(ZodiacMath, AngularDistanceIsGreatCircle) {
    EXPECT_NEAR(ZodiacMath::AngularDistance(0, 0, 90, 0), 90, 1e-12);
    // Each point is 1° from the pole and the meridians 10 and 190 are opposite, so the path is 1 +
    // 1 = 2°, though the longitudes differ by 180°.
    EXPECT_NEAR(ZodiacMath::AngularDistance(10, 89, 190, 89), 2, 1e-9);  // over the pole
    EXPECT_NEAR(ZodiacMath::AngularDistance(359, 0, 1, 0), 2, 1e-12);
}

TEST(FrameTransforms, MatchTheClosedFormsAtKnownPoints) {
    const double e = 23.4392911;
    EXPECT_NEAR(FrameTransforms::EclipticToRightAscension(90, e), 90, 1e-12);
    EXPECT_NEAR(FrameTransforms::EclipticToRightAscension(270, e), 270, 1e-12);
    EXPECT_NEAR(FrameTransforms::EclipticToRightAscension(0, e), 0, 1e-12);
    // At the equinox the ecliptic crosses the equator at an angle ε.
    EXPECT_NEAR(FrameTransforms::EclipticRateToRightAscensionRate(0, e, 1), std::cos(e / 57.29577951308232), 1e-12);
    EXPECT_NEAR(FrameTransforms::EclipticRateToDeclinationRate(0, e, 1), std::sin(e / 57.29577951308232), 1e-12);
    // A rate transformed and the difference of positions agree.
    const double l = 123.0, dl = 1.0, h = 1e-4;
    // A central difference over ±0.0001° has an error that shrinks with h squared, well inside the
    // 1e-7 tolerance. Longitude 123 keeps both samples away from the jump between 360 and 0, which
    // would ruin the difference.
    const double numeric = (FrameTransforms::EclipticToRightAscension(l + h * dl, e) -
                            FrameTransforms::EclipticToRightAscension(l - h * dl, e)) / (2 * h);
    EXPECT_NEAR(FrameTransforms::EclipticRateToRightAscensionRate(l, e, dl), numeric, 1e-7);
}

TEST(SolarDisk, TellsWhichBodiesAreTestedAndWhenTheyAreOnTheDisk) {
    for (int nbr : {0, 1, 10, 11, 12, 13, 14, 55, 1000, 1004}) EXPECT_FALSE(SolarDisk::IsDeflected(nbr)) << nbr;
    for (int nbr : {2, 3, 9, 15, 40}) EXPECT_TRUE(SolarDisk::IsDeflected(nbr)) << nbr;
    EXPECT_TRUE(SolarDisk::Contains(100.1, 0, 100, 0, 1.0));    // 0.1° from the centre, radius ≈ 0.267°
    EXPECT_FALSE(SolarDisk::Contains(100.3, 0, 100, 0, 1.0));
    EXPECT_FALSE(SolarDisk::Contains(280.0, 0, 100, 0, 1.0));   // opposite: sin(180°) ≈ 0 but d ≥ 90
    EXPECT_TRUE(SolarDisk::IsClearOf(105, 0, 100, 0, 2));        // 5° > 2×1.02 + 0.2811
    EXPECT_FALSE(SolarDisk::IsClearOf(102, 0, 100, 0, 2));
}

TEST(SolarDisk, IsClearOfAgreesWithTheGreatCircleDistanceEverywhere) {
    // Points all over the sphere, near the Sun's place and the far side, and
    // steps from an hour to a year: clear exactly when farther than the Sun
    // can have come.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> longitude(-30, 390);
    std::uniform_real_distribution<double> latitude(-90, 90);
    std::uniform_real_distribution<double> near(-3, 3);
    std::uniform_real_distribution<double> days(-400, 400);
    for (int i = 0; i < 300000; ++i) {
        const double sunLongitude = longitude(random);
        const double sunLatitude = i % 2 ? near(random) * 1e-3 : latitude(random);
        // Two rounds in three take any longitude. The third starts within 3° of the Sun, and when
        // i also divides by 5 it moves to the opposite side, so i = 3 is near and i = 15 is far.
        const double bodyLongitude = i % 3 ? longitude(random) : sunLongitude + near(random) + (i % 5 ? 0 : 180);
        const double bodyLatitude = i % 4 ? near(random) * 3 : latitude(random);
        const double step = i % 7 ? days(random) / 365 : days(random);
        // A step of 10 gives 10.2 + 0.2811 = 10.4811°. From about 176.2 days on, the reach exceeds
        // 180°, the largest distance on a sphere, so no body can be clear.
        const double reach = std::abs(step) * 1.02 + 0.2711 + 0.01;
        ASSERT_EQ(SolarDisk::IsClearOf(bodyLongitude, bodyLatitude, sunLongitude, sunLatitude, step),
                  ZodiacMath::AngularDistance(bodyLongitude, bodyLatitude, sunLongitude, sunLatitude) > reach)
            << bodyLongitude << " " << bodyLatitude << " " << sunLongitude << " " << sunLatitude << " " << step;
    }
}

// The limit of 5e-5 itself counts as stationary in both directions, and a NaN speed falls into the
// same state rather than direct or retrograde.
TEST(Format, ClassifyMotionTreatsTheThresholdAsStationary) {
    EXPECT_EQ(Format::ClassifyMotion(5e-5), MotionState::Stationary);
    EXPECT_EQ(Format::ClassifyMotion(-5e-5), MotionState::Stationary);
    EXPECT_EQ(Format::ClassifyMotion(5.0001e-5), MotionState::Direct);
    EXPECT_EQ(Format::ClassifyMotion(-5.0001e-5), MotionState::Retrograde);
    EXPECT_EQ(Format::ClassifyMotion(std::nan("")), MotionState::Stationary);
}

struct SettleCase {
    double Input;
    int Decimals;
    int64_t Units;
    friend std::ostream& operator<<(std::ostream& out, const SettleCase& c) { return out << c.Input; }
};

class FormatSettle : public ::testing::TestWithParam<SettleCase> {};

TEST_P(FormatSettle, RoundsFifteenDigitsHalfToEven) {
    Decimal value;
    ASSERT_TRUE(Format::TrySettle(GetParam().Input, GetParam().Decimals, value));
    // The extra parentheses stop the preprocessor from taking the comma inside the braces as a
    // separator between macro arguments.
    EXPECT_EQ(value, (Decimal{GetParam().Units, GetParam().Decimals}));
}

// Rounding happens twice, first to 15 significant digits and then to the wanted places.
// 123456789.123456789 becomes 123456789.123457, so its last unit digit is 0. 359.99999996 settles
// to 3600000000, a full 360, because settling does not wrap.
INSTANTIATE_TEST_SUITE_P(Cases, FormatSettle,
                         ::testing::Values(SettleCase{2.00000005, 7, 20000000},   // tie, even stays
                                           SettleCase{2.00000015, 7, 20000002},   // tie, odd goes up
                                           SettleCase{-2.00000015, 7, -20000002},
                                           SettleCase{0.1 + 0.2, 7, 3000000},    // 0.30000000000000004
                                           SettleCase{359.99999996, 7, 3600000000},
                                           SettleCase{123456789.123456789, 7, 1234567891234570},
                                           SettleCase{1e-20, 7, 0}, SettleCase{0.0, 7, 0}));

TEST(Format, TrySettleRejectsWhatADecimalCannotHold) {
    // Starting from 42 units shows that a refusal overwrites the caller's value with 0.
    Decimal value{42, 7};
    for (double x : {1e9, -1e9, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(Format::TrySettle(x, 7, value)) << x;
        EXPECT_EQ(value.Units, 0);
    }
}

TEST(Format, WrapAndTruncateWorkOnDecimalDigits) {
    EXPECT_EQ(Format::WrapAt360(Decimal{3600000000, 7}).Units, 0);
    EXPECT_EQ(Format::WrapAt360(Decimal{7190000000, 7}).Units, 3590000000);

    Decimal value;
    // This settles to -49 units. Cutting to five places divides by 100 toward zero, and the
    // resulting zero must not keep the minus sign.
    ASSERT_TRUE(Format::TrySettle(-0.0000049, 7, value));
    const double truncated = Format::Truncate(value, 100000);
    EXPECT_EQ(truncated, 0.0);
    EXPECT_FALSE(std::signbit(truncated));

    ASSERT_TRUE(Format::TrySettle(12.3456789, 7, value));
    EXPECT_EQ(Format::Truncate(value, 100000), 12.34567);
    EXPECT_EQ(Format::TruncatedText(value, 5), "12.34567");
    EXPECT_EQ(Format::TruncatedText(value, 5, ','), "12,34567");

    // 0.29 × 1e5 is 28999.999999999996 in binary: truncating through a double
    // would lose a digit.
    ASSERT_TRUE(Format::TrySettle(0.29, 7, value));
    EXPECT_EQ(Format::TruncatedText(value, 5), "0.29000");
    ASSERT_TRUE(Format::TrySettle(-1.234567891, 7, value));
    // The value settles to -12345679 units and is cut toward zero; rounding down would show
    // -1.23457.
    EXPECT_EQ(Format::TruncatedText(value, 5), "-1.23456");
    ASSERT_TRUE(Format::TrySettle(-0.0000001, 7, value));
    EXPECT_EQ(Format::TruncatedText(value, 5), "0.00000");
}

struct SignCase {
    double Longitude;
    MotionState Motion;
    const char* Text;
    friend std::ostream& operator<<(std::ostream& out, const SignCase& c) { return out << c.Text; }
};

class FormatSignPosition : public ::testing::TestWithParam<SignCase> {};

TEST_P(FormatSignPosition, ShowsDegreesSignMinutesAndMotion) {
    EXPECT_EQ(Format::SignPosition(GetParam().Longitude, GetParam().Motion, 7), GetParam().Text);
}

// 29.9999° leaves 0.9999 × 60 = 59.994 minutes, cut to 59 and not rounded into the next sign,
// while 359.99999996 settles to 360 at 7 places and starts again at Ari. A stationary body gets no
// letter, and NaN reads as longitude 0.
INSTANTIATE_TEST_SUITE_P(Cases, FormatSignPosition,
                         ::testing::Values(SignCase{15.5, MotionState::Direct, "15°Ari30'D"},
                                           SignCase{359.99999996, MotionState::Direct, "00°Ari00'D"},
                                           SignCase{29.9999, MotionState::Retrograde, "29°Ari59'R"},
                                           SignCase{30, MotionState::Stationary, "00°Tau00'"},
                                           SignCase{359.5, MotionState::Direct, "29°Pis30'D"},
                                           SignCase{std::nan(""), MotionState::Direct, "00°Ari00'D"}));

TEST(Format, SignPositionPartsCarrySeconds) {
    // 45.5125 - 30 leaves 15.5125°; 0.5125 × 60 = 30.75 minutes and 0.75 × 60 = 45 seconds.
    const SignPositionParts parts = Format::GetSignPositionParts(45.5125, 7);  // 15°30'45" Taurus
    EXPECT_EQ(parts.Sign, "Tau");
    EXPECT_EQ(parts.SignIndex, 1);
    EXPECT_EQ(parts.Degrees, 15);
    EXPECT_EQ(parts.Minutes, 30);
    EXPECT_EQ(parts.Seconds, 45);
    EXPECT_THROW(Format::SignAbbreviation(12), std::out_of_range);
}

namespace {

// The decimal a double settles to, through printf's exact rounding to 15
// significant digits and a half-to-even division: slow, but independent of
// the integer arithmetic under test.
int64_t ReferenceSettle(double x, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", std::abs(x));
    // text[1] is the decimal point and is skipped, leaving 15 digits as one integer. 12.3456789
    // prints as 1.23456789000000e+01, so m is 123456789000000 and the exponent 1; at 7 places
    // shift is 1 - 14 + 7 = -6 and the result 123456789.
    const std::string mantissa = std::string(1, text[0]) + std::string(text + 2, 14);
    const int exponent = std::atoi(std::strchr(text, 'e') + 1);
    int64_t m = std::stoll(mantissa);
    // |x| rounds to m × 10^(exponent − 14); in units of 10^-decimals:
    const int shift = exponent - 14 + decimals;
    // Zero stays the answer when more than 18 digits would have to go: m is below 10^15, far under
    // half a unit, and a divisor of 10^19 would not fit in int64_t.
    int64_t units = 0;
    if (shift >= 0) {
        units = m;
        for (int i = 0; i < shift; ++i) units *= 10;
    } else if (-shift <= 18) {
        int64_t divisor = 1;
        for (int i = 0; i < -shift; ++i) divisor *= 10;
        units = m / divisor;
        const int64_t r = m % divisor;
        // Doubling the remainder compares it with half the divisor without fractions. At exactly
        // half, only an odd quotient goes up.
        if (2 * r > divisor || (2 * r == divisor && units % 2 != 0)) ++units;
    }
    return x < 0 ? -units : units;
}

}  // namespace

TEST(Format, TrySettleAgreesWithPrintfRoundingOnRandomValues) {
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> logMagnitude(-12, 9);
    for (int i = 0; i < 200000; ++i) {
        // The factor 0.999999 keeps the size below 1e9, where TrySettle would refuse and the
        // assertion below would fail.
        const double x = (i % 2 ? -1 : 1) * std::pow(10.0, logMagnitude(random)) * 0.999999;
        for (int decimals : {5, 7}) {
            Decimal value;
            ASSERT_TRUE(Format::TrySettle(x, decimals, value));
            ASSERT_EQ(value.Units, ReferenceSettle(x, decimals)) << std::setprecision(17) << x << " " << decimals;
        }
    }
    // Near powers of ten the digit count changes.
    for (double x : {9.999999999999999e2, 1e3, 1.0000000000000002, 0.09999999999999999, 99999999.99999999}) {
        Decimal value;
        ASSERT_TRUE(Format::TrySettle(x, 7, value));
        EXPECT_EQ(value.Units, ReferenceSettle(x, 7)) << std::setprecision(17) << x;
    }
}

namespace {

// TrySettle's double-precision shortcut against the integer path it stands in
// for: the same units, or the same refusal, for every value asked.
void ExpectSettlesAlike(double x, int decimals) {
    Decimal quick;
    Decimal exact;
    const bool quickSettled = Format::TrySettle(x, decimals, quick);
    ASSERT_EQ(quickSettled, Format::TrySettleExactly(x, decimals, exact)) << std::setprecision(17) << x;
    // Both outputs are compared even after a refusal, so the two paths must leave the same value
    // then too. A failed assertion ends only this helper, and the caller's loop goes on.
    ASSERT_EQ(quick, exact) << std::setprecision(17) << x << " to " << decimals << " places";
}

// x and its neighbours a few representable steps either side.
void ExpectSettlesAlikeAround(double x, int decimals) {
    double below = x;
    double above = x;
    ExpectSettlesAlike(x, decimals);
    for (int step = 0; step < 3; ++step) {
        below = std::nextafter(below, -INFINITY);
        above = std::nextafter(above, INFINITY);
        ExpectSettlesAlike(below, decimals);
        ExpectSettlesAlike(above, decimals);
    }
}

}  // namespace

TEST(Format, TrySettleMatchesTheExactPathOverMillionsOfValues) {
    std::mt19937_64 random(20261218);
    // 10^9.2 is about 1.58e9, so some values lie beyond the 1e9 limit and both paths have to
    // refuse them.
    std::uniform_real_distribution<double> logMagnitude(-14, 9.2);
    std::uniform_int_distribution<int> places(0, 12);
    for (int i = 0; i < 2000000; ++i) {
        const double x = (i % 2 ? -1 : 1) * std::pow(10.0, logMagnitude(random));
        ExpectSettlesAlike(x, places(random));
    }
    // Half-way between two units, as near as a double gets, where 15-digit
    // rounding decides the tie; and exact binary ties (odd / 2^(places+1)).
    std::uniform_int_distribution<int64_t> units(0, 40000000000LL);
    for (int i = 0; i < 200000; ++i) {
        const int decimals = places(random) % 10;
        // With few places the smaller bound keeps the quotient in range: at 0 places 400000000
        // stays under 1e9, where 40000000000 would not.
        const int64_t whole = units(random) % (decimals < 4 ? 400000000LL : 40000000000LL);
        ExpectSettlesAlikeAround((static_cast<double>(whole) + 0.5) / std::pow(10.0, decimals), decimals);
        // Times 10^decimals this is an odd number times 5^decimals over 2, an exact half: 3/4 at
        // one place is 7.5 units.
        ExpectSettlesAlikeAround(-std::ldexp(static_cast<double>(2 * whole + 1), -(decimals + 1)), decimals);
    }
    // Carries: a unit below each whole degree, and values just short of the
    // next power of ten, where the digit count changes.
    for (int degrees = 0; degrees <= 360; ++degrees) {
        for (int decimals = 0; decimals <= 12; ++decimals) {
            ExpectSettlesAlikeAround(degrees - 0.5 / std::pow(10.0, decimals), decimals);
            // For 360 this is about 359.99999999999964, which 15 digits round back to 360.
            ExpectSettlesAlikeAround(degrees - 1e-15 * degrees, decimals);
        }
    }
    for (int power = -12; power <= 8; ++power)
        for (int decimals = 0; decimals <= 12; ++decimals) ExpectSettlesAlikeAround(std::pow(10.0, power), decimals);
}

namespace {

// The one-call writer of a cell's decimal against the steps it stands in for:
// settled exactly two places further, wrapped, cut. It may decline a value
// (leaving it to those steps), never write other digits.
void ExpectCutAlike(double x, int decimals, bool wrap, char separator) {
    char written[Format::MaxWrittenBytes];
    const char* const end = Format::TryWriteCutDecimal(written, x, decimals, wrap, separator);
    if (end == nullptr) return;
    Decimal settled;
    ASSERT_TRUE(Format::TrySettleExactly(x, decimals + 2, settled)) << std::setprecision(17) << x;
    if (wrap) settled = Format::WrapAt360(settled);
    // The cast gives both ends of the range the same pointer type, which this string constructor
    // needs. The text ends at the returned pointer, so no terminator is assumed.
    ASSERT_EQ(std::string(static_cast<const char*>(written), end), Format::TruncatedText(settled, decimals, separator))
        << std::setprecision(17) << x << " to " << decimals << " places";
}

}  // namespace

TEST(Format, TheCutWriterWritesTheDigitsOfSettlingThenCutting) {
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> logMagnitude(-12, 9.2);
    std::uniform_int_distribution<int> places(0, 9);
    for (int i = 0; i < 1000000; ++i) {
        const double x = (i % 2 ? -1 : 1) * std::pow(10.0, logMagnitude(random));
        ExpectCutAlike(x, places(random), i % 3 == 0, i % 5 == 0 ? ',' : '.');
    }
    // A settled 360 wraps to 0; a cut value below one unit reads 0 without a
    // sign; ties and carries at each digit count.
    for (int decimals = 0; decimals <= 9; ++decimals) {
        // A settled value has two more places, so unit / 200 is half of its last unit. At 5
        // decimals 360 - unit / 200 is 3599999999.5 settled units, which ties to the even
        // 3600000000 and wraps to 0.
        const double unit = std::pow(10.0, -decimals);
        for (const double x : {360.0, 359.9999999999, 360 - unit / 200, 360 - unit, -unit / 2, -unit, 0.0, -0.0,
                               unit / 2, 9.999999999, 99.99 + unit / 2, 1e8 - unit / 300}) {
            for (const bool wrap : {false, true}) ExpectCutAlike(x, decimals, wrap, '.');
        }
    }
    char written[Format::MaxWrittenBytes];
    // In the comparisons above a refusal passes silently; for these values it is required.
    for (const double refused : {std::nan(""), std::numeric_limits<double>::infinity(), 1e9, -2e9})
        EXPECT_EQ(Format::TryWriteCutDecimal(written, refused, 5, false, '.'), nullptr) << refused;
}
