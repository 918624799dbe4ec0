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

int64_t PowerOfTen(int exponent) {
    int64_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

[[noreturn]] void RefuseNotANumber() {
    throw Core::InvalidOperationException("A record cell would show a value that is not a number.");
}

void AppendTwoDigits(std::string& out, int64_t value) {
    if (value < 10) out += '0';
    char digits[24];
    out.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
}

// The parts of a sexagesimal value, cut toward zero: whole large units (degrees
// or hours), minutes, and seconds in units of 10^-secondDecimals.
struct Sexagesimal {
    bool Negative = false;
    int64_t Whole = 0;
    int64_t Minutes = 0;
    int64_t SecondUnits = 0;
};

Sexagesimal Split(double value, int secondDecimals, bool wrap) {
    // Settled in seconds, the unit the last place belongs to.
    Decimal seconds;
    if (!Format::TrySettle(value * 3600, secondDecimals + SettledPlaces, seconds)) RefuseNotANumber();
    Sexagesimal parts;
    parts.Negative = seconds.Units < 0;
    int64_t units = (parts.Negative ? -seconds.Units : seconds.Units) / PowerOfTen(SettledPlaces);
    const int64_t perSecond = PowerOfTen(secondDecimals);
    const int64_t perWhole = 3600 * perSecond;
    if (wrap && units >= 360 * perWhole) units -= 360 * perWhole;
    parts.Whole = units / perWhole;
    parts.Minutes = units % perWhole / (60 * perSecond);
    parts.SecondUnits = units % (60 * perSecond);
    if (units == 0) parts.Negative = false;
    return parts;
}

void AppendSeconds(std::string& out, int64_t secondUnits, int secondDecimals, char separator) {
    const int64_t perSecond = PowerOfTen(secondDecimals);
    AppendTwoDigits(out, secondUnits / perSecond);
    if (secondDecimals == 0) return;
    out += separator;
    int64_t fraction = secondUnits % perSecond;
    const std::size_t start = out.size();
    out.append(static_cast<std::size_t>(secondDecimals), '0');
    for (std::size_t digit = out.size(); digit-- > start; fraction /= 10) out[digit] = static_cast<char>('0' + fraction % 10);
}

constexpr const char* Degree = "\xC2\xB0";
constexpr const char* Prime = "\xE2\x80\xB2";
constexpr const char* DoublePrime = "\xE2\x80\xB3";

void AppendArcMinutesSeconds(std::string& out, const Sexagesimal& angle, int places, char separator) {
    AppendTwoDigits(out, angle.Minutes);
    out += Prime;
    AppendSeconds(out, angle.SecondUnits, places, separator);
    out += DoublePrime;
}

}  // namespace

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

void CellText::AppendDecimal(std::string& out, double value, int decimals, bool wrap) const {
    Decimal settled;
    if (Format::TrySettle(value, decimals + SettledPlaces, settled)) {
        if (wrap) settled = Format::WrapAt360(settled);
        Format::AppendTruncatedText(out, settled, decimals, separator_);
        return;
    }
    // The calculator fails a run on such a value, naming the body and date;
    // a cell never shows one.
    if (!std::isfinite(value)) RefuseNotANumber();
    // Too large to settle in 64 bits: rounded by the C library instead.
    char text[512];
    const int length = std::snprintf(text, sizeof text, "%.*f", decimals, value);
    const std::size_t start = out.size();
    out.append(text, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof text) - 1)));
    std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '.', separator_);
}

void CellText::AppendLongitude(std::string& out, double degrees, bool rightAscension) const {
    if (rightAscension && format_.RightAscension == RightAscensionForm::DecimalHours)
        return AppendDecimal(out, degrees / 15, format_.Decimals, false);
    if (rightAscension && format_.RightAscension == RightAscensionForm::HoursMinutesSeconds) {
        const int places = format_.TimeSecondDecimals();
        Sexagesimal hours = Split(degrees / 15, places, false);
        if (hours.Whole >= 24) hours.Whole -= 24;
        AppendTwoDigits(out, hours.Whole);
        out += ':';
        AppendTwoDigits(out, hours.Minutes);
        out += ':';
        AppendSeconds(out, hours.SecondUnits, places, separator_);
        return;
    }
    if (format_.Angles == AngleForm::DecimalDegrees) return AppendDecimal(out, degrees, format_.Decimals, true);
    const int places = format_.ArcsecondDecimals();
    const Sexagesimal angle = Split(degrees, places, true);
    const bool bySign = format_.Angles == AngleForm::SignDegreesMinutesSeconds && !rightAscension;
    if (bySign) {
        AppendTwoDigits(out, angle.Whole % 30);
        out += Degree;
        out += Format::SignAbbreviation(static_cast<int>(angle.Whole / 30));
    } else {
        // Three places keep a column of longitudes aligned.
        if (angle.Whole < 100) out += '0';
        AppendTwoDigits(out, angle.Whole);
        out += Degree;
    }
    AppendArcMinutesSeconds(out, angle, places, separator_);
}

void CellText::AppendLatitude(std::string& out, double degrees) const {
    if (format_.Angles == AngleForm::DecimalDegrees) return AppendDecimal(out, degrees, format_.Decimals, false);
    const int places = format_.ArcsecondDecimals();
    const Sexagesimal angle = Split(degrees, places, false);
    if (angle.Negative) out += '-';
    AppendTwoDigits(out, angle.Whole);
    out += Degree;
    AppendArcMinutesSeconds(out, angle, places, separator_);
}

void CellText::AppendDistance(std::string& out, double astronomicalUnits, int32_t bodyNbr) const {
    switch (format_.Distance) {
        case DistanceUnit::Kilometres: {
            const double kilometres = astronomicalUnits * KilometresPerAu;
            if (!std::isfinite(kilometres)) RefuseNotANumber();
            // Whole kilometres of values up to about 10^10: settled to hundredths,
            // which a double holds exactly enough, and cut.
            const auto hundredths = static_cast<int64_t>(std::llround(kilometres * 100));
            Format::AppendTruncatedText(out, Decimal{hundredths, 2}, 0, separator_);
            return;
        }
        case DistanceUnit::EarthRadiiForTheMoon:
            if (bodyNbr == MoonNbr)
                return AppendDecimal(out, astronomicalUnits * KilometresPerAu / EarthRadiusKilometres,
                                     format_.Decimals, false);
            break;
        case DistanceUnit::AstronomicalUnits:
            break;
    }
    AppendDecimal(out, astronomicalUnits, format_.Decimals, false);
}

void CellText::AppendSpeed(std::string& out, double degreesPerDay) const {
    AppendDecimal(out, degreesPerDay, format_.Decimals, false);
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
