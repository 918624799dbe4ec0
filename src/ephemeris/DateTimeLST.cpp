/*
 * Writes, compares and hashes a local time field by field. Equality and hash must treat the
 * doubles alike, so both go through helpers that count NaN as equal to itself.
 */
#include "ephemeris/DateTimeLST.h"

#include <cmath>

#include "DateTimeText.h"
#include "core/Culture.h"

namespace Ulzo::EphemerisEngine {
namespace {

bool SameDouble(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Gives every NaN the same hash, since SameDouble calls them equal and equal values must not hash
// apart.
size_t HashDouble(double x) { return std::isnan(x) ? 0 : std::hash<double>{}(x); }

}  // namespace

std::string DateTimeLST::ToString() const { return ToString(Core::Culture::Current()->DecimalSeparator); }

// Only minutes and seconds are padded to two digits; month, day, year and hour take just the
// digits they need.
std::string DateTimeLST::ToString(char decimalSeparator) const {
    std::string text;
    AppendPadded(text, month_, 1);
    text += '/';
    AppendPadded(text, day_, 1);
    text += '/';
    AppendPadded(text, year_, 1);
    text += ' ';
    AppendPadded(text, hour_, 1);
    text += ':';
    AppendPadded(text, minute_, 2);
    text += ':';
    AppendSeconds(text, seconds_, decimalSeparator, Milliseconds::Rounded);
    return text;
}

bool operator==(const DateTimeLST& a, const DateTimeLST& b) {
    return a.year_ == b.year_ && a.month_ == b.month_ && a.day_ == b.day_ && a.hour_ == b.hour_ &&
           a.minute_ == b.minute_ && SameDouble(a.seconds_, b.seconds_) && SameDouble(a.timeZone_, b.timeZone_);
}

}  // namespace Ulzo::EphemerisEngine

size_t std::hash<Ulzo::EphemerisEngine::DateTimeLST>::operator()(
    const Ulzo::EphemerisEngine::DateTimeLST& value) const noexcept {
    // Takes in the same seven fields as operator==; a field hashed but not compared would let
    // equal values differ in hash.
    size_t hash = 17;
    for (const size_t part :
         {std::hash<int32_t>{}(value.Year()), std::hash<int32_t>{}(value.Month()), std::hash<int32_t>{}(value.Day()),
          std::hash<int32_t>{}(value.Hour()), std::hash<int32_t>{}(value.Minute()),
          Ulzo::EphemerisEngine::HashDouble(value.Seconds()), Ulzo::EphemerisEngine::HashDouble(value.TimeZone())})
        hash = hash * 31 + part;
    return hash;
}
