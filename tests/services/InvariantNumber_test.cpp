/*
 * Checks the text form of doubles in both directions. The first test formats each value and parses
 * the text back to the same double; the second lists the texts the parser takes and those it
 * refuses.
 */
#include "library/InvariantNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Ulzo::Library::InvariantNumber;

TEST(InvariantNumberTest, FormatsTheShortestRoundTripTextWithAnExponentOnlyAtTheExtremes) {
    // Plain digits are used from 0.0001 up to below 1E+15. Beyond that an exponent appears, with a
    // sign and at least two digits: 0.00001 gives 1E-05.
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {154.0, "154"},
        {-74.00597, "-74.00597"},
        {40.71278, "40.71278"},
        {0.1, "0.1"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {2.5e-7, "2.5E-07"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.7976931348623157e308, "1.7976931348623157E+308"},
        {5e-324, "5E-324"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InvariantNumber::Format(c.Value), c.Text);
        double back = 0;
        ASSERT_TRUE(InvariantNumber::TryParse(c.Text, back)) << c.Text;
        // NaN is unequal even to itself, so it cannot be compared here.
        if (!std::isnan(c.Value)) {
            EXPECT_EQ(back, c.Value) << c.Text;
        }
        // -0.0 == 0.0 holds, so only the sign bit shows that the minus survived.
        EXPECT_EQ(std::signbit(back), std::signbit(c.Value)) << c.Text;
    }
}

TEST(InvariantNumberTest, ReadsTheInvariantFloatFormOnly) {
    // Blanks at the ends and a missing digit on one side of the point are allowed. Going out of
    // range is no failure: 1e400 gives infinity and 1e-400 gives 0.
    const struct {
        const char* Text;
        bool Parses;
        double Value;
    } cases[] = {
        {" 40.5 ", true, 40.5},  {"+1", true, 1},         {"-.5", true, -0.5},     {"5.", true, 5},
        {"1e3", true, 1000},     {"1E-2", true, 0.01},    {"1e400", true, INFINITY}, {"1e-400", true, 0},
        {"infinity", true, INFINITY}, {"-Infinity", true, -INFINITY},
        {"", false, 0},          {"   ", false, 0},      {"1,000", false, 0},     {"40,5", false, 0},
        {"abc", false, 0},       {".", false, 0},        {"1e", false, 0},        {"0x10", false, 0},
        {"1 2", false, 0},       {"--1", false, 0},      {"inf", false, 0},       {"\"1\"", false, 0},
    };
    for (const auto& c : cases) {
        double value = 0;
        EXPECT_EQ(InvariantNumber::TryParse(c.Text, value), c.Parses) << c.Text;
        // After a refusal the value is not looked at, so the test promises nothing about it.
        if (c.Parses) {
            EXPECT_EQ(value, c.Value) << c.Text;
        }
    }
    double nan = 0;
    EXPECT_TRUE(InvariantNumber::TryParse("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));
}
