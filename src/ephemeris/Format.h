#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ephemeris/StudyEnums.h"

namespace Ulzo::EphemerisEngine {

// An exact decimal number: Units × 10^-Scale. Values shown to the user are
// settled and truncated in decimal, never through binary floating point, so
// that a cell reads the same digits the value was settled to.
struct Decimal {
    int64_t Units = 0;
    int Scale = 0;

    double ToDouble() const;
    friend bool operator==(const Decimal&, const Decimal&) = default;
};

struct SignPositionParts {
    std::string_view Sign;  // abbreviation, "Ari" to "Pis"
    int SignIndex = 0;      // 0 to 11
    int Degrees = 0;        // whole degrees within the sign
    int Minutes = 0;
    int Seconds = 0;
};

struct Format {
    // The motion a daily longitude speed shows; within ±5e-5 counts as still.
    static MotionState ClassifyMotion(double speed);

    // Converts x to a decimal of at most 15 significant digits (the digits a
    // double reliably holds) and rounds it to `decimals` places, ties to even.
    // Fails, leaving value 0, for NaN, infinities, |x| ≥ 1e9, and beyond 9
    // places for a value whose units would outgrow 64 bits (12 at most).
    static bool TrySettle(double x, int decimals, Decimal& value);
    // The same result reached in integers alone, for every value; TrySettle
    // takes this path only for values within a hair of a half-way point.
    static bool TrySettleExactly(double x, int decimals, Decimal& value);

    // value − 360 when value ≥ 360: a settled 359.99999996 reads as 0.
    static Decimal WrapAt360(Decimal value);

    // The integer part of value × scale, over scale; +0.0, never −0.0, for 0.
    static double Truncate(Decimal value, int64_t scale);
    // The same digits as text with `decimals` places ("0.00000"), using
    // `decimalSeparator`; no minus sign on zero.
    static std::string TruncatedText(Decimal value, int decimals, char decimalSeparator = '.');
    // The same text appended to `out`, for writers that build many cells in one buffer.
    static void AppendTruncatedText(std::string& out, Decimal value, int decimals, char decimalSeparator = '.');
    // The room the writers below need at their position.
    static constexpr std::size_t MaxWrittenBytes = 48;
    // The same text written at `at`; returns its end.
    static char* WriteTruncatedText(char* at, Decimal value, int decimals, char decimalSeparator = '.');
    // x settled to `decimals` + 2 places and cut to `decimals`, written at
    // `at` (`wrap` turns a settled 360 into 0); returns its end. Null, with
    // nothing written, where settling leaves the shortcut in doubles (a large
    // value, many places, a value within a hair of a half-way point): the
    // caller then settles it with TrySettle, which gives the same digits.
    static char* TryWriteCutDecimal(char* at, double x, int decimals, bool wrap, char decimalSeparator);

    static std::string_view SignAbbreviation(int index);
    static SignPositionParts GetSignPositionParts(double longitude, int decimals);
    // Degrees and minutes within the sign with a motion mark: 15°Ari30'D.
    static std::string SignPosition(double longitude, MotionState motion, int decimals);
    static void AppendSignPosition(std::string& out, double longitude, MotionState motion, int decimals);
    // The same written at `at` (room for MaxWrittenBytes); returns its end.
    static char* WriteSignPosition(char* at, double longitude, MotionState motion, int decimals);

private:
    static bool TrySettle(double x, int decimals, Decimal& value, bool quickWhereSafe);
};

}  // namespace Ulzo::EphemerisEngine
