/*
 * Converts dates, time spans and GUIDs between values and JSON text, with time counted in ticks of
 * which ten million make a second. The date and time span parsers move one position through the
 * text with small helpers that return nothing, or false, when a piece is missing, and at the end
 * they insist that no text is left over. Bad text of each form ends in one shared refusal, so a
 * caller gets a whole value or an exception naming the member. The formatters split a tick count
 * into days, clock and fraction.
 */
#include "workspace_models/JsonValueForms.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <optional>

#include "core/Exceptions.h"
#include "services/IOException.h"

namespace Ulzo::WorkspaceModels {

using Ulzo::EphemerisEngine::LocalDateTime;
using Ulzo::EphemerisEngine::Ticks;
using Ulzo::Services::JsonException;

namespace {

constexpr int64_t TicksPerSecond = 10'000'000;
constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;

// Being noreturn, this lets the parsers dereference an optional right after the check that refuses
// an empty one. The form is a noun phrase that completes "is not ...".
[[noreturn]] void Refuse(std::string_view text, std::string_view member, std::string_view form) {
    throw JsonException("The JSON value \"" + std::string(text) + "\" of \"" + std::string(member) + "\" is not " +
                        std::string(form) + ".");
}

// Reads exactly `count` digits at `pos`, advancing it.
std::optional<int> Digits(std::string_view text, size_t& pos, size_t count) {
    // A failed read leaves pos where it was, since pos moves only after the last digit has been
    // accepted.
    if (pos + count > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return value;
}

// Consumes the character only on a match, so the same call serves for required separators and as
// the test for an optional part.
bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

// One to seven digits after the point, as ticks.
std::optional<int64_t> Fraction(std::string_view text, size_t& pos) {
    int64_t ticks = 0;
    size_t count = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        // An eighth digit would be finer than one tick, so it is refused and not rounded.
        if (count == 7) return std::nullopt;
        ticks = ticks * 10 + (text[pos++] - '0');
        ++count;
    }
    if (count == 0) return std::nullopt;
    // Scales by the digits that were left out: "25" gives 25 after two digits, and five more
    // multiplications make 2,500,000 ticks, a quarter of a second.
    for (; count < 7; ++count) ticks *= 10;
    return ticks;
}

// Expects a fraction from 1 to 9,999,999. Padding to seven digits keeps the leading zeros: 50,000
// becomes "0050000", then ".005" when trimmed. Zero would trim down to a lone point, which is why
// both callers leave it out.
std::string FractionText(int64_t ticks, bool trimZeros) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%07lld", static_cast<long long>(ticks));
    std::string text(digits);
    if (trimZeros) text.erase(text.find_last_not_of('0') + 1);
    return "." + text;
}

}  // namespace

std::string JsonValueForms::FormatDateTime(LocalDateTime value) {
    // Floor rounds towards earlier days, so the remainder is not negative even before the epoch:
    // one tick before it belongs to the previous day at 23:59:59.9999999.
    const auto day = std::chrono::floor<std::chrono::days>(value);
    const std::chrono::year_month_day date{day};
    const int64_t inDay = (value - day).count();
    const int64_t seconds = inDay / TicksPerSecond;
    const int64_t fraction = inDay % TicksPerSecond;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    return fraction == 0 ? std::string(text) : text + FractionText(fraction, true);
}

LocalDateTime JsonValueForms::ParseDateTime(std::string_view text, std::string_view member) {
    constexpr std::string_view form = "an ISO 8601 date and time";
    size_t pos = 0;
    const auto year = Digits(text, pos, 4);
    // Each step runs only if the one before it succeeded, so the single test of day below covers
    // the whole date.
    const bool dateOk = year && Expect(text, pos, '-');
    const auto month = dateOk ? Digits(text, pos, 2) : std::nullopt;
    const auto day = month && Expect(text, pos, '-') ? Digits(text, pos, 2) : std::nullopt;
    if (!day) Refuse(text, member, form);
    int hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    // A date on its own is complete and means midnight. Once "T" follows, hours and minutes are
    // both required, so "2024-03-05T10" is refused.
    if (pos < text.size()) {
        if (!Expect(text, pos, 'T')) Refuse(text, member, form);
        const auto h = Digits(text, pos, 2);
        const auto m = h && Expect(text, pos, ':') ? Digits(text, pos, 2) : std::nullopt;
        if (!m) Refuse(text, member, form);
        hour = *h;
        minute = *m;
        if (Expect(text, pos, ':')) {
            const auto s = Digits(text, pos, 2);
            if (!s) Refuse(text, member, form);
            second = *s;
            // Looked for only after seconds, so in "10:30.5" the point stays unread and the length
            // check below refuses it.
            if (Expect(text, pos, '.')) {
                const auto f = Fraction(text, pos);
                if (!f) Refuse(text, member, form);
                fraction = *f;
            }
        }
        if (pos < text.size()) {
            if (text[pos] == 'Z') {
                ++pos;
            } else if (text[pos] == '+' || text[pos] == '-') {
                ++pos;
                const auto oh = Digits(text, pos, 2);
                const auto om = oh && Expect(text, pos, ':') ? Digits(text, pos, 2) : std::nullopt;
                // The offset is checked for form and range but never applied:
                // "2024-03-05T23:30:00+02:00" stays 23:30 on the 5th.
                if (!om || *oh > 14 || *om > 59) Refuse(text, member, form);
            }
        }
        // Also catches an unknown character in the zone's place, which leaves pos short of the
        // end.
        if (pos != text.size() || hour > 23 || minute > 59 || second > 59) Refuse(text, member, form);
    }
    try {
        // Year, month and day reach this call without a range check here; if it throws, the caller
        // still sees the usual JsonException for the member.
        return Ulzo::EphemerisEngine::MakeLocalDateTime(*year, *month, *day, hour, minute, second) + Ticks(fraction);
    } catch (const std::exception&) {
        Refuse(text, member, form);
    }
}

std::string JsonValueForms::FormatTimeSpan(Ticks value) {
    int64_t ticks = value.count();
    std::string text;
    // The most negative count has no positive counterpart; work in unsigned.
    uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    if (ticks < 0) text = "-";
    const uint64_t days = magnitude / TicksPerDay;
    const uint64_t inDay = magnitude % TicksPerDay;
    const uint64_t seconds = inDay / TicksPerSecond;
    const uint64_t fraction = inDay % TicksPerSecond;
    if (days > 0) text += std::to_string(days) + ".";
    char clock[64];
    std::snprintf(clock, sizeof clock, "%02llu:%02llu:%02llu", static_cast<unsigned long long>(seconds / 3600),
                  static_cast<unsigned long long>(seconds / 60 % 60), static_cast<unsigned long long>(seconds % 60));
    text += clock;
    // Zeros are kept here, unlike in dates: minus one and a half seconds is written
    // "-00:00:01.5000000".
    if (fraction != 0) text += FractionText(static_cast<int64_t>(fraction), false);
    return text;
}

Ticks JsonValueForms::ParseTimeSpan(std::string_view text, std::string_view member) {
    constexpr std::string_view form = "a time span of the form [-][d.]hh:mm:ss[.fffffff]";
    // The shortest form, "hh:mm:ss", has eight characters.
    if (text.size() < 8) Refuse(text, member, form);
    size_t pos = 0;
    const bool negative = Expect(text, pos, '-');
    // Days come before a point that precedes the clock; the clock itself has
    // its first colon at the third character.
    int64_t days = 0;
    const size_t point = text.find('.', pos);
    const size_t colon = text.find(':', pos);
    // In "1.02:03:04" the point precedes the first colon, so it ends the days; in "00:00:01.5" it
    // comes later and belongs to the fraction.
    if (point != std::string_view::npos && colon != std::string_view::npos && point < colon) {
        // At least one digit and at most eight, which keeps the sum below far inside 64 bits
        // before the real limit on days is tested.
        if (point == pos || point - pos > 8) Refuse(text, member, form);
        for (size_t i = pos; i < point; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) Refuse(text, member, form);
            days = days * 10 + (text[i] - '0');
        }
        pos = point + 1;
    }
    const auto h = Digits(text, pos, 2);
    const auto m = h && Expect(text, pos, ':') ? Digits(text, pos, 2) : std::nullopt;
    const auto s = m && Expect(text, pos, ':') ? Digits(text, pos, 2) : std::nullopt;
    // Hours stop at 23, so 26 hours has to be written "1.02:00:00".
    if (!s || *h > 23 || *m > 59 || *s > 59) Refuse(text, member, form);
    int64_t fraction = 0;
    if (Expect(text, pos, '.')) {
        const auto f = Fraction(text, pos);
        if (!f) Refuse(text, member, form);
        fraction = *f;
    }
    // With 10,675,198 days and the fullest clock the total is still below the largest 64-bit
    // count, so neither the sum nor its negation can overflow.
    if (pos != text.size() || days > 10'675'198) Refuse(text, member, form);
    const int64_t ticks = days * TicksPerDay + ((*h * 60 + *m) * 60 + *s) * TicksPerSecond + fraction;
    return Ticks(negative ? -ticks : ticks);
}

std::string JsonValueForms::ParseGuid(std::string_view text, std::string_view member) {
    constexpr std::string_view form = "a GUID of the form xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    if (text.size() != 36) Refuse(text, member, form);
    std::string guid(text);
    for (size_t i = 0; i < guid.size(); ++i) {
        const bool hyphenPlace = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = guid[i];
        // The hyphen places are the indexes after 8, 4, 4 and 4 digits, counting earlier hyphens.
        // The cast matters because a negative char is not a valid argument to isxdigit.
        if (hyphenPlace ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c))) Refuse(text, member, form);
        // Lower-casing makes two spellings of one identifier compare equal as strings; hyphens
        // pass through unchanged.
        guid[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return guid;
}

}  // namespace Ulzo::WorkspaceModels
