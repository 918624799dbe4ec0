/*
 * Follows record cells from text to plotted numbers. ReadCellNumber turns one cell into a double,
 * BuildChartData gathers a chosen metric into floats per body beside one shared TimeAxis and each
 * body's retrograde runs, and TimeAxis finds instants by time. The records come from
 * Testing::DayRecord, one per day index, with five cells for a body.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "ChartRecords.h"
#include "chart_series/CellNumber.h"
#include "chart_series/ChartData.h"
#include "ephemeris/CellFormat.h"

namespace Ulzo::ChartSeries {
namespace {

using EphemerisEngine::AngleForm;
using EphemerisEngine::CellFormat;
using EphemerisEngine::CellText;
using EphemerisEngine::RightAscensionForm;

TEST(CellNumber, ReadsEveryFormACellShows) {
    struct Case {
        const char* Text;
        double Value;
    };
    // The literals are split after the degree and minute signs because a hex escape would swallow
    // the digits that follow it. In the sign form Leo begins at 120°, so 03° there reads as 123°.
    // A leading minus covers the minutes as well, giving -5.5, and the colon form stays in hours.
    const Case cases[] = {
        {"123.45678", 123.45678},
        {"-0,50000", -0.5},
        {"0", 0},
        {"123\xC2\xB0" "27\xE2\x80\xB2" "04.3\xE2\x80\xB3", 123 + 27 / 60.0 + 4.3 / 3600},
        {"-05\xC2\xB0" "30\xE2\x80\xB2" "00\xE2\x80\xB3", -5.5},
        {"03\xC2\xB0Leo27\xE2\x80\xB2" "24,4\xE2\x80\xB3", 123 + 27 / 60.0 + 24.4 / 3600},
        {"18:10:00.62", 18 + 10 / 60.0 + 0.62 / 3600},
    };
    for (const Case& c : cases) EXPECT_NEAR(ReadCellNumber(c.Text), c.Value, 1e-9) << c.Text;
    // Text that is not wholly a number must give NaN, not the part that could be read: "12 " fails
    // for its trailing space and "1:2" for its missing seconds.
    for (const char* junk : {"", "-", "abc", "12\xC2\xB0Xyz00\xE2\x80\xB2" "00\xE2\x80\xB3", "1:2", "12 "})
        EXPECT_TRUE(std::isnan(ReadCellNumber(junk))) << junk;
}

// What the factory writes in each form reads back within the last place shown
// (0.1″ is 2.8e-5°).
TEST(CellNumber, ReadsBackWhatEachFormatWrites) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> longitude(0, 360);
    for (const AngleForm form :
         {AngleForm::DecimalDegrees, AngleForm::DegreesMinutesSeconds, AngleForm::SignDegreesMinutesSeconds}) {
        for (const char separator : {'.', ','}) {
            const CellText cell(CellFormat{5, form}, separator);
            for (int i = 0; i < 200; ++i) {
                const double value = longitude(random);
                std::string text;
                cell.AppendLongitude(text, value, false);
                // Compares the short way round the circle, as a longitude just under 360 may be
                // written as 0. A difference of -359.99999 plus 540 is 180.00001, and taking off
                // 180 leaves 0.00001.
                EXPECT_NEAR(std::fmod(ReadCellNumber(text) - value + 540, 360) - 180, 0, 3e-5) << text;
                // The cell writer appends, so the longitude has to be cleared before the latitude
                // is written.
                text.clear();
                // Maps 0 to 360 onto -45 to 45, so both signs are tried.
                cell.AppendLatitude(text, value / 4 - 45);
                EXPECT_NEAR(ReadCellNumber(text), value / 4 - 45, 3e-5) << text;
            }
        }
    }
    const CellText hours(CellFormat{5, AngleForm::DecimalDegrees, RightAscensionForm::HoursMinutesSeconds}, '.');
    std::string text;
    hours.AppendLongitude(text, 272.5026, true);
    // An hour of right ascension is 15°, so 272.5026° is written as about 18:10:00.62 and
    // multiplied back.
    EXPECT_NEAR(ReadCellNumber(text) * 15, 272.5026, 1e-4) << text;
}

TEST(ChartData, ReadsEachBodysMetricAndMotionFromTheRecords) {
    // Two bodies: longitude, sign, latitude, distance, speed each.
    const std::vector<Records::Record> records = {
        Testing::DayRecord(0, {"10.5", "s", "1.25", "0.99", "1.0", "200.0", "s", "-2.5", "5.2", "-0.1"}),
        Testing::DayRecord(1, {"11.5", "s", "1.5", "0.98", "1.0", "199.9", "s", "-2.4", "5.3", "0.05"}),
    };
    // The third member says that the longitude cells hold hours. With true, the 10.5 of the first
    // record is plotted as 10.5 × 15 = 157.5.
    const ChartSource source{{"Sun", "Jupiter"}, 5, false};
    const ChartData longitudes = BuildChartData(records, source, ChartMetric::Longitude);
    ASSERT_EQ(longitudes.Bodies.size(), 2U);
    EXPECT_EQ(longitudes.Bodies[1].Name, "Jupiter");
    EXPECT_EQ(longitudes.Bodies[0].Values, (std::vector<float>{10.5F, 11.5F}));
    EXPECT_EQ(longitudes.Bodies[1].Values, (std::vector<float>{200.0F, 199.9F}));
    EXPECT_TRUE(longitudes.Bodies[0].Retrograde.Runs().empty());
    // Motion is read from the speed cell even when longitude is plotted: Jupiter's speed is -0.1
    // on day 0 and 0.05 on day 1.
    EXPECT_TRUE(longitudes.Bodies[1].Retrograde.Contains(0));
    EXPECT_FALSE(longitudes.Bodies[1].Retrograde.Contains(1));
    ASSERT_EQ(longitudes.Times.Size(), 2U);
    EXPECT_DOUBLE_EQ(longitudes.Times.At(1) - longitudes.Times.At(0), 86400);

    EXPECT_EQ(BuildChartData(records, source, ChartMetric::Latitude).Bodies[1].Values,
              (std::vector<float>{-2.5F, -2.4F}));
    EXPECT_EQ(BuildChartData(records, source, ChartMetric::Distance).Bodies[0].Values,
              (std::vector<float>{0.99F, 0.98F}));
    EXPECT_EQ(BuildChartData(records, source, ChartMetric::Speed).Bodies[1].Values,
              (std::vector<float>{-0.1F, 0.05F}));
    // A right ascension in hours is plotted in degrees.
    EXPECT_EQ(BuildChartData(records, {{"Sun", "Jupiter"}, 5, true}, ChartMetric::Longitude).Bodies[0].Values[0],
              157.5F);
    // A study's time columns stand before its bodies' cells.
    std::vector<Records::Record> timed;
    for (const auto& record : records) {
        // Two cells now come before the bodies, and the source's fourth member tells the reader to
        // skip them. Without it each metric would be read two cells too early.
        std::vector<std::string> cells = {"63.8", "2451545.0"};
        for (const auto& cell : record.RecordMetrics()) cells.emplace_back(cell);
        timed.push_back(Testing::DayRecord(static_cast<int>(timed.size()), cells));
    }
    EXPECT_EQ(BuildChartData(timed, {{"Sun", "Jupiter"}, 5, false, 2}, ChartMetric::Speed).Bodies[1].Values,
              (std::vector<float>{-0.1F, 0.05F}));
}

// A float per value and a float per instant shared by the bodies; a lone
// body pays besides 8 bytes per 4,096 instants for their blocks' starts, and
// 8 per retrograde stretch (here one).
TEST(ChartData, TakesAtMostEightBytesPerPlottedValueBeyondTheRecords) {
    std::vector<Records::Record> records;
    // A speed of -1 on each day makes a single retrograde stretch of the whole series.
    for (int day = 0; day < 20'000; ++day) records.push_back(Testing::DayRecord(day, {"1", "s", "0", "1", "-1"}));
    for (const std::size_t bodies : {1U, 2U, 10U}) {
        const ChartSource source{std::vector<std::string>(bodies, "Sun"), 0, false};
        const ChartData data = BuildChartData(records, source, ChartMetric::Longitude);
        // One body already uses the full 8 bytes, a float for the value and one for the instant,
        // so its extras need room. 20,000 / 4096 is 4, and the 2 added cover the part-filled fifth
        // block and the one stretch. With more bodies the shared instants leave enough to spare.
        const std::size_t blockStarts = bodies == 1 ? 8 * (records.size() / 4096 + 2) : 0;
        EXPECT_LE(data.Bytes(), 8 * bodies * records.size() + blockStarts) << bodies << " bodies";
    }
}

TEST(ChartData, StopsWhenCancelled) {
    std::vector<Records::Record> records(10'000, Testing::DayRecord(0, {"1", "s", "0", "1", "1"}));
    Core::CancellationSource cancel;
    cancel.Cancel();
    const ChartData data = BuildChartData(records, {{"Sun"}, 5, false}, ChartMetric::Longitude, cancel.Token());
    // The token is cancelled before the build starts, yet only a shortfall is required, so some
    // records may still be read. Times and values must stop at the same length.
    EXPECT_LT(data.Times.Size(), records.size());
    EXPECT_EQ(data.Bodies[0].Values.size(), data.Times.Size());
}

TEST(TimeAxis, FindsTheNearestInstantAndHoldsAClockThatGoesBack) {
    TimeAxis times;
    // Beyond one block of 4,096, an hour apart, with the clock going back once.
    for (int i = 0; i < 10'000; ++i) times.Append(1e9 + 3600.0 * i - (i == 5000 ? 7200 : 0));
    // Instant 5000 would fall two hours back, before 4999, so it is held at its predecessor's
    // time. That keeps the axis in ascending order for the searches.
    EXPECT_EQ(times.At(5000), times.At(4999));
    // Takes both ends and the instants on either side of the block edge at 4096.
    for (const std::size_t i : {0U, 4095U, 4096U, 4097U, 9999U}) {
        EXPECT_DOUBLE_EQ(times.At(i), 1e9 + 3600.0 * i);
        // 1000 seconds is less than half the hour between neighbours, so the nearest instant stays
        // the same in both directions.
        EXPECT_EQ(times.Nearest(times.At(i) + 1000), i);
        EXPECT_EQ(times.Nearest(times.At(i) - 1000), i);
    }
    // Times outside the axis give its first or last index, whereas LowerBound past the end gives
    // the size, which is not a valid index.
    EXPECT_EQ(times.Nearest(0), 0U);
    EXPECT_EQ(times.Nearest(1e12), 9999U);
    EXPECT_EQ(times.LowerBound(1e12), times.Size());
}

}  // namespace
}  // namespace Ulzo::ChartSeries
