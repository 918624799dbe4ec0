#include "ephemeris/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <stdexcept>

namespace Ulzo::EphemerisEngine {
namespace {

constexpr std::array<int64_t, 19> kPowersOfTen{1LL,
                                               10LL,
                                               100LL,
                                               1000LL,
                                               10000LL,
                                               100000LL,
                                               1000000LL,
                                               10000000LL,
                                               100000000LL,
                                               1000000000LL,
                                               10000000000LL,
                                               100000000000LL,
                                               1000000000000LL,
                                               10000000000000LL,
                                               100000000000000LL,
                                               1000000000000000LL,
                                               10000000000000000LL,
                                               100000000000000000LL,
                                               1000000000000000000LL};

constexpr std::array<std::string_view, 12> kSigns{"Ari", "Tau", "Gem", "Can", "Leo", "Vir",
                                                  "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"};

// Divides by 10^k rounding half to even; k may exceed what int64 holds.
int64_t DivideRoundHalfEven(int64_t n, int k) {
    if (k > 18) return 0;  // |n| < 10^16 here, so the quotient is below 0.5
    const int64_t divisor = kPowersOfTen[static_cast<size_t>(k)];
    int64_t q = n / divisor;
    const int64_t r = n % divisor;
    const int64_t twice = 2 * (r < 0 ? -r : r);
    if (twice > divisor || (twice == divisor && (q % 2 != 0))) q += n < 0 ? -1 : 1;
    return q;
}

}  // namespace

double Decimal::ToDouble() const { return static_cast<double>(Units) / static_cast<double>(kPowersOfTen[Scale]); }

MotionState Format::ClassifyMotion(double speed) {
    if (speed > 5e-5) return MotionState::Direct;
    if (speed < -5e-5) return MotionState::Retrograde;
    return MotionState::Stationary;
}

namespace {

// 5^0 to 5^27, the largest power of five a 64-bit integer holds: one
// multiplication instead of s of them in the hot path of every cell.
constexpr auto kPowersOfFive = [] {
    std::array<uint64_t, 28> powers{};
    uint64_t power = 1;
    for (auto& entry : powers) {
        entry = power;
        power *= 5;
    }
    return powers;
}();

// Rounds a non-zero |x| to 15 significant digits exactly, in integers: x is
// m × 2^e, so x × 10^s is m × 5^s × 2^(e+s), which __int128 holds for the
// magnitudes settled here. Returns the 15 digits and sets `scale` to s, so that
// the rounded value is digits × 10^-s.
int64_t FifteenSignificantDigits(double magnitude, int& scale) {
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);  // magnitude = fraction × 2^exp
    const auto mantissa = static_cast<int64_t>(std::ldexp(fraction, 53));
    const int e = binaryExponent - 53;
    int s = 14 - static_cast<int>(std::floor(std::log10(magnitude)));
    for (;;) {
        unsigned __int128 product = static_cast<unsigned __int128>(mantissa);
        if (s >= 0 && s < static_cast<int>(kPowersOfFive.size())) {
            product *= kPowersOfFive[static_cast<size_t>(s)];
        } else {
            for (int i = 0; i < s; ++i) product *= 5;
        }
        const int shift = e + s;
        unsigned __int128 digits;
        if (shift >= 0) {
            digits = product << shift;
        } else {
            digits = product >> -shift;
            const unsigned __int128 remainder = product - (digits << -shift);
            const unsigned __int128 half = static_cast<unsigned __int128>(1) << (-shift - 1);
            if (remainder > half || (remainder == half && (digits & 1) != 0)) ++digits;
        }
        // log10 can be off by one near powers of ten; 10^15 itself is the
        // rounding of a value just below it and reads as 1 followed by zeros.
        if (digits >= static_cast<unsigned __int128>(kPowersOfTen[15])) {
            if (digits == static_cast<unsigned __int128>(kPowersOfTen[15])) {
                scale = s - 1;
                return kPowersOfTen[14];
            }
            --s;
            continue;
        }
        if (digits < static_cast<unsigned __int128>(kPowersOfTen[14])) {
            ++s;
            continue;
        }
        scale = s;
        return static_cast<int64_t>(digits);
    }
}

}  // namespace

namespace {

constexpr std::array<double, 13> kDoublePowersOfTen{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};

// The settled units of x, decided in doubles where that is safe, which is
// nearly always: x × 10^decimals as a double lies within 2^-53 of the exact
// product, and the 15-digit rounding moves it by at most 5.1e-15 of itself,
// so when the double is farther than 1e-14 of itself from every half-way
// point, both round to the same whole number and no tie arises. Values that
// close to a half (or too large for the margin to stay below one half) are
// left to the exact path.
[[gnu::always_inline]] inline bool TrySettleInDoubles(double x, int decimals, int64_t& units) {
    const double scaled = x * kDoublePowersOfTen[static_cast<size_t>(decimals)];
    const double magnitude = std::abs(scaled);
    if (!(magnitude < 1e15)) return false;
    const auto whole = static_cast<int64_t>(scaled);                        // toward zero
    const double fraction = std::abs(scaled - static_cast<double>(whole));  // exact below 2^53
    if (!(std::abs(fraction - 0.5) > magnitude * 1e-14)) return false;
    units = fraction < 0.5 ? whole : whole + (scaled < 0 ? -1 : 1);
    return true;
}

}  // namespace

bool Format::TrySettle(double x, int decimals, Decimal& value) {
    // Nearly every cell: few places, a modest value, no half-way point near.
    // The checks below would let such a value through to the same shortcut
    // (a value too small to reach half a unit settles to 0 there too).
    if (decimals >= 0 && decimals <= 9 && std::abs(x) < 1e9 && TrySettleInDoubles(x, decimals, value.Units)) {
        value.Scale = decimals;
        return true;
    }
    return TrySettle(x, decimals, value, true);
}

bool Format::TrySettleExactly(double x, int decimals, Decimal& value) { return TrySettle(x, decimals, value, false); }

bool Format::TrySettle(double x, int decimals, Decimal& value, bool quickWhereSafe) {
    value = Decimal{0, decimals};
    // The units must fit 64 bits: up to 9 places for any value below 10^9,
    // up to 12 for the angles and speeds that want them.
    if (!std::isfinite(x) || std::abs(x) >= 1e9 || decimals < 0 || decimals > 12) return false;
    if (decimals > 9 && std::abs(x) * static_cast<double>(kPowersOfTen[static_cast<size_t>(decimals)]) >= 9e18)
        return false;
    // Below 10^-(decimals+2) not even 15-digit rounding reaches half a unit.
    if (std::abs(x) < 1.0 / static_cast<double>(kPowersOfTen[static_cast<size_t>(decimals + 2)])) return true;
    if (quickWhereSafe && TrySettleInDoubles(x, decimals, value.Units)) return true;
    int scale = 0;
    int64_t digits = FifteenSignificantDigits(std::abs(x), scale);
    if (x < 0) digits = -digits;
    // digits × 10^-scale, expressed in units of 10^-decimals.
    value.Units = decimals >= scale ? digits * kPowersOfTen[static_cast<size_t>(decimals - scale)]
                                    : DivideRoundHalfEven(digits, scale - decimals);
    return true;
}

Decimal Format::WrapAt360(Decimal value) {
    const int64_t full = 360 * kPowersOfTen[static_cast<size_t>(value.Scale)];
    if (value.Units >= full) value.Units -= full;
    return value;
}

namespace {
// The integer part, toward zero, of value × scale, exactly. A cell cuts a
// value settled to more places than it shows: scale then divides the
// value's unit, and one 64-bit division by their ratio gives the same.
int64_t ScaledIntegerPart(Decimal value, int64_t scale) {
    const int64_t unit = kPowersOfTen[static_cast<size_t>(value.Scale)];
    if (scale > 0 && scale <= unit && unit % scale == 0) return value.Units / (unit / scale);
    const __int128 product = static_cast<__int128>(value.Units) * scale;
    return static_cast<int64_t>(product / unit);
}
}  // namespace

double Format::Truncate(Decimal value, int64_t scale) {
    const int64_t n = ScaledIntegerPart(value, scale);
    if (n == 0) return 0.0;
    return static_cast<double>(n) / static_cast<double>(scale);
}

std::string Format::TruncatedText(Decimal value, int decimals, char decimalSeparator) {
    std::string text;
    AppendTruncatedText(text, value, decimals, decimalSeparator);
    return text;
}

namespace {

// "00" to "99": two digits a division, half the divisions of one at a time.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes the two digits of `pair` (0 to 99) just before `end`.
inline char* PutPair(char* end, uint64_t pair) {
    end -= 2;
    std::memcpy(end, &kDigitPairs[static_cast<size_t>(2 * pair)], 2);
    return end;
}

}  // namespace

void Format::AppendTruncatedText(std::string& out, Decimal value, int decimals, char decimalSeparator) {
    char text[MaxWrittenBytes];
    out.append(text, WriteTruncatedText(text, value, decimals, decimalSeparator));
}

namespace {

// The last `count` digits of `value`, written to end at `end`; returns `end`.
template <class Unsigned>
[[gnu::always_inline]] inline char* WriteLastDigits(char* end, Unsigned value, int count) {
    char* at = end;
    for (; count >= 2; count -= 2, value /= 100) at = PutPair(at, value % 100);
    if (count == 1) *--at = static_cast<char>('0' + value % 10);
    return end;
}

// "-", the whole digits, the separator and `decimals` digits of `fraction`;
// each run of digits written from its last, two at a time.
[[gnu::always_inline]] inline char* WriteDigits(char* at, bool negative, uint64_t whole, uint64_t fraction,
                                                int decimals, char decimalSeparator) {
    if (negative) *at++ = '-';
    // At most 19 digits: `whole` is at most 2^63.
    int wholeDigits = 1;
    while (wholeDigits < 19 && whole >= static_cast<uint64_t>(kPowersOfTen[static_cast<size_t>(wholeDigits)]))
        ++wholeDigits;
    char* start = at + wholeDigits;
    for (at = start; whole >= 100; whole /= 100) at = PutPair(at, whole % 100);
    if (whole >= 10)
        PutPair(at, whole);
    else
        *--at = static_cast<char>('0' + whole);
    if (decimals == 0) return start;
    *start++ = decimalSeparator;
    // Up to nine places fit 32 bits, whose divisions take fewer instructions.
    if (decimals <= 9) return WriteLastDigits(start + decimals, static_cast<uint32_t>(fraction), decimals);
    return WriteLastDigits(start + decimals, fraction, decimals);
}

}  // namespace

char* Format::WriteTruncatedText(char* at, Decimal value, int decimals, char decimalSeparator) {
    const int64_t scale = kPowersOfTen[static_cast<size_t>(decimals)];
    const int64_t n = ScaledIntegerPart(value, scale);
    const uint64_t magnitude = n < 0 ? static_cast<uint64_t>(-(n + 1)) + 1 : static_cast<uint64_t>(n);
    const auto unit = static_cast<uint64_t>(scale);
    return WriteDigits(at, n < 0, magnitude / unit, magnitude % unit, decimals, decimalSeparator);
}

namespace {

// TryWriteCutDecimal for a number of places known when compiled: a study's
// cells share one, and with it fixed every power of ten and digit count is
// a constant.
template <int Decimals>
char* WriteCutDecimal(char* at, double x, bool wrap, char decimalSeparator) {
    constexpr int SettledPlaces = 2;
    constexpr int Settled = Decimals + SettledPlaces;
    int64_t units = 0;
    // What TrySettle's own shortcut takes, and nothing else.
    if (!(std::abs(x) < 1e9) || !TrySettleInDoubles(x, Settled, units)) return nullptr;
    if (wrap && units >= 360 * kPowersOfTen[Settled]) units -= 360 * kPowersOfTen[Settled];
    // Cut, toward zero, to the places shown: what WriteTruncatedText does
    // with a value settled two places further.
    const int64_t n = units / 100;
    const uint64_t magnitude = n < 0 ? static_cast<uint64_t>(-n) : static_cast<uint64_t>(n);
    constexpr auto Unit = static_cast<uint64_t>(kPowersOfTen[Decimals]);
    return WriteDigits(at, n < 0, magnitude / Unit, magnitude % Unit, Decimals, decimalSeparator);
}

}  // namespace

char* Format::TryWriteCutDecimal(char* at, double x, int decimals, bool wrap, char decimalSeparator) {
    switch (decimals) {
        case 0:
            return WriteCutDecimal<0>(at, x, wrap, decimalSeparator);
        case 1:
            return WriteCutDecimal<1>(at, x, wrap, decimalSeparator);
        case 2:
            return WriteCutDecimal<2>(at, x, wrap, decimalSeparator);
        case 3:
            return WriteCutDecimal<3>(at, x, wrap, decimalSeparator);
        case 4:
            return WriteCutDecimal<4>(at, x, wrap, decimalSeparator);
        case 5:
            return WriteCutDecimal<5>(at, x, wrap, decimalSeparator);
        case 6:
            return WriteCutDecimal<6>(at, x, wrap, decimalSeparator);
        case 7:
            return WriteCutDecimal<7>(at, x, wrap, decimalSeparator);
        default:
            return nullptr;  // settled beyond nine places: TrySettle's general path
    }
}

std::string_view Format::SignAbbreviation(int index) {
    if (index < 0 || index >= static_cast<int>(kSigns.size())) {
        throw std::out_of_range("Sign index " + std::to_string(index) + " is outside 0 to 11.");
    }
    return kSigns[static_cast<size_t>(index)];
}

SignPositionParts Format::GetSignPositionParts(double longitude, int decimals) {
    Decimal value;
    if (TrySettle(longitude, decimals, value)) {
        value = WrapAt360(value);
    } else {
        value = Decimal{0, decimals};
    }
    const int64_t unit = kPowersOfTen[static_cast<size_t>(value.Scale)];
    const int64_t index = value.Units / (30 * unit);
    const int64_t withinSign = value.Units - index * 30 * unit;
    // floor(withinSign / unit × 3600), exactly; below 30 × 3600 × 10^12, it
    // fits 64 bits.
    const int64_t scaled = withinSign * 3600;
    int64_t seconds = scaled / unit;
    if (scaled % unit != 0 && scaled < 0) --seconds;

    SignPositionParts parts;
    parts.SignIndex = static_cast<int>(index);
    parts.Sign = SignAbbreviation(parts.SignIndex);
    parts.Degrees = static_cast<int>(seconds / 3600);
    const int64_t rest = std::llabs(seconds % 3600);
    parts.Minutes = static_cast<int>(rest / 60);
    parts.Seconds = static_cast<int>(rest % 60);
    return parts;
}

std::string Format::SignPosition(double longitude, MotionState motion, int decimals) {
    std::string text;
    text.reserve(12);
    AppendSignPosition(text, longitude, motion, decimals);
    return text;
}

void Format::AppendSignPosition(std::string& out, double longitude, MotionState motion, int decimals) {
    char text[MaxWrittenBytes];
    out.append(text, WriteSignPosition(text, longitude, motion, decimals));
}

char* Format::WriteSignPosition(char* at, double longitude, MotionState motion, int decimals) {
    const SignPositionParts parts = GetSignPositionParts(longitude, decimals);
    // "-dd", a degree sign, the sign's three letters, "mm'", a motion mark.
    const auto twoDigits = [&at](int value) {
        if (value < 0) {
            *at++ = '-';
            value = -value;
        }
        if (value < 100) {
            at = PutPair(at + 2, static_cast<uint64_t>(value)) + 2;
            return;
        }
        at = std::to_chars(at, at + 11, value).ptr;
    };
    twoDigits(parts.Degrees);
    *at++ = '\xC2';  // degree sign
    *at++ = '\xB0';
    at = std::copy(parts.Sign.begin(), parts.Sign.end(), at);
    twoDigits(parts.Minutes);
    *at++ = '\'';
    if (motion == MotionState::Direct) *at++ = 'D';
    if (motion == MotionState::Retrograde) *at++ = 'R';
    return at;
}

}  // namespace Ulzo::EphemerisEngine
