/*
 * Turns computed angles, distances and speeds into the text of record cells, in the notation the
 * format selects. The Append methods give a stack buffer to the matching Write method and append
 * what it wrote. Writers take the position to write at and return the one after their last
 * character, so calls chain and no terminator is needed. Values are first settled to a whole
 * number of decimal units, two places finer than shown, and then cut; degrees with minutes and
 * seconds go through Split. A value that is not finite throws instead of producing a cell.
 */
#include "ephemeris/CellFormat.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <iterator>

#include "core/Exceptions.h"
#include "ephemeris/Format.h"

namespace Ulzo::EphemerisEngine {

namespace {

constexpr double KilometresPerAu = 149597870.7;
constexpr double EarthRadiusKilometres = 6378.137;
constexpr int32_t MoonNbr = 1;
// How far beyond the last place shown a value is settled before it is cut.
constexpr int SettledPlaces = 2;

// An exponent of 0 gives 1; 18 is the largest whose power fits in 64 bits.
int64_t PowerOfTen(int exponent) {
    int64_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

[[noreturn]] void RefuseNotANumber() {
    throw Core::InvalidOperationException("A record cell would show a value that is not a number.");
}

// At least two digits.
char* WriteTwoDigits(char* at, int64_t value) {
    if (value < 10) *at++ = '0';
    // Twenty characters hold any int64_t with its sign, so the conversion cannot fail for lack of
    // room.
    return std::to_chars(at, at + 20, value).ptr;
}

char* Write(char* at, std::string_view text) { return std::copy(text.begin(), text.end(), at); }

// The parts of a sexagesimal value, cut toward zero: whole large units (degrees
// or hours), minutes, and seconds in units of 10^-secondDecimals.
struct Sexagesimal {
    // Kept apart from the parts because -0.5 degrees has Whole 0 and Minutes 30, and a zero cannot
    // carry the minus sign.
    bool Negative = false;
    int64_t Whole = 0;
    int64_t Minutes = 0;
    int64_t SecondUnits = 0;
};

// Works in whole units of the last place shown, so carries between seconds, minutes and degrees
// come out of integer division. With no decimals, 29.5125 degrees is 106245 seconds: 29 whole, 30
// minutes and 45 seconds.
Sexagesimal Split(double value, int secondDecimals, bool wrap) {
    // Settled in seconds, the unit the last place belongs to.
    Decimal seconds;
    // A value too large to settle is refused here too; there is no fallback as there is for plain
    // decimals.
    if (!Format::TrySettle(value * 3600, secondDecimals + SettledPlaces, seconds)) RefuseNotANumber();
    Sexagesimal parts;
    parts.Negative = seconds.Units < 0;
    int64_t units = (parts.Negative ? -seconds.Units : seconds.Units) / PowerOfTen(SettledPlaces);
    const int64_t perSecond = PowerOfTen(secondDecimals);
    const int64_t perWhole = 3600 * perSecond;
    // Wrapping follows settling, because a value a hair under 360 can settle to exactly 360 and
    // must show as 0. One turn at most is taken off.
    if (wrap && units >= 360 * perWhole) units -= 360 * perWhole;
    parts.Whole = units / perWhole;
    parts.Minutes = units % perWhole / (60 * perSecond);
    // Holds seconds and their fraction as one number: with two decimals, 45.67 seconds is 4567.
    parts.SecondUnits = units % (60 * perSecond);
    // A small negative value can be cut to nothing: -0.0001 degrees is -0.36 seconds, which
    // without decimals would otherwise show as minus zero.
    if (units == 0) parts.Negative = false;
    return parts;
}

char* WriteSeconds(char* at, int64_t secondUnits, int secondDecimals, char separator) {
    const int64_t perSecond = PowerOfTen(secondDecimals);
    at = WriteTwoDigits(at, secondUnits / perSecond);
    if (secondDecimals == 0) return at;
    *at++ = separator;
    int64_t fraction = secondUnits % perSecond;
    char* const end = at + secondDecimals;
    // Filled from the right so that leading zeros survive: 4505 with two decimals gives 45, the
    // separator, then 05.
    for (char* digit = end; digit-- > at; fraction /= 10) *digit = static_cast<char>('0' + fraction % 10);
    return end;
}

// Two bytes in UTF-8, and three for each prime mark below, so a cell needs more bytes than the
// characters it shows.
constexpr std::string_view Degree = "\xC2\xB0";
constexpr std::string_view Prime = "\xE2\x80\xB2";
constexpr std::string_view DoublePrime = "\xE2\x80\xB3";

char* WriteArcMinutesSeconds(char* at, const Sexagesimal& angle, int places, char separator) {
    at = Write(WriteTwoDigits(at, angle.Minutes), Prime);
    return Write(WriteSeconds(at, angle.SecondUnits, places, separator), DoublePrime);
}

}  // namespace

// An enum can hold a number that none of its names has, for example after a cast. A new form must
// be added here as well as in Description.
bool IsDefined(AngleForm value) {
    return value == AngleForm::DecimalDegrees || value == AngleForm::DegreesMinutesSeconds ||
           value == AngleForm::SignDegreesMinutesSeconds;
}

bool IsDefined(RightAscensionForm value) {
    return value == RightAscensionForm::Degrees || value == RightAscensionForm::HoursMinutesSeconds ||
           value == RightAscensionForm::DecimalHours;
}

bool IsDefined(DistanceUnit value) {
    return value == DistanceUnit::AstronomicalUnits || value == DistanceUnit::Kilometres ||
           value == DistanceUnit::EarthRadiiForTheMoon;
}

namespace {

// What `write(at)` writes, appended to `out`.
template <class Write>
void AppendWritten(std::string& out, Write write) {
    // Whatever the writer produces has to fit in MaxCellBytes.
    char text[CellText::MaxCellBytes];
    out.append(text, write(text));
}

}  // namespace

void CellText::AppendDecimal(std::string& out, double value, int decimals, bool wrap) const {
    AppendWritten(out, [&](char* at) { return WriteDecimal(at, value, decimals, wrap); });
}

void CellText::AppendLongitude(std::string& out, double degrees, bool rightAscension) const {
    AppendWritten(out, [&](char* at) { return WriteLongitude(at, degrees, rightAscension); });
}

void CellText::AppendLatitude(std::string& out, double degrees) const {
    AppendWritten(out, [&](char* at) { return WriteLatitude(at, degrees); });
}

void CellText::AppendDistance(std::string& out, double astronomicalUnits, int32_t bodyNbr) const {
    AppendWritten(out, [&](char* at) { return WriteDistance(at, astronomicalUnits, bodyNbr); });
}

void CellText::AppendSpeed(std::string& out, double degreesPerDay) const {
    AppendWritten(out, [&](char* at) { return WriteSpeed(at, degreesPerDay); });
}

char* CellText::WriteSettledDecimal(char* at, double value, int decimals, bool wrap) const {
    Decimal settled;
    if (Format::TrySettle(value, decimals + SettledPlaces, settled)) {
        // Wrapped after settling, so that a value which settles up to 360 shows as 0.
        if (wrap) settled = Format::WrapAt360(settled);
        return Format::WriteTruncatedText(at, settled, decimals, separator_);
    }
    // The calculator fails a run on such a value, naming the body and date;
    // a cell never shows one.
    if (!std::isfinite(value)) RefuseNotANumber();
    // Too large to settle in 64 bits: rounded by the C library instead.
    const int length = std::snprintf(at, MaxCellBytes, "%.*f", decimals, value);
    // snprintf returns the length it wanted, which can exceed the buffer, or a negative number on
    // error. The clamp keeps the end within what was written, leaving out the terminator.
    char* const end = at + std::clamp(length, 0, static_cast<int>(MaxCellBytes) - 1);
    std::replace(at, end, '.', separator_);
    return end;
}

char* CellText::WriteLongitude(char* at, double degrees, bool rightAscension) const {
    // Fifteen degrees make one hour, so 187.5 degrees is 12.5 hours.
    if (rightAscension && format_.RightAscension == RightAscensionForm::DecimalHours)
        return WriteDecimal(at, degrees / 15, format_.Decimals, false);
    if (rightAscension && format_.RightAscension == RightAscensionForm::HoursMinutesSeconds) {
        const int places = format_.TimeSecondDecimals();
        Sexagesimal hours = Split(degrees / 15, places, false);
        // Split wraps at 360 units, which does not suit hours, so wrapping is off there and a
        // value that settles up to 24:00:00 becomes 00:00:00 here.
        if (hours.Whole >= 24) hours.Whole -= 24;
        at = WriteTwoDigits(at, hours.Whole);
        *at++ = ':';
        at = WriteTwoDigits(at, hours.Minutes);
        *at++ = ':';
        return WriteSeconds(at, hours.SecondUnits, places, separator_);
    }
    if (format_.Angles == AngleForm::DecimalDegrees) return WriteDecimal(at, degrees, format_.Decimals, true);
    const int places = format_.ArcsecondDecimals();
    const Sexagesimal angle = Split(degrees, places, true);
    // Signs divide longitude only, so a right ascension in this form is written as degrees from 0
    // to 359.
    const bool bySign = format_.Angles == AngleForm::SignDegreesMinutesSeconds && !rightAscension;
    if (bySign) {
        // A whole part of 125 gives 5 degrees in the sign with index 4, counted from 0. The wrap
        // in Split keeps a longitude of 360 from reaching index 12.
        at = Write(WriteTwoDigits(at, angle.Whole % 30), Degree);
        at = Write(at, Format::SignAbbreviation(static_cast<int>(angle.Whole / 30)));
    } else {
        // Three places keep a column of longitudes aligned.
        if (angle.Whole < 100) *at++ = '0';
        at = Write(WriteTwoDigits(at, angle.Whole), Degree);
    }
    return WriteArcMinutesSeconds(at, angle, places, separator_);
}

char* CellText::WriteLatitude(char* at, double degrees) const {
    if (format_.Angles == AngleForm::DecimalDegrees) return WriteDecimal(at, degrees, format_.Decimals, false);
    const int places = format_.ArcsecondDecimals();
    const Sexagesimal angle = Split(degrees, places, false);
    if (angle.Negative) *at++ = '-';
    at = Write(WriteTwoDigits(at, angle.Whole), Degree);
    return WriteArcMinutesSeconds(at, angle, places, separator_);
}

char* CellText::WriteDistance(char* at, double astronomicalUnits, int32_t bodyNbr) const {
    switch (format_.Distance) {
        case DistanceUnit::Kilometres: {
            const double kilometres = astronomicalUnits * KilometresPerAu;
            // llround has no defined result for such a value, so this must come first.
            if (!std::isfinite(kilometres)) RefuseNotANumber();
            // Whole kilometres of values up to about 10^10: settled to hundredths,
            // which a double holds exactly enough, and cut.
            const auto hundredths = static_cast<int64_t>(std::llround(kilometres * 100));
            // 384400.996 km rounds to 38440100 hundredths and shows as 384401, while 384400.99 is
            // cut to 384400.
            return Format::WriteTruncatedText(at, Decimal{hundredths, 2}, 0, separator_);
        }
        case DistanceUnit::EarthRadiiForTheMoon:
            if (bodyNbr == MoonNbr)
                return WriteDecimal(at, astronomicalUnits * KilometresPerAu / EarthRadiusKilometres, format_.Decimals,
                                    false);
            // Bodies other than the Moon stay in astronomical units.
            break;
        case DistanceUnit::AstronomicalUnits:
            break;
    }
    return WriteDecimal(at, astronomicalUnits, format_.Decimals, false);
}

std::string_view Description(AngleForm value) {
    switch (value) {
        case AngleForm::DecimalDegrees:
            return "Degrees";
        case AngleForm::DegreesMinutesSeconds:
            return "d°m′s″";
        case AngleForm::SignDegreesMinutesSeconds:
            return "Sign d°m′s″";
    }
    // Reached only by a value outside the named forms, which gets an empty text.
    return {};
}

std::string_view Description(RightAscensionForm value) {
    switch (value) {
        case RightAscensionForm::Degrees:
            return "As angles";
        case RightAscensionForm::HoursMinutesSeconds:
            return "h:m:s";
        case RightAscensionForm::DecimalHours:
            return "Decimal hours";
    }
    return {};
}

std::string_view Description(DistanceUnit value) {
    switch (value) {
        case DistanceUnit::AstronomicalUnits:
            return "AU";
        case DistanceUnit::Kilometres:
            return "km";
        case DistanceUnit::EarthRadiiForTheMoon:
            return "AU, Moon in Earth radii";
    }
    return {};
}

}  // namespace Ulzo::EphemerisEngine
