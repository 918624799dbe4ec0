/*
 * Checks the text of table cells in the angle, right ascension and distance forms. Text() builds a
 * formatter for one format and separator, sends the value to the append method for the chosen
 * column and returns the result, so a case is just a format, a column, a value and the expected
 * string. The remaining tests cover the decimal separator and the refusal of values that are not
 * numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Exceptions.h"
#include "ephemeris/CellFormat.h"

using namespace Ulzo::EphemerisEngine;

namespace {

// The defaults give plain degrees and astronomical units, so a case names only the forms it is
// about.
CellFormat With(int decimals, AngleForm angles = AngleForm::DecimalDegrees,
                RightAscensionForm rightAscension = RightAscensionForm::Degrees,
                DistanceUnit distance = DistanceUnit::AstronomicalUnits) {
    return CellFormat{decimals, angles, rightAscension, distance};
}

// Distance and MoonDistance call the same method and differ only in the body number, 4 or 1. They
// are kept apart because earth radii apply to the Moon alone: with that unit, body 4 still reads
// 1.41660 astronomical units.
enum class Column { Longitude, RightAscension, Latitude, Distance, MoonDistance, Speed };

std::string Text(const CellFormat& format, Column column, double value, char separator = '.') {
    const CellText cells(format, separator);
    std::string out;
    switch (column) {
        case Column::Longitude:
            // The flag tells a longitude from a right ascension. Both run round the circle, but
            // only the right ascension follows the hour forms, and only the longitude the sign
            // form.
            cells.AppendLongitude(out, value, false);
            break;
        case Column::RightAscension:
            cells.AppendLongitude(out, value, true);
            break;
        case Column::Latitude:
            cells.AppendLatitude(out, value);
            break;
        case Column::Distance:
            cells.AppendDistance(out, value, 4);
            break;
        case Column::MoonDistance:
            cells.AppendDistance(out, value, 1);
            break;
        case Column::Speed:
            cells.AppendSpeed(out, value);
            break;
    }
    return out;
}

}  // namespace

// Every form settles two places beyond its last and cuts there: the digits a
// cell shows are ones the value has reached.
TEST(CellFormatTest, EachFormReadsAsItsUsersWriteIt) {
    // Seconds take four places fewer than the setting: 5 gives 24.4, 7 gives 24.440 and 3 gives
    // none. Hours, minutes and seconds take three fewer, so 5 gives 00.58. Degrees are padded to
    // three digits on the circle and to two for a latitude.
    const AngleForm dms = AngleForm::DegreesMinutesSeconds;
    // Counts degrees within the sign: 123.456789 - 120 leaves 3, written 03 before Leo. A latitude
    // has no sign of the zodiac and keeps the plain form; its 59.49 seconds are cut to 59.4, not
    // rounded to 59.5.
    const AngleForm bySign = AngleForm::SignDegreesMinutesSeconds;
    // With five places a value is rounded to seven and then cut. 359.9999999 stays below the
    // circle and shows 359.99999, while 359.999999996 rounds to 360 and wraps to 0. With no
    // places, 123.9999 settles at 124.00 but 123.99 is cut to 123. A tiny negative value that
    // settles at zero loses its minus sign.
    const struct {
        CellFormat Format;
        Column Where;
        double Value;
        const char* Expected;
    } cases[]{
        {CellFormat{}, Column::Longitude, 123.456789123, "123.45678"},
        {CellFormat{}, Column::Longitude, 359.9999999, "359.99999"},
        {CellFormat{}, Column::Longitude, 359.999999996, "0.00000"},
        {CellFormat{}, Column::Latitude, -0.000000001, "0.00000"},
        {With(0), Column::Longitude, 123.9999, "124"},
        {With(0), Column::Longitude, 123.99, "123"},
        {With(10), Column::Speed, 0.98564733123456, "0.9856473312"},
        {With(10), Column::Longitude, 123.456789012345, "123.4567890123"},
        {With(5, dms), Column::Longitude, 123.456789, "123\u00B027\u203224.4\u2033"},
        {With(5, dms), Column::Longitude, 5.5, "005\u00B030\u203200.0\u2033"},
        {With(7, dms), Column::Longitude, 123.456789, "123\u00B027\u203224.440\u2033"},
        {With(3, dms), Column::Longitude, 359.9999999999, "000\u00B000\u203200\u2033"},
        {With(5, bySign), Column::Longitude, 123.456789, "03\u00B0Leo27\u203224.4\u2033"},
        {With(5, bySign), Column::Latitude, -1.416525, "-01\u00B024\u203259.4\u2033"},
        {With(5, dms), Column::Latitude, -0.00000001, "00\u00B000\u203200.0\u2033"},
        {With(5, dms), Column::RightAscension, 272.5024471, "272\u00B030\u203208.8\u2033"},
        {With(5, bySign), Column::RightAscension, 272.5024471, "272\u00B030\u203208.8\u2033"},
        {With(5, dms, RightAscensionForm::HoursMinutesSeconds), Column::RightAscension, 272.5024471, "18:10:00.58"},
        {With(3, dms, RightAscensionForm::HoursMinutesSeconds), Column::RightAscension, 359.99999999, "00:00:00"},
        {With(5, dms, RightAscensionForm::DecimalHours), Column::RightAscension, 272.5024471, "18.16682"},
        {With(5, dms), Column::Speed, -0.5, "-0.50000"},
        {With(5, dms, RightAscensionForm::Degrees, DistanceUnit::Kilometres), Column::Distance, 1.416606675,
         "211921342"},
        {With(5, AngleForm::DecimalDegrees, RightAscensionForm::Degrees, DistanceUnit::EarthRadiiForTheMoon),
         Column::MoonDistance, 0.002680824, "62.87816"},
        {With(5, AngleForm::DecimalDegrees, RightAscensionForm::Degrees, DistanceUnit::EarthRadiiForTheMoon),
         Column::Distance, 1.416606675, "1.41660"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(c.Format, c.Where, c.Value), c.Expected)
            << c.Value << " with " << c.Format.Decimals << " places, forms " << static_cast<int>(c.Format.Angles)
            << static_cast<int>(c.Format.RightAscension) << static_cast<int>(c.Format.Distance);
}

TEST(CellFormatTest, TheCulturesSeparatorMarksEveryFractionAndNothingElse) {
    // The digits are those of the cases with a point; only the mark changes. The colons between
    // hours, minutes and seconds stay as they are.
    EXPECT_EQ(Text(With(5, AngleForm::DegreesMinutesSeconds), Column::Longitude, 123.456789, ','),
              "123\u00B027\u203224,4\u2033");
    EXPECT_EQ(Text(With(5, AngleForm::DegreesMinutesSeconds, RightAscensionForm::HoursMinutesSeconds),
                   Column::RightAscension, 272.5024471, ','),
              "18:10:00,58");
    EXPECT_EQ(Text(CellFormat{}, Column::Speed, -0.5, ','), "-0,50000");
}

TEST(CellFormatTest, AValueThatIsNotANumberIsRefusedInEveryForm) {
    // Turning NaN into an integer is undefined in C++, so a form that splits off whole degrees or
    // hours must refuse it first.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One format for each way of writing: plain decimals, degrees with minutes and seconds, hours,
    // and kilometres. Crossed with four columns, that makes sixteen refusals.
    for (const CellFormat& format : {CellFormat{}, With(5, AngleForm::DegreesMinutesSeconds),
                                     With(5, AngleForm::DecimalDegrees, RightAscensionForm::HoursMinutesSeconds),
                                     With(5, AngleForm::DecimalDegrees, RightAscensionForm::Degrees,
                                          DistanceUnit::Kilometres)})
        for (Column column : {Column::Longitude, Column::RightAscension, Column::Latitude, Column::Distance})
            EXPECT_THROW(Text(format, column, nan), Ulzo::Core::InvalidOperationException) << static_cast<int>(column);
}
