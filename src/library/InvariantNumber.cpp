/*
 * Turns doubles into text and back without consulting the user's locale. Format takes the shortest
 * round-trip digits from std::to_chars and lays them out itself, while TryParse strips white space
 * and the sign, matches the special words, and passes on only text that IsDecimalNumber accepts.
 * That check has to come before strtod, which by itself would also read hexadecimal numbers and
 * stop quietly at trailing text.
 */
#include "library/InvariantNumber.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace Ulzo::Library {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// Folds the ASCII letters by hand, so the result doesn't depend on the locale as tolower's would.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = (text[i] >= 'A' && text[i] <= 'Z') ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        const char w = (word[i] >= 'A' && word[i] <= 'Z') ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
        if (c != w) return false;
    }
    return true;
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at;
}

// Digits, an optional fraction and an optional exponent, and nothing else.
bool IsDecimalNumber(std::string_view text) {
    std::size_t at = SkipDigits(text, 0);
    std::size_t digits = at;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, at + 1);
        // The point itself is not counted, so "5." and ".5" each have one digit and pass, while
        // "." has none and is refused below.
        digits += fractionEnd - at - 1;
        at = fractionEnd;
    }
    if (digits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        const std::size_t exponentEnd = SkipDigits(text, at);
        // An exponent needs a digit of its own: "1e" and "1e+" end here.
        if (exponentEnd == at) return false;
        at = exponentEnd;
    }
    return at == text.size();
}

// strtod in the "C" locale: the grammar is checked beforehand, and strtod
// settles overflow and underflow the way the format promises.
double ParseChecked(const std::string& text) {
    // Created on the first call and kept for the rest of the run. Passing it explicitly keeps the
    // decimal point a point even after setlocale.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(text.c_str(), nullptr, cLocale);
}

}  // namespace

std::string InvariantNumber::Format(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    // The shortest round-trip digits with their decimal exponent, d.ddde±x.
    char buffer[64];
    // The longest shortest-form double, such as -1.7976931348623157e+308, takes 24 characters, so
    // the buffer cannot run out and the error code needs no check.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = scientific.find('e');
    const bool negative = scientific.front() == '-';
    std::string digits;
    for (const char c : scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
        if (c != '.') digits += c;
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(e + 1);
    // from_chars reads a minus but not a plus, so a plus is stepped over.
    std::from_chars(exponentText.data() + (exponentText.front() == '+'), exponentText.data() + exponentText.size(),
                    exponent);

    std::string text = negative ? "-" : "";
    // Negative zero keeps its sign and gives "-0".
    if (value == 0) return text + "0";
    if (exponent > -5 && exponent < 15) {
        if (exponent < 0) {
            // 0.00025 has digits "25" and exponent -4, so three zeros go between the point and the
            // digits.
            text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        } else {
            const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
            // 1500 has digits "15" and exponent 3: four integer digits are wanted, so two zeros
            // are added.
            if (digits.size() <= integerDigits) {
                text += digits + std::string(integerDigits - digits.size(), '0');
            } else {
                // 74.00597 has digits "7400597" and exponent 1, so the point goes after the second
                // digit.
                text += digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
            }
        }
        return text;
    }
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    const int magnitude = std::abs(exponent);
    text += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
    return text;
}

bool InvariantNumber::TryParse(std::string_view text, double& value) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return false;
    // A non-blank character was found above, so the search from the end finds one too and the text
    // is not empty for front().
    text = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);

    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    double magnitude;
    if (EqualsIgnoringCase(text, "Infinity")) {
        magnitude = std::numeric_limits<double>::infinity();
    } else if (EqualsIgnoringCase(text, "NaN")) {
        magnitude = std::numeric_limits<double>::quiet_NaN();
    } else if (IsDecimalNumber(text)) {
        magnitude = ParseChecked(std::string(text));
    } else {
        // The caller's value is left as it was. A lone sign ends here, as does a space between
        // sign and digits.
        return false;
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace Ulzo::Library
