/*
 * Reads a cell's text from the left: each helper takes what it recognises off the front of a
 * shared view and leaves the rest to the next. ReadCellNumber strips the minus sign, then
 * ReadUnsigned picks the form by what follows the first number. A form counts only when the whole
 * text is used up, so trailing characters give NaN.
 */
#include "chart_series/CellNumber.h"

#include <limits>

#include "ephemeris/Format.h"

namespace Ulzo::ChartSeries {

namespace {

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr std::string_view Degree = "\xC2\xB0";
constexpr std::string_view Prime = "\xE2\x80\xB2";
constexpr std::string_view DoublePrime = "\xE2\x80\xB3";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads digits with an optional fraction after a point or a comma; false
// when no digit starts the text.
bool ReadDecimal(std::string_view& text, double& value) {
    if (text.empty() || !IsDigit(text.front())) return false;
    value = 0;
    while (!text.empty() && IsDigit(text.front())) {
        value = value * 10 + (text.front() - '0');
        text.remove_prefix(1);
    }
    // The mark is consumed only when a digit follows it: "5." yields 5 and leaves the point, which
    // the caller then rejects as leftover text.
    if (text.size() < 2 || (text.front() != '.' && text.front() != ',') || !IsDigit(text[1])) return true;
    text.remove_prefix(1);
    double scale = 0.1;
    while (!text.empty() && IsDigit(text.front())) {
        value += (text.front() - '0') * scale;
        scale /= 10;
        text.remove_prefix(1);
    }
    return true;
}

bool Take(std::string_view& text, std::string_view mark) {
    if (!text.starts_with(mark)) return false;
    text.remove_prefix(mark.size());
    return true;
}

// Minutes and seconds after the degrees, ending with the double prime.
double ReadArcMinutesSeconds(std::string_view text) {
    double minutes = 0;
    double seconds = 0;
    if (!ReadDecimal(text, minutes) || !Take(text, Prime) || !ReadDecimal(text, seconds) || !Take(text, DoublePrime) ||
        !text.empty())
        return NotANumber;
    return minutes / 60 + seconds / 3600;
}

// The sign a sign-form longitude names, or -1.
int ReadSign(std::string_view& text) {
    for (int sign = 0; sign < 12; ++sign) {
        if (Take(text, EphemerisEngine::Format::SignAbbreviation(sign))) return sign;
    }
    return -1;
}

double ReadUnsigned(std::string_view text) {
    double whole = 0;
    if (!ReadDecimal(text, whole)) return NotANumber;
    if (text.empty()) return whole;
    if (Take(text, ":")) {
        double minutes = 0;
        double seconds = 0;
        if (!ReadDecimal(text, minutes) || !Take(text, ":") || !ReadDecimal(text, seconds) || !text.empty())
            return NotANumber;
        return whole + minutes / 60 + seconds / 3600;
    }
    if (!Take(text, Degree)) return NotANumber;
    // A digit here starts the minutes; any other character must begin a sign. `03°Leo27′24.4″`
    // gives 3 + 30 × 4 = 123 before 27/60 + 24.4/3600 is added.
    if (!text.empty() && !IsDigit(text.front())) {
        const int sign = ReadSign(text);
        if (sign < 0) return NotANumber;
        whole += 30.0 * sign;
    }
    return whole + ReadArcMinutesSeconds(text);
}

}  // namespace

double ReadCellNumber(std::string_view text) {
    const bool negative = Take(text, "-");
    const double value = ReadUnsigned(text);
    // The minus covers the whole value, so -5°30′0″ is -5.5; a NaN stays NaN.
    return negative ? -value : value;
}

}  // namespace Ulzo::ChartSeries
