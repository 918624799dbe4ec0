// Reading the text form back. Fields are read by position; the characters
// between them are not examined, so a blank may stand for the "T".
#include <charconv>
#include <string>

#include "ephemeris/DateTimeExceptions.h"
#include "ephemeris/DateTimeUTC.h"

namespace Ulzo::EphemerisEngine {
namespace {

constexpr size_t kSecondsStart = 17;
constexpr size_t kShortestWithMilliseconds = 23;

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view Field(std::string_view text, size_t start, size_t length) {
    if (text.size() < start + length)
        throw ArgumentOutOfRangeException("The date-time text \"" + std::string(text) +
                                          "\" is too short to hold all of its fields.");
    return text.substr(start, length);
}

[[noreturn]] void ThrowFormat(std::string_view text, std::string_view field) {
    throw FormatException("The " + std::string(field) + " of the date-time text \"" + std::string(text) +
                          "\" is not a number.");
}

// An integer with optional surrounding white space and sign.
int32_t IntegerField(std::string_view text, size_t start, size_t length, std::string_view name) {
    std::string_view s = Trim(Field(text, start, length));
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) ThrowFormat(text, name);
    int32_t value = 0;
    for (const char c : s) {
        if (!IsDigit(c)) ThrowFormat(text, name);
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// A decimal number with optional sign, point and exponent; nothing else (no
// "NaN", no "Infinity"), so a parsed value is always finite.
double FloatField(std::string_view text, std::string_view field) {
    std::string_view s = Trim(field);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    size_t i = (!s.empty() && s.front() == '-') ? 1 : 0;
    size_t mantissaDigits = 0;
    const auto digits = [&] {
        const size_t start = i;
        while (i < s.size() && IsDigit(s[i])) ++i;
        return i - start;
    };
    mantissaDigits += digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissaDigits += digits();
    }
    if (mantissaDigits > 0 && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) mantissaDigits = 0;
    }
    double value = 0;
    if (mantissaDigits == 0 || i != s.size() ||
        std::from_chars(s.data(), s.data() + s.size(), value).ec != std::errc())
        ThrowFormat(text, "seconds");
    return value;
}

double ParseSeconds(std::string_view text) {
    const size_t n = text.size();
    if (n < kShortestWithMilliseconds)
        throw ArgumentOutOfRangeException("The date-time text \"" + std::string(text) +
                                          "\" is too short to hold seconds with milliseconds.");
    // The usual form, ss.fff (possibly with a longer separator), is read
    // exactly, without going through a decimal fraction.
    if (n <= kShortestWithMilliseconds + 2 && IsDigit(text[17]) && IsDigit(text[18]) && IsDigit(text[n - 3]) &&
        IsDigit(text[n - 2]) && IsDigit(text[n - 1])) {
        bool separatorHasDigit = false;
        for (size_t i = 19; i < n - 3; ++i) separatorHasDigit |= IsDigit(text[i]);
        if (!separatorHasDigit) {
            const int whole = (text[17] - '0') * 10 + (text[18] - '0');
            const int millis = (text[n - 3] - '0') * 100 + (text[n - 2] - '0') * 10 + (text[n - 1] - '0');
            return (whole * 1000 + millis) / 1000.0;
        }
    }
    // Only six characters: digits past the milliseconds are ignored.
    return FloatField(text, text.substr(kSecondsStart, 6));
}

}  // namespace

DateTimeUTC DateTimeUTC::Parse(std::string_view text) {
    const int32_t year = IntegerField(text, 0, 4, "year");
    const int32_t month = IntegerField(text, 5, 2, "month");
    const int32_t day = IntegerField(text, 8, 2, "day");
    const int32_t hour = IntegerField(text, 11, 2, "hour");
    const int32_t minute = IntegerField(text, 14, 2, "minute");
    return DateTimeUTC(year, month, day, hour, minute, ParseSeconds(text));
}

}  // namespace Ulzo::EphemerisEngine
