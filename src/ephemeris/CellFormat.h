#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ephemeris/Format.h"
#include "ephemeris/StudyEnums.h"

namespace Ulzo::EphemerisEngine {

// How a longitude (and, in its own form, a latitude or declination) reads.
enum class AngleForm : int32_t {
    DecimalDegrees = 0,
    // 123°27′04.3″; a latitude or declination carries its minus sign.
    DegreesMinutesSeconds = 1,
    // 03°Leo27′04.3″, for longitudes; a latitude reads as with the form above.
    SignDegreesMinutesSeconds = 2,
};

// How a right ascension reads.
enum class RightAscensionForm : int32_t {
    // In the angle form the study chose.
    Degrees = 0,
    // 18:10:00.62
    HoursMinutesSeconds = 1,
    DecimalHours = 2,
};

enum class DistanceUnit : int32_t {
    AstronomicalUnits = 0,
    // Whole kilometres.
    Kilometres = 1,
    // The Moon in Earth radii (6378.137 km), every other body in AU.
    EarthRadiiForTheMoon = 2,
};

// How a study's cells show their values. Every form follows one rule: the
// value is settled to two places beyond the last one shown (in the unit shown:
// degrees, arcseconds, seconds of time, kilometres) and then cut, never
// rounded, so a cell never shows a digit the value has not reached.
struct CellFormat {
    static constexpr int DefaultDecimals = 5;
    static constexpr int MaxDecimals = 10;

    // Places of decimal degrees, hours, AU, Earth radii and degrees per day;
    // sexagesimal forms show Decimals − 4 places of seconds of arc and
    // Decimals − 3 of seconds of time (none below that), about the same
    // resolution.
    int Decimals = DefaultDecimals;
    AngleForm Angles = AngleForm::DecimalDegrees;
    RightAscensionForm RightAscension = RightAscensionForm::Degrees;
    DistanceUnit Distance = DistanceUnit::AstronomicalUnits;

    bool IsDefault() const { return *this == CellFormat{}; }
    bool operator==(const CellFormat&) const = default;

    int ArcsecondDecimals() const { return Decimals > 4 ? Decimals - 4 : 0; }
    int TimeSecondDecimals() const { return Decimals > 3 ? Decimals - 3 : 0; }
};

bool IsDefined(AngleForm value);
bool IsDefined(RightAscensionForm value);
bool IsDefined(DistanceUnit value);

// The cell texts of one position's values in a format.
class CellText {
public:
    CellText(CellFormat format, char decimalSeparator) : format_(format), separator_(decimalSeparator) {}

    const CellFormat& Settings() const { return format_; }

    // The longitude column: a longitude, or a right ascension in degrees.
    void AppendLongitude(std::string& out, double degrees, bool rightAscension) const;
    // A latitude or declination.
    void AppendLatitude(std::string& out, double degrees) const;
    void AppendDistance(std::string& out, double astronomicalUnits, int32_t bodyNbr) const;
    // Degrees per day.
    void AppendSpeed(std::string& out, double degreesPerDay) const;

    // A decimal value settled and cut to `decimals` places; `wrap` turns a
    // settled 360 into 0. Throws InvalidOperationException for a value that
    // is not a number.
    void AppendDecimal(std::string& out, double value, int decimals, bool wrap) const;

    // The room any cell text takes at most.
    static constexpr std::size_t MaxCellBytes = 512;
    // The same texts written at `at`, which has room for MaxCellBytes; each
    // returns the end of what it wrote. For writers that lay out many cells
    // in one buffer of their own.
    char* WriteLongitude(char* at, double degrees, bool rightAscension) const;
    char* WriteLatitude(char* at, double degrees) const;
    char* WriteDistance(char* at, double astronomicalUnits, int32_t bodyNbr) const;
    char* WriteSpeed(char* at, double degreesPerDay) const {
        return WriteDecimal(at, degreesPerDay, format_.Decimals, false);
    }
    // Inline, as nearly every cell takes the first path.
    char* WriteDecimal(char* at, double value, int decimals, bool wrap) const {
        if (char* end = Format::TryWriteCutDecimal(at, value, decimals, wrap, separator_)) return end;
        return WriteSettledDecimal(at, value, decimals, wrap);
    }

private:
    // A decimal the shortcut in doubles does not take, settled by TrySettle.
    char* WriteSettledDecimal(char* at, double value, int decimals, bool wrap) const;

    CellFormat format_;
    char separator_;
};

// The names the setting pickers show for each form and unit.
std::string_view Description(AngleForm value);
std::string_view Description(RightAscensionForm value);
std::string_view Description(DistanceUnit value);

}  // namespace Ulzo::EphemerisEngine
